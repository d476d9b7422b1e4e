#include "core/omm_xml_writer.h"

#include "core/omm_sections.h"

namespace quarvo {

namespace {

constexpr std::string_view kDocumentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<ndm xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"https://sanaregistry.org/r/ndmxml_unqualified/ndmxml-2.0.0-master-2.0.xsd\">\r\n";
constexpr std::string_view kDocumentEnd = "</ndm>\r\n";

void AppendEscaped(std::string& text, std::string_view value) {
  for (char c : value) {
    switch (c) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      case '"': text += "&quot;"; break;
      case '\'': text += "&apos;"; break;
      default: text += c;
    }
  }
}

void AppendElement(std::string& text, std::string_view indent, std::string_view tag, std::string_view value) {
  text += indent;
  text += '<';
  text += tag;
  text += '>';
  AppendEscaped(text, value);
  text += "</";
  text += tag;
  text += ">\r\n";
}

void AppendBlock(std::string& text, std::string_view indent, std::string_view tag, const std::vector<OmmValue>& values,
                 const std::vector<std::string>& comments = {}) {
  const std::string inner = std::string(indent) + "  ";
  text += std::string(indent) + "<" + std::string(tag) + ">\r\n";
  for (const std::string& comment : comments) AppendElement(text, inner, "COMMENT", comment);
  for (const OmmValue& value : values) AppendElement(text, inner, value.keyword, value.value);
  text += std::string(indent) + "</" + std::string(tag) + ">\r\n";
}

class XmlEncoding : public ElementEncoding {
 public:
  explicit XmlEncoding(std::string_view creation_date) : creation_date_(creation_date) {}

  void Begin(std::string& text) override { text += kDocumentStart; }

  bool Survey(const ElementSet& set) override { return OmmValuesOf(set).has_value(); }

  void Append(std::string& text, const ElementSet& set) override {
    const std::optional<std::vector<OmmValue>> values = OmmValuesOf(set);
    if (!values) return;  // refused by Survey
    const OmmSections sections = OmmSectionsOf(*values, creation_date_);
    text += "  <omm id=\"CCSDS_OMM_VERS\" version=\"";
    AppendEscaped(text, sections.version);
    text += "\">\r\n";
    AppendBlock(text, "    ", "header", sections.header);
    text += "    <body>\r\n      <segment>\r\n";
    AppendBlock(text, "        ", "metadata", sections.metadata, sections.comments);
    text += "        <data>\r\n";
    AppendBlock(text, "          ", "meanElements", sections.mean_elements);
    AppendBlock(text, "          ", "tleParameters", sections.tle_parameters);
    if (!sections.user_defined.empty()) {
      text += "          <userDefinedParameters>\r\n";
      for (const OmmValue& value : sections.user_defined) {
        text += "            <USER_DEFINED parameter=\"";
        AppendEscaped(text, value.keyword);
        text += "\">";
        AppendEscaped(text, value.value);
        text += "</USER_DEFINED>\r\n";
      }
      text += "          </userDefinedParameters>\r\n";
    }
    text += "        </data>\r\n      </segment>\r\n    </body>\r\n  </omm>\r\n";
  }

  void End(std::string& text) override { text += kDocumentEnd; }

 private:
  std::string creation_date_;
};

}  // namespace

std::unique_ptr<ElementEncoding> OmmXmlEncoding(std::string_view creation_date) {
  return std::make_unique<XmlEncoding>(creation_date);
}

}  // namespace quarvo
