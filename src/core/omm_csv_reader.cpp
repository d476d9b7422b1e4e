#include "core/omm_csv_reader.h"

#include <csv.h>

#include <algorithm>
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
  // The parser hands each field in a buffer of its own that the next field reuses: the
  // fields of a row are kept one after the other in one text until the row ends.
  static void OnField(void* field, std::size_t length, void* self) {
    CsvReader& reader = *static_cast<CsvReader*>(self);
    reader.fields_.push_back(Span{reader.row_text_.size(), length});
    reader.row_text_.append(static_cast<const char*>(field), length);
  }
  static void OnRow(int, void* self) { static_cast<CsvReader*>(self)->Row(); }

  void Row() {
    rows_ended_ = true;
    if (header_.empty()) {
      for (const Span& field : fields_) header_.emplace_back(TrimOmmValue(Text(field)));
    } else {
      const std::size_t count = std::min(fields_.size(), header_.size());
      items_.clear();
      for (std::size_t i = 0; i < count; ++i) items_.push_back(OmmRecord::Item{header_[i], Text(fields_[i])});
      ParsedOmmRecord& parsed = parse_.records.emplace_back();
      parsed.record = store_.Make(items_, OmmForm::kCsv);
      if (fields_.size() != header_.size()) {
        parsed.problem =
            "the row has " + std::to_string(fields_.size()) + " fields, the header " + std::to_string(header_.size());
      }
    }
    fields_.clear();
    row_text_.clear();
  }

  // A field of the row being read.
  struct Span {
    std::size_t at;
    std::size_t length;
  };
  std::string_view Text(Span field) const { return std::string_view(row_text_).substr(field.at, field.length); }

  std::size_t row_start_ = 0;  // where the row being read began
  bool rows_ended_ = false;    // a row ended in the part just parsed
  std::vector<std::string> header_;
  std::string row_text_;                // the fields of the row being read, one after the other
  std::vector<Span> fields_;            // where each stands in row_text_
  std::vector<OmmRecord::Item> items_;  // the row's record as it is made
  OmmRecordStore store_;                // the texts of the records made

  OmmParse parse_;
};

}  // namespace

OmmParse ReadOmmCsv(std::string_view text) { return CsvReader().Read(WithoutByteOrderMark(text)); }

}  // namespace quarvo
