/*
 * Takes a file from its first bytes to sets in the table. The form is told from the start alone,
 * so a file in no OMM form is given up without a second, full read. The reader of that form then
 * yields records, and each is turned into a set or listed with a reason, until the table is full.
 * A malformed text stores nothing, while one bad record does not stop those after it. ReadOmmSets
 * works on text only; opening files is left to FormOfFile and ReadOmmFile.
 */
#include "core/omm_file_reader.h"

#include "core/omm_csv_reader.h"
#include "core/omm_form.h"
#include "core/omm_json_reader.h"
#include "core/omm_kvn_reader.h"
#include "core/omm_parse.h"
#include "core/omm_xml_reader.h"
#include "files/file_system.h"

namespace quarvo {

namespace {

OmmParse Parse(std::string_view text, OmmForm form) {
  switch (form) {
    case OmmForm::kCsv: return ReadOmmCsv(text);
    case OmmForm::kJson: return ReadOmmJson(text);
    case OmmForm::kXml: return ReadOmmXml(text);
    case OmmForm::kKvn: return ReadOmmKvn(text);
  }
  return {};
}

// The bytes of a file's start that tell its form: more than any header row or first line.
constexpr std::size_t kFormBytes = 4096;

// The form of the file `name` from its start, once opened.
std::optional<OmmForm> FormOfFile(std::string_view name, fs::TextReader& reader, int& open_error) {
  open_error = reader.OpenStart(name, kFormBytes);
  if (open_error != 0) return std::nullopt;
  return DetectOmmForm(reader.content());
}

// A missing keyword and a blank value both give an empty string, which RejectedRecordText shows as
// "-".
std::string ValueOf(const OmmRecord& record, std::string_view keyword) {
  const std::string_view* value = record.Find(keyword);
  return value == nullptr ? std::string() : std::string(TrimOmmValue(*value));
}

RejectedOmmRecord Rejected(int ordinal, const OmmRecord& record, OmmRejection why) {
  return {ordinal, ValueOf(record, omm::kObjectName), ValueOf(record, omm::kNoradCatId), std::move(why)};
}

}  // namespace

std::string RejectedRecordText(const RejectedOmmRecord& rejected) {
  std::string text = "OMM record " + std::to_string(rejected.ordinal) + " (" + std::string(omm::kObjectName) + " " +
                     (rejected.object_name.empty() ? "-" : rejected.object_name) + ", " +
                     std::string(omm::kNoradCatId) + " " + (rejected.catalog.empty() ? "-" : rejected.catalog) + "): ";
  if (!rejected.why.keyword.empty()) text += rejected.why.keyword + " ";
  return text + rejected.why.reason;
}

std::string_view OmmFormName(OmmForm form) {
  switch (form) {
    case OmmForm::kCsv: return "OMM CSV";
    case OmmForm::kJson: return "OMM JSON";
    case OmmForm::kXml: return "OMM XML";
    case OmmForm::kKvn: return "OMM KVN";
  }
  return "OMM";
}

OmmSetsRead ReadOmmSets(std::string_view text, OmmForm form, ElementTable& table) {
  OmmSetsRead read;
  read.form = form;
  OmmParse parse = Parse(text, form);
  // The text is refused before the table is touched, and records stays 0.
  if (!parse.malformed.empty()) {
    read.malformed = std::move(parse.malformed);
    return read;
  }
  read.records = static_cast<int>(parse.records.size());
  // Room for a set of every record, at once, rather than a table that doubles as they come.
  table.ReserveForText(parse.records.size() * 2 * (kLineWidth + 1));
  int ordinal = 0;
  for (ParsedOmmRecord& parsed : parse.records) {
    ++ordinal;
    // The form's reader has already found fault with this record, so no set is tried. The reason
    // goes in without a keyword, and RejectedRecordText then prints the reason alone after the
    // colon.
    if (!parsed.problem.empty()) {
      read.rejected.push_back(Rejected(ordinal, *parsed.record, {{}, std::move(parsed.problem)}));
      continue;
    }
    // The record is named from its values before the set, when made, takes it over.
    OmmRejection why;
    std::optional<ElementSet> set = MakeSetTakingOmm(parsed.record, why);
    if (!set) {
      // The record is read again here, so this relies on MakeSetTakingOmm leaving it in place when
      // it makes no set.
      read.rejected.push_back(Rejected(ordinal, *parsed.record, std::move(why)));
      continue;
    }
    // Tested only once a set is made, so a rejected record never counts as overflow. With room for
    // two and five good records, sets is 2 and records 5, and the last three are neither stored
    // nor listed.
    if (table.count() >= table.capacity()) {
      read.overflow = true;
      return read;
    }
    table.Add(*set);
    ++read.sets;
  }
  return read;
}

std::optional<OmmSetsRead> ReadOmmFile(std::string_view name, ElementTable& table, int& open_error) {
  fs::TextReader reader;
  const std::optional<OmmForm> form = FormOfFile(name, reader, open_error);
  if (!form) return std::nullopt;
  // A file that fits in the start is already complete in the reader; a longer one is opened again
  // for its full content.
  if (!reader.whole()) {
    open_error = reader.Open(name);
    if (open_error != 0) return std::nullopt;
  }
  return ReadOmmSets(reader.content(), *form, table);
}

bool IsOmmFile(std::string_view name) {
  fs::TextReader reader;
  int open_error = 0;
  return FormOfFile(name, reader, open_error).has_value();
}

}  // namespace quarvo
