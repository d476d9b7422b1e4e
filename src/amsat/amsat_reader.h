#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/element_set.h"
#include "files/file_system.h"

namespace quarvo {

// What reading the next set of an AMSAT file found.
enum class AmsatOutcome {
  kSet,            // a complete set, in NASA columns (check digits not yet computed)
  kMissingKey,     // a line without the expected key ended the set: an error
  kBadEpoch,       // the epoch has no point as sixth character: the set is skipped
  kBadValue,       // a value that cannot become its columns ended the set: an error
  kEndsInsideSet,  // the file ended before the set's twelfth line
  kEnd,            // no further "SAT" line
};

struct AmsatRead {
  AmsatOutcome outcome = AmsatOutcome::kEnd;
  ElementSet set;         // the set as far as it was read
  std::string_view name;  // the name as read ("" before a "SAT" line), a part of its line
  std::string_view key;   // kMissingKey, kEndsInsideSet, kBadValue: the key that was expected
  // kBadValue: the field's label ("Inclination"), its value as read, and why it cannot be
  // converted.
  std::string_view field;
  std::string_view value;
  const char* fault = nullptr;
  int line_number = 0;  // the line that ended the set (counted from 1)
  // The lines of the set as read, from its "SAT" line to the one that ended it (not the
  // next set's "SAT" line), parts of the file's text.
  std::vector<std::string_view> lines;
  // The lines passed over in front of the set's "SAT" line (or in front of the end), up to
  // the first empty one: the rest of a set before it that ended early.
  std::vector<std::string_view> passed_over;
};

// Reads the element sets of an AMSAT file one after the other. A set starts at a line whose
// first three characters are "SAT" in any letter case; everything met while looking for one
// is passed over. Its next eleven lines must carry the keys of the remaining fields in
// order. When a line without its key is itself the start of a set, reading goes on from
// that line, so the following set is not lost with the broken one.
class AmsatSetReader {
 public:
  // Reads the lines of an open file as it goes; what it reads is a part of the file's text,
  // valid while the file stays open.
  explicit AmsatSetReader(fs::TextReader& file) : file_(&file) {}
  // Reads the lines where they are, so they must outlive the reader and what it reads.
  explicit AmsatSetReader(const std::vector<std::string>& lines) : list_(&lines) {}
  explicit AmsatSetReader(std::vector<std::string>&&) = delete;
  AmsatRead Next();

 private:
  bool AtEnd() const;
  // The next line; `taken_` counts it.
  std::string_view Take();
  // The line taken last is taken once more next time.
  void GiveBack();
  // Reads the field kAmsatFields[kField] (1 to 11: the fields after the name) from the next
  // line into the set's columns; false when the set ends there, with `read` saying why.
  template <std::size_t kField>
  bool ReadField(AmsatRead& read);

  fs::TextReader* file_ = nullptr;
  const std::vector<std::string>* list_ = nullptr;
  std::size_t taken_ = 0;    // lines taken so far: the number of the last one
  std::string_view last_;    // from the file: the line taken last
  bool given_back_ = false;  // from the file: `last_` is the next line
};

}  // namespace quarvo
