#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/element_encoding.h"
#include "core/element_set.h"

namespace quarvo {

// The sets in the element file layout, three lines a set: the name without trailing
// blanks, then line 1 and line 2 with all 69 columns.
std::vector<std::string> NasaLines(const std::vector<ElementSet>& sets);
// The same lines as the text of the file, each ended by CR LF.
std::string NasaText(const std::vector<ElementSet>& sets);
// Appends one set's three lines, each ended by CR LF, to `text`.
void AppendNasaText(std::string& text, const ElementSet& set);

// The one way an element file is written: the sets become the file `target` in the form of
// `encoding` (its head, each set, its end), written completely beside it first and only
// then moved into its place, so a failed write leaves an existing target as it was. With a
// `backup` name the old content of the target is kept under it (an older backup is
// replaced). A set whose data lines are out of line (AreInLine) is no element set that any
// reader takes: nothing is written then, and the error is fs::kSetOutOfLine; nor when the
// encoding cannot carry a set's field as a value (fs::kFieldNotANumber), nor when a set fails
// the format check (CheckSetFormat, fs::kSetNotInTwoLineForm) or has a mean motion of zero
// (HasOrbit, fs::kSetWithoutOrbit). The error number, 0 when written.
int WriteElementFile(std::string_view target, const std::vector<ElementSet>& sets, ElementEncoding& encoding,
                     std::string_view backup = {});
// The same for sets that stand elsewhere, in this order.
int WriteElementFile(std::string_view target, const std::vector<const ElementSet*>& sets, ElementEncoding& encoding,
                     std::string_view backup = {});
// The same in the encoding of `format`.
int WriteElementFile(std::string_view target, const std::vector<ElementSet>& sets, ElementFormat format,
                     std::string_view backup = {});
int WriteElementFile(std::string_view target, const std::vector<const ElementSet*>& sets, ElementFormat format,
                     std::string_view backup = {});
// The same with each set put into the text by `append` (the NASA two-line form unless
// another is given), nothing before or after.
int WriteElementFile(std::string_view target, const std::vector<ElementSet>& sets, std::string_view backup = {},
                     AppendSetText append = AppendNasaText);
int WriteElementFile(std::string_view target, const std::vector<const ElementSet*>& sets, std::string_view backup = {},
                     AppendSetText append = AppendNasaText);
// The same for the sets of a table. A table that vouches for the format of all its sets
// (ElementTable::AllPassFormatCheck) has them written without looking for one that fails.
int WriteElementFile(std::string_view target, const ElementTable& table, ElementFormat format,
                     std::string_view backup = {});
int WriteElementFile(std::string_view target, const ElementTable& table, std::string_view backup = {},
                     AppendSetText append = AppendNasaText);
// The same for the text of a NASA two-line file, its lines ended by CR LF, three lines a
// set: refused as well when a set is out of line or the last one is incomplete.
int WriteElementText(std::string_view target, std::string_view text, std::string_view backup = {});

}  // namespace quarvo
