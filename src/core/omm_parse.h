#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/omm_record.h"

namespace quarvo {

// One record as a reader found it. A record the reader could not take whole (a CSV row
// with a field more or less than the header) carries the reason and makes no set.
struct ParsedOmmRecord {
  std::shared_ptr<OmmRecord> record;  // never null
  std::string problem;
};

// What a reader of one OMM form made of a file's text.
struct OmmParse {
  std::vector<ParsedOmmRecord> records;  // in the file's order
  // Where and why the text is not well-formed ("line 3, column 17: ..."); "" when it is.
  // Nothing of a text that is not well-formed is loaded.
  std::string malformed;
};

// "line L, column C" of the byte at `offset` of `text`, lines and columns counted from 1.
std::string PlaceOf(std::string_view text, std::size_t offset);

// The text without a UTF-8 byte-order mark at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

// Room in `parse` for as many records as `text` holds of `mark` (a CSV row's line end, a
// JSON object's brace, an XML segment's tag): the records are not moved as they come. A
// mark counted that begins no record costs only its room.
void ReserveRecords(OmmParse& parse, std::string_view text, std::string_view mark);

// Blanks, tabs and line ends removed from both ends.
std::string_view TrimOmmValue(std::string_view text);

}  // namespace quarvo
