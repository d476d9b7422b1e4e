#include "core/omm_kvn_writer.h"

#include "core/omm_sections.h"

namespace quarvo {

namespace {

// Keywords are written left-aligned in a column of this width, so the "=" stand in line.
constexpr std::size_t kKeywordWidth = 20;

void AppendLine(std::string& text, std::string_view keyword, std::string_view value) {
  text += keyword;
  if (keyword.size() < kKeywordWidth) text.append(kKeywordWidth - keyword.size(), ' ');
  text += " = ";
  // A value is one line: a line end inside it would start a keyword of its own.
  for (char c : value) text += c == '\r' || c == '\n' ? ' ' : c;
  text += "\r\n";
}

void AppendLines(std::string& text, const std::vector<OmmValue>& values, std::string_view prefix = {}) {
  for (const OmmValue& value : values) AppendLine(text, std::string(prefix) + value.keyword, value.value);
}

class KvnEncoding : public ElementEncoding {
 public:
  explicit KvnEncoding(std::string_view creation_date) : creation_date_(creation_date) {}

  bool Survey(const ElementSet& set) override { return OmmValuesOf(set).has_value(); }

  void Append(std::string& text, const ElementSet& set) override {
    const std::optional<std::vector<OmmValue>> values = OmmValuesOf(set);
    if (!values) return;  // refused by Survey
    const OmmSections sections = OmmSectionsOf(*values, creation_date_);
    if (!first_) text += "\r\n";
    first_ = false;
    AppendLine(text, omm::kCcsdsOmmVers, sections.version);
    AppendLines(text, sections.header);
    for (const std::string& comment : sections.comments) {
      text += "COMMENT ";
      for (char c : comment) text += c == '\r' || c == '\n' ? ' ' : c;
      text += "\r\n";
    }
    AppendLines(text, sections.metadata);
    AppendLines(text, sections.mean_elements);
    AppendLines(text, sections.tle_parameters);
    AppendLines(text, sections.user_defined, "USER_DEFINED_");
  }

 private:
  std::string creation_date_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<ElementEncoding> OmmKvnEncoding(std::string_view creation_date) {
  return std::make_unique<KvnEncoding>(creation_date);
}

}  // namespace quarvo
