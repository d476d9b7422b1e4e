#include "core/omm_xml_reader.h"

#include <cstring>
#include <pugixml.hpp>
#include <string>

namespace quarvo {

namespace {

// Room for the keywords of a record: the header, metadata and data of a message.
constexpr std::size_t kRecordItems = 32;

// An element's name without its namespace prefix.
std::string_view LocalName(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

bool HasElementChild(const pugi::xml_node& node) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) return true;
  }
  return false;
}

// Every element below `node` that holds text rather than elements, as a keyword and its
// value, in the document's order. A user-defined parameter (<USER_DEFINED parameter="X">)
// is the keyword USER_DEFINED_X, as KVN writes it.
void AddLeaves(const pugi::xml_node& node, OmmRecord& record) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (HasElementChild(child)) {
      AddLeaves(child, record);
      continue;
    }
    std::string keyword(LocalName(child));
    if (keyword == "USER_DEFINED" && child.attribute("parameter"))
      keyword.append("_").append(child.attribute("parameter").value());
    record.items.push_back(OmmRecord::Item{std::move(keyword), std::string(TrimOmmValue(child.text().get()))});
  }
}

pugi::xml_node ChildNamed(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && LocalName(child) == name) return child;
  }
  return {};
}

// The records of one <omm> message: one for each of its segments.
void ReadMessage(const pugi::xml_node& message, OmmParse& parse) {
  OmmRecord head;
  head.form = OmmForm::kXml;
  head.items.reserve(kRecordItems);
  for (pugi::xml_attribute attribute = message.first_attribute(); attribute; attribute = attribute.next_attribute()) {
    if (std::strcmp(attribute.name(), "id") == 0 && std::string_view(attribute.value()) == omm::kCcsdsOmmVers) {
      head.items.push_back(OmmRecord::Item{std::string(omm::kCcsdsOmmVers), message.attribute("version").as_string()});
    }
  }
  if (const pugi::xml_node header = ChildNamed(message, "header")) AddLeaves(header, head);
  const pugi::xml_node body = ChildNamed(message, "body");
  for (pugi::xml_node segment = (body ? body : message).first_child(); segment; segment = segment.next_sibling()) {
    if (segment.type() != pugi::node_element || LocalName(segment) != "segment") continue;
    ParsedOmmRecord parsed;
    parsed.record = head;
    AddLeaves(segment, parsed.record);
    parsed.record.items.shrink_to_fit();  // every set keeps its record: no room beyond its keywords
    parse.records.push_back(std::move(parsed));
  }
}

// Finds the <omm> messages at and below `node` (an <ndm> holds them, a lone one is the root).
void ReadMessages(const pugi::xml_node& node, OmmParse& parse) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (LocalName(child) == "omm") {
      ReadMessage(child, parse);
    } else {
      ReadMessages(child, parse);
    }
  }
}

}  // namespace

OmmParse ReadOmmXml(std::string_view text) {
  text = WithoutByteOrderMark(text);
  OmmParse parse;
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    parse.malformed = PlaceOf(text, static_cast<std::size_t>(result.offset)) + ": " + result.description();
    return parse;
  }
  if (!document.document_element()) {
    parse.malformed = PlaceOf(text, text.size()) + ": no element";
    return parse;
  }
  ReadMessages(document, parse);
  return parse;
}

}  // namespace quarvo
