/*
 * Turns element sets into CSV text in two passes. Survey must see the sets first, as it narrows
 * the further keywords to those the accepted sets share. Begin then moves these behind the fixed
 * columns and writes the header, and Append fills one row a set by the same column list. Survey
 * and Append reuse one vector of values, which holds only the latest set.
 */
#include "core/omm_csv_writer.h"

#include <algorithm>

#include "core/omm_values.h"

namespace quarvo {

namespace {

void AppendCsvField(std::string& text, std::string_view field) {
  const bool plain =
      std::none_of(field.begin(), field.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
  if (plain) {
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
    if (!OmmValuesOf(set, values_)) return false;
    // Only a set made from a record has further keywords; the columns a set lacks go.
    auto has = [&](const std::string& keyword) { return FindOmmValue(values_, keyword) != nullptr; };
    // The first accepted set supplies the candidates and later ones only remove: A and B, then a
    // set with B alone, leaves B. The flag keeps a list that was emptied from being filled again.
    if (!surveyed_) {
      for (const OmmValue& value : values_)
        if (!IsOmmSetKeyword(value.keyword)) extras_.push_back(value.keyword);
      surveyed_ = true;
    } else if (!extras_.empty()) {
      std::erase_if(extras_, [&](const std::string& keyword) { return !has(keyword); });
    }
    return true;
  }

  void Begin(std::string& text) override {
    for (std::string& extra : extras_) columns_.push_back(std::move(extra));
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) text += ',';
      AppendCsvField(text, columns_[i]);
    }
    text += "\r\n";
  }

  void Append(std::string& text, const ElementSet& set) override {
    if (!OmmValuesOf(set, values_)) return;  // refused by Survey
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) text += ',';
      // A set without a record holds the seventeen in the columns' order.
      const OmmValue* value = !set.omm && i < values_.size() ? &values_[i] : FindOmmValue(values_, columns_[i]);
      // A keyword the set lacks leaves an empty field between its commas, so later values stay
      // under their headers.
      if (value) AppendCsvField(text, value->value);
    }
    text += "\r\n";
  }

 private:
  std::vector<std::string> columns_;
  std::vector<std::string> extras_;
  std::vector<OmmValue> values_;
  bool surveyed_ = false;
};

}  // namespace

std::unique_ptr<ElementEncoding> OmmCsvEncoding() { return std::make_unique<CsvEncoding>(); }

}  // namespace quarvo
