#include "core/omm_csv_reader.h"

#include <csv.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quarvo {

namespace {

bool IsCsvBlank(char c) { return c == ' ' || c == '\t'; }

// A field without the blanks and tabs around it, as the parser gives an unquoted field.
std::string_view TrimmedField(std::string_view field) {
  std::size_t first = 0;
  std::size_t end = field.size();
  while (first < end && IsCsvBlank(field[first])) ++first;
  while (end > first && IsCsvBlank(field[end - 1])) --end;
  return field.substr(first, end - first);
}

class CsvReader {
 public:
  OmmParse Read(std::string_view text) {
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
      parse_.malformed = "no memory for the CSV reader";
      return std::move(parse_);
    }
    // The parser's state between rows, as it stands after its start.
    const int between_rows = parser.pstate;
    ReserveRecords(parse_, text, "\n");
    // Fed a line at a time, so that the row a quote left open began in is known.
    std::size_t at = 0;
    int error = 0;
    while (at < text.size() && error == 0) {
      std::size_t end = text.find('\n', at);
      end = end == std::string_view::npos ? text.size() : end + 1;
      const std::string_view line = text.substr(at, end - at);
      if (parser.pstate != between_rows || !ReadPlainLine(line)) {
        const std::size_t parsed = csv_parse(&parser, line.data(), line.size(), &OnField, &OnRow, this);
        if (parsed < line.size()) {
          error = csv_error(&parser);
          parse_.malformed = PlaceOf(text, at + parsed) + ": " + csv_strerror(error);
        }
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
  // A line without quotes, read between rows as the parser reads it, its fields viewing the
  // text: the fields between the commas without the blanks and tabs around them, and no row
  // for a line of blanks. False, with nothing read, for a line with a quote or a carriage
  // return before its end, which the parser reads.
  bool ReadPlainLine(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (const char special : {'"', '\r', '\n'}) {
      if (line.find(special) != std::string_view::npos) return false;
    }
    if (std::all_of(line.begin(), line.end(), IsCsvBlank)) return true;
    row_fields_.clear();
    for (std::size_t from = 0;;) {
      const std::size_t comma = line.find(',', from);
      row_fields_.push_back(TrimmedField(line.substr(from, comma - from)));
      if (comma == std::string_view::npos) break;
      from = comma + 1;
    }
    Row();
    return true;
  }

  // The parser hands each field in a buffer of its own that the next field reuses: the
  // fields of a row are kept one after the other in one text until the row ends.
  static void OnField(void* field, std::size_t length, void* self) {
    CsvReader& reader = *static_cast<CsvReader*>(self);
    reader.spans_.push_back(Span{reader.row_text_.size(), length});
    reader.row_text_.append(static_cast<const char*>(field), length);
  }
  static void OnRow(int, void* self) {
    CsvReader& reader = *static_cast<CsvReader*>(self);
    reader.row_fields_.clear();
    for (const Span& span : reader.spans_) {
      reader.row_fields_.push_back(std::string_view(reader.row_text_).substr(span.at, span.length));
    }
    reader.Row();
    reader.spans_.clear();
    reader.row_text_.clear();
  }

  // The row in row_fields_ has ended: the header, or a record.
  void Row() {
    rows_ended_ = true;
    if (header_.empty()) {
      for (std::string_view field : row_fields_) header_.emplace_back(TrimOmmValue(field));
      for (const std::string& keyword : header_) keywords_.push_back(OmmRecord::HeldKeyword(keyword));
      return;
    }
    const std::size_t count = std::min(row_fields_.size(), header_.size());
    items_.clear();
    for (std::size_t i = 0; i < count; ++i) items_.push_back(OmmRecord::Item{keywords_[i], row_fields_[i]});
    ParsedOmmRecord& parsed = parse_.records.emplace_back();
    parsed.record = store_.Make(items_, OmmForm::kCsv);
    if (row_fields_.size() != header_.size()) {
      parsed.problem =
          "the row has " + std::to_string(row_fields_.size()) + " fields, the header " + std::to_string(header_.size());
    }
  }

  // A field the parser handed, in row_text_.
  struct Span {
    std::size_t at;
    std::size_t length;
  };

  std::size_t row_start_ = 0;  // where the row being read began
  bool rows_ended_ = false;    // a row ended in the part just parsed
  std::vector<std::string> header_;
  std::vector<std::string_view> keywords_;    // the header's, as the records hold them
  std::string row_text_;                      // the fields the parser handed for the row being read
  std::vector<Span> spans_;                   // where each stands in row_text_
  std::vector<std::string_view> row_fields_;  // the fields of the row that ended
  std::vector<OmmRecord::Item> items_;        // the row's record as it is made
  OmmRecordStore store_;                      // the texts of the records made
  OmmParse parse_;
};

}  // namespace

OmmParse ReadOmmCsv(std::string_view text) { return CsvReader().Read(WithoutByteOrderMark(text)); }

}  // namespace quarvo
