#include "core/omm_csv_reader.h"

#include <csv.h>

#include <string>
#include <utility>
#include <vector>

namespace quarvo {

namespace {

class CsvReader {
 public:
  OmmParse Read(std::string_view text) {
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
      parse_.malformed = "no memory for the CSV reader";
      return std::move(parse_);
    }
    ReserveRecords(parse_, text, "\n");
    // Fed a line at a time, so that the row a quote left open began in is known.
    std::size_t at = 0;
    int error = 0;
    while (at < text.size() && error == 0) {
      std::size_t end = text.find('\n', at);
      end = end == std::string_view::npos ? text.size() : end + 1;
      const std::size_t parsed = csv_parse(&parser, text.data() + at, end - at, &OnField, &OnRow, this);
      if (parsed < end - at) {
        error = csv_error(&parser);
        parse_.malformed = PlaceOf(text, at + parsed) + ": " + csv_strerror(error);
      }
      at = end;
      if (rows_ended_) row_start_ = at;
      rows_ended_ = false;
    }
    if (error == 0 && csv_fini(&parser, &OnField, &OnRow, this) != 0) {
      error = csv_error(&parser);
      parse_.malformed = PlaceOf(text, row_start_) + ": a quoted field of this row is not closed";
    }
    csv_free(&parser);
    if (error != 0) {
      parse_.records.clear();
    } else if (header_.empty()) {
      parse_.malformed = PlaceOf(text, text.size()) + ": no header row";
    }
    return std::move(parse_);
  }

 private:
  static void OnField(void* field, std::size_t length, void* self) {
    static_cast<CsvReader*>(self)->fields_.emplace_back(static_cast<const char*>(field), length);
  }
  static void OnRow(int, void* self) { static_cast<CsvReader*>(self)->Row(); }

  void Row() {
    rows_ended_ = true;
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

  std::size_t row_start_ = 0;  // where the row being read began
  bool rows_ended_ = false;    // a row ended in the part just parsed
  std::vector<std::string> header_;
  std::vector<std::string> fields_;
  OmmParse parse_;
};

}  // namespace

OmmParse ReadOmmCsv(std::string_view text) { return CsvReader().Read(WithoutByteOrderMark(text)); }

}  // namespace quarvo
