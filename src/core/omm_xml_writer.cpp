/*
 * Turns element sets into one XML document appended to a caller's string. Begin writes the opening
 * of the document, Append one message for a set, and End the closing tag, so the text is well
 * formed only when they run in that order. For each set the values are worked out, sorted into
 * sections and written block by block through the small append helpers, with buffers reused from
 * set to set.
 */
#include "core/omm_xml_writer.h"

#include "core/omm_sections.h"

namespace quarvo {

namespace {

constexpr std::string_view kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<ndm xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"https://sanaregistry.org/r/ndmxml_unqualified/ndmxml-2.0.0-master-2.0.xsd\">\r\n";
constexpr std::string_view kDocumentEnd = "</ndm>\r\n";

// Copies unescaped runs whole: `from` marks where the pending run starts. For "A&B", i = 1 appends
// "A" and "&amp;" and sets `from` to 2, and the last append adds "B". Quotes are replaced too
// because attribute values also pass through here.
void AppendEscaped(std::string& text, std::string_view value) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::string_view entity;
    switch (value[i]) {
      case '&': entity = "&amp;"; break;
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      case '"': entity = "&quot;"; break;
      case '\'': entity = "&apos;"; break;
      default: continue;
    }
    text.append(value.data() + from, i - from);
    text += entity;
    from = i + 1;
  }
  text.append(value.data() + from, value.size() - from);
}

void AppendTag(std::string& text, std::string_view indent, std::string_view opening, std::string_view tag) {
  text += indent;
  text += opening;
  text += tag;
  text += '>';
}

// The value stands directly between its tags, since a line break or indent there would become part
// of its text. Only the value is escaped, so `tag` must already be a valid element name.
void AppendElement(std::string& text, std::string_view indent, std::string_view tag, std::string_view value) {
  AppendTag(text, indent, "<", tag);
  AppendEscaped(text, value);
  AppendTag(text, "", "</", tag);
  text += "\r\n";
}

void AppendBlock(std::string& text, std::string_view indent, std::string_view inner, std::string_view tag,
                 const std::vector<const OmmValue*>& values, const std::vector<const std::string*>& comments = {}) {
  AppendTag(text, indent, "<", tag);
  text += "\r\n";
  for (const std::string* comment : comments) AppendElement(text, inner, "COMMENT", *comment);
  for (const OmmValue* value : values) AppendElement(text, inner, value->keyword, value->value);
  AppendTag(text, indent, "</", tag);
  text += "\r\n";
}

class XmlEncoding : public ElementEncoding {
 public:
  explicit XmlEncoding(std::string_view creation_date) : creation_date_{"CREATION_DATE", std::string(creation_date)} {}

  bool Survey(const ElementSet& set) override { return OmmValuesOf(set, values_); }

  void Begin(std::string& text) override { text += kDocumentStart; }

  // Values are computed afresh because `values_` holds only the set last handled, which need not
  // be this one. A set without values leaves `text` untouched.
  void Append(std::string& text, const ElementSet& set) override {
    if (!OmmValuesOf(set, values_)) return;  // refused by Survey
    OmmSectionsOf(values_, creation_date_, sections_);
    text += "  <omm id=\"CCSDS_OMM_VERS\" version=\"";
    AppendEscaped(text, *sections_.version);
    text += "\">\r\n";
    AppendBlock(text, "    ", "      ", "header", sections_.header);
    text += "    <body>\r\n      <segment>\r\n";
    AppendBlock(text, "        ", "          ", "metadata", sections_.metadata, sections_.comments);
    text += "        <data>\r\n";
    AppendBlock(text, "          ", "            ", "meanElements", sections_.mean_elements);
    AppendBlock(text, "          ", "            ", "tleParameters", sections_.tle_parameters);
    // AppendBlock would write an empty pair of tags for an empty list; here the group is left out
    // altogether.
    if (!sections_.user_defined.empty()) {
      text += "          <userDefinedParameters>\r\n";
      for (const OmmValue* value : sections_.user_defined) {
        text += "            <USER_DEFINED parameter=\"";
        AppendEscaped(text, value->keyword);
        text += "\">";
        AppendEscaped(text, value->value);
        text += "</USER_DEFINED>\r\n";
      }
      text += "          </userDefinedParameters>\r\n";
    }
    text += "        </data>\r\n      </segment>\r\n    </body>\r\n  </omm>\r\n";
  }

  void End(std::string& text) override { text += kDocumentEnd; }

 private:
  OmmValue creation_date_;
  std::vector<OmmValue> values_;
  OmmSections sections_;
};

}  // namespace

std::unique_ptr<ElementEncoding> OmmXmlEncoding(std::string_view creation_date) {
  return std::make_unique<XmlEncoding>(creation_date);
}

}  // namespace quarvo
