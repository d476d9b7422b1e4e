/*
 * Writes each set as one message of keyword lines, straight onto the caller's text. OmmValuesOf
 * fills the values of a set, OmmSectionsOf sorts them into groups, and Append writes the groups in
 * a fixed order. One encoding object serves one output: it remembers whether a message has been
 * written, and it reuses its buffers from set to set.
 */
#include "core/omm_kvn_writer.h"

#include "core/omm_sections.h"

namespace quarvo {

namespace {

// Keywords are written left-aligned in a column of this width, so the "=" stand in line.
constexpr std::size_t kKeywordWidth = 20;
constexpr std::string_view kUserDefinedPrefix = "USER_DEFINED_";

// A value is one line: a line end inside it would start a keyword of its own.
void AppendOneLine(std::string& text, std::string_view value) {
  for (char c : value) text += c == '\r' || c == '\n' ? ' ' : c;
}

void AppendLine(std::string& text, std::string_view prefix, std::string_view keyword, std::string_view value) {
  text += prefix;
  text += keyword;
  const std::size_t length = prefix.size() + keyword.size();
  // EPOCH gets 15 blanks; USER_DEFINED_DECAY_DATE, 23 characters long, gets none and its "="
  // stands further right.
  if (length < kKeywordWidth) text.append(kKeywordWidth - length, ' ');
  text += " = ";
  AppendOneLine(text, value);
  text += "\r\n";
}

void AppendLines(std::string& text, const std::vector<const OmmValue*>& values, std::string_view prefix = {}) {
  for (const OmmValue* value : values) AppendLine(text, prefix, value->keyword, value->value);
}

class KvnEncoding : public ElementEncoding {
 public:
  explicit KvnEncoding(std::string_view creation_date) : creation_date_{"CREATION_DATE", std::string(creation_date)} {}

  bool Survey(const ElementSet& set) override { return OmmValuesOf(set, values_); }

  void Append(std::string& text, const ElementSet& set) override {
    if (!OmmValuesOf(set, values_)) return;  // refused by Survey
    // The sections hold pointers, so they are built again each time values_ is refilled.
    OmmSectionsOf(values_, creation_date_, sections_);
    // The gap goes before each message but the first, so the text does not end in an empty line. A
    // refused set has returned by now and leaves no gap.
    if (!first_) text += "\r\n";
    first_ = false;
    AppendLine(text, {}, omm::kCcsdsOmmVers, *sections_.version);
    AppendLines(text, sections_.header);
    for (const std::string* comment : sections_.comments) {
      text += "COMMENT ";
      AppendOneLine(text, *comment);
      text += "\r\n";
    }
    AppendLines(text, sections_.metadata);
    AppendLines(text, sections_.mean_elements);
    AppendLines(text, sections_.tle_parameters);
    AppendLines(text, sections_.user_defined, kUserDefinedPrefix);
  }

 private:
  OmmValue creation_date_;
  std::vector<OmmValue> values_;
  OmmSections sections_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<ElementEncoding> OmmKvnEncoding(std::string_view creation_date) {
  return std::make_unique<KvnEncoding>(creation_date);
}

}  // namespace quarvo
