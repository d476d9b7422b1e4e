#include "core/omm_file_reader.h"

#include "core/omm_csv_reader.h"
#include "core/omm_json_reader.h"
#include "core/omm_kvn_reader.h"
#include "core/omm_parse.h"
#include "core/omm_xml_reader.h"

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

std::string ValueOf(const OmmRecord& record, std::string_view keyword) {
  const std::string* value = record.Find(keyword);
  return value == nullptr ? std::string() : std::string(TrimOmmValue(*value));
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
  if (!parse.malformed.empty()) {
    read.malformed = std::move(parse.malformed);
    return read;
  }
  read.records = static_cast<int>(parse.records.size());
  int ordinal = 0;
  for (ParsedOmmRecord& parsed : parse.records) {
    ++ordinal;
    RejectedOmmRecord rejected{
        ordinal, ValueOf(parsed.record, omm::kObjectName), ValueOf(parsed.record, omm::kNoradCatId), {}};
    if (!parsed.problem.empty()) {
      rejected.why.reason = std::move(parsed.problem);
      read.rejected.push_back(std::move(rejected));
      continue;
    }
    OmmSetMade made = MakeSetFromOmm(std::move(parsed.record));
    if (!made.set) {
      rejected.why = std::move(made.rejection);
      read.rejected.push_back(std::move(rejected));
      continue;
    }
    if (table.count() >= table.capacity()) {
      read.overflow = true;
      return read;
    }
    table.Add(*made.set);
    ++read.sets;
  }
  return read;
}

}  // namespace quarvo
