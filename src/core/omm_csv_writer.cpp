#include "core/omm_csv_writer.h"

#include <algorithm>

#include "core/omm_values.h"

namespace quarvo {

namespace {

void AppendCsvField(std::string& text, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    text += field;
    return;
  }
  text += '"';
  for (char c : field) {
    if (c == '"') text += '"';
    text += c;
  }
  text += '"';
}

class CsvEncoding : public ElementEncoding {
 public:
  CsvEncoding() : columns_(std::begin(kOmmSetKeywords), std::end(kOmmSetKeywords)) {}

  bool Survey(const ElementSet& set) override {
    const std::optional<std::vector<OmmValue>> values = OmmValuesOf(set);
    if (!values) return false;
    std::vector<std::string> extras;
    for (const OmmValue& value : *values)
      if (!IsOmmSetKeyword(value.keyword)) extras.push_back(value.keyword);
    if (surveyed_) {
      std::erase_if(extras_, [&](const std::string& keyword) {
        return std::find(extras.begin(), extras.end(), keyword) == extras.end();
      });
    } else {
      extras_ = std::move(extras);
      surveyed_ = true;
    }
    return true;
  }

  void Begin(std::string& text) override {
    for (std::string& extra : extras_) columns_.push_back(std::move(extra));
    AppendRow(text, columns_);
  }

  void Append(std::string& text, const ElementSet& set) override {
    const std::optional<std::vector<OmmValue>> values = OmmValuesOf(set);
    if (!values) return;  // refused by Survey
    std::vector<std::string> row;
    row.reserve(columns_.size());
    for (const std::string& column : columns_) {
      const OmmValue* value = FindOmmValue(*values, column);
      row.push_back(value ? value->value : std::string());
    }
    AppendRow(text, row);
  }

 private:
  static void AppendRow(std::string& text, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) text += ',';
      AppendCsvField(text, fields[i]);
    }
    text += "\r\n";
  }

  std::vector<std::string> columns_;
  std::vector<std::string> extras_;
  bool surveyed_ = false;
};

}  // namespace

std::unique_ptr<ElementEncoding> OmmCsvEncoding() { return std::make_unique<CsvEncoding>(); }

}  // namespace quarvo
