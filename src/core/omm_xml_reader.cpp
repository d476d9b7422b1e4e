#include "core/omm_xml_reader.h"

#include <cstring>
#include <deque>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace quarvo {

namespace {

// An element's name without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node) {
  const char* const name = node.name();
  const char* local = name;
  for (const char* at = name; *at != '\0'; ++at) {
    if (*at == ':') local = at + 1;
  }
  return local;
}

bool HasElementChild(const pugi::xml_node& node) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) return true;
  }
  return false;
}

pugi::xml_node ChildNamed(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && LocalName(child) == name) return child;
  }
  return {};
}

// Makes the records of a document. The items of a record being made view the document's
// own texts, which last as long as it does; a keyword the document does not write whole
// is kept in `made_names_` until the record is made.
class Records {
 public:
  explicit Records(OmmParse& parse) : parse_(parse) {}

  // Finds the <omm> messages at and below `node` (an <ndm> holds them, a lone one is the root).
  void ReadMessages(const pugi::xml_node& node) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      if (LocalName(child) == "omm") {
        ReadMessage(child);
      } else {
        ReadMessages(child);
      }
    }
  }

 private:
  // The records of one <omm> message: one for each of its segments, each beginning with
  // the message's version and header.
  void ReadMessage(const pugi::xml_node& message) {
    head_.clear();
    made_names_.clear();
    for (pugi::xml_attribute attribute = message.first_attribute(); attribute; attribute = attribute.next_attribute()) {
      if (std::strcmp(attribute.name(), "id") == 0 && std::string_view(attribute.value()) == omm::kCcsdsOmmVers) {
        head_.push_back(OmmRecord::Item{omm::kCcsdsOmmVers, message.attribute("version").as_string()});
      }
    }
    if (const pugi::xml_node header = ChildNamed(message, "header")) AddLeaves(header, head_);
    const std::size_t head_names = made_names_.size();
    const pugi::xml_node body = ChildNamed(message, "body");
    for (pugi::xml_node segment = (body ? body : message).first_child(); segment; segment = segment.next_sibling()) {
      if (segment.type() != pugi::node_element || LocalName(segment) != "segment") continue;
      items_ = head_;
      AddLeaves(segment, items_);
      parse_.records.emplace_back().record = store_.Make(items_, OmmForm::kXml);
      made_names_.resize(head_names);
    }
  }

  // Every element below `node` that holds text rather than elements, as a keyword and its
  // value, in the document's order. A user-defined parameter (<USER_DEFINED parameter="X">)
  // is the keyword USER_DEFINED_X, as KVN writes it.
  void AddLeaves(const pugi::xml_node& node, std::vector<OmmRecord::Item>& items) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      // Most elements are leaves whose text the parser keeps in the element itself.
      const bool has_children = static_cast<bool>(child.first_child());
      if (has_children && HasElementChild(child)) {
        AddLeaves(child, items);
        continue;
      }
      std::string_view keyword = LocalName(child);
      if (keyword == "USER_DEFINED" && child.attribute("parameter")) {
        std::string& name = made_names_.emplace_back(keyword);
        name.append("_").append(child.attribute("parameter").value());
        keyword = name;
      }
      items.push_back(OmmRecord::Item{keyword, TrimOmmValue(has_children ? child.text().get() : child.value())});
    }
  }

  OmmParse& parse_;
  std::vector<OmmRecord::Item> head_;   // the message's version and header
  std::vector<OmmRecord::Item> items_;  // the record being made
  std::deque<std::string> made_names_;  // stays in place as it grows, so that items may view it
  OmmRecordStore store_;                // the texts of the records made
};

}  // namespace

OmmParse ReadOmmXml(std::string_view text) {
  text = WithoutByteOrderMark(text);
  OmmParse parse;
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
  if (!result) {
    parse.malformed = PlaceOf(text, static_cast<std::size_t>(result.offset)) + ": " + result.description();
    return parse;
  }
  if (!document.document_element()) {
    parse.malformed = PlaceOf(text, text.size()) + ": no element";
    return parse;
  }
  Records(parse).ReadMessages(document);
  return parse;
}

}  // namespace quarvo
