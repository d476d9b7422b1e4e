#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/element_set.h"
#include "core/omm_record.h"
#include "core/omm_to_set.h"

namespace quarvo {

// A record of an OMM file that made no set, named for the log and FAILED.TXT.
struct RejectedOmmRecord {
  int ordinal = 0;          // its number in the file, from 1
  std::string object_name;  // OBJECT_NAME as written, "" where it has none
  std::string catalog;      // NORAD_CAT_ID as written, "" where it has none
  OmmRejection why;
};

// The record in one line: "OMM record 3 (OBJECT_NAME ISS (ZARYA), NORAD_CAT_ID 25544):
// MEAN_MOTION \"abc\" is not a number".
std::string RejectedRecordText(const RejectedOmmRecord& rejected);

// What reading the sets of an OMM file found.
struct OmmSetsRead {
  OmmForm form = OmmForm::kCsv;
  // Where and why the file is not well-formed ("line 3, column 17: ..."); no set is stored
  // then. "" for a well-formed file.
  std::string malformed;
  int records = 0;                          // records in the file
  int sets = 0;                             // sets stored
  std::vector<RejectedOmmRecord> rejected;  // the records that made no set, in file order
  bool overflow = false;                    // the table was full before every set was stored
};

// The form's name as the screens and the log write it: "OMM CSV", "OMM JSON", "OMM XML",
// "OMM KVN".
std::string_view OmmFormName(OmmForm form);

// Reads the records of `text`, written in `form`, and appends the set of each record that
// makes one to `table`, each keeping its record; the other records are listed. Stops at a
// full table.
OmmSetsRead ReadOmmSets(std::string_view text, OmmForm form, ElementTable& table);

// The same for the file `name` when it is an OMM file (told from the start of its content);
// none for any other file, or one that cannot be opened (`open_error` then says why, else
// 0). A file read whole stays as it was for the reader of other forms.
std::optional<OmmSetsRead> ReadOmmFile(std::string_view name, ElementTable& table, int& open_error);

// Whether the file `name` is an OMM file, told from the start of its content (false for
// one that cannot be opened).
bool IsOmmFile(std::string_view name);

}  // namespace quarvo
