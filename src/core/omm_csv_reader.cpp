#include "core/omm_csv_reader.h"

#include <csv.h>

#include <string>
#include <vector>

namespace quarvo {

namespace {

class CsvReader {
 public:
  OmmParse Read(std::string_view text) {
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
      parse_.malformed = "no memory for the CSV reader";
      return parse_;
    }
    const std::size_t parsed = csv_parse(&parser, text.data(), text.size(), &OnField, &OnRow, this);
    int error = parsed < text.size() ? csv_error(&parser) : 0;
    std::size_t where = parsed;
    if (error == 0 && csv_fini(&parser, &OnField, &OnRow, this) != 0) {
      error = csv_error(&parser);
      where = text.size();
    }
    csv_free(&parser);
    if (error != 0) {
      parse_.records.clear();
      parse_.malformed = PlaceOf(text, where) + ": " + csv_strerror(error);
    } else if (header_.empty()) {
      parse_.malformed = PlaceOf(text, text.size()) + ": no header row";
    }
    return parse_;
  }

 private:
  static void OnField(void* field, std::size_t length, void* self) {
    static_cast<CsvReader*>(self)->fields_.emplace_back(static_cast<const char*>(field), length);
  }
  static void OnRow(int, void* self) { static_cast<CsvReader*>(self)->Row(); }

  void Row() {
    if (header_.empty()) {
      header_ = std::move(fields_);
      for (std::string& keyword : header_) keyword = std::string(TrimOmmValue(keyword));
    } else {
      ParsedOmmRecord parsed;
      parsed.record.form = OmmForm::kCsv;
      const std::size_t count = std::min(fields_.size(), header_.size());
      parsed.record.items.reserve(count);
      for (std::size_t i = 0; i < count; ++i) {
        parsed.record.items.push_back(OmmRecord::Item{header_[i], std::move(fields_[i])});
      }
      if (fields_.size() != header_.size()) {
        parsed.problem =
            "the row has " + std::to_string(fields_.size()) + " fields, the header " + std::to_string(header_.size());
      }
      parse_.records.push_back(std::move(parsed));
    }
    fields_.clear();
  }

  std::vector<std::string> header_;
  std::vector<std::string> fields_;
  OmmParse parse_;
};

}  // namespace

OmmParse ReadOmmCsv(std::string_view text) { return CsvReader().Read(WithoutByteOrderMark(text)); }

}  // namespace quarvo
