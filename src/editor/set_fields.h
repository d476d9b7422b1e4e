#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The twelve parameters of an element set as the field editor changes them: what each is
// prompted with, how a typed entry is checked, and where it goes in the fixed columns of
// the NASA two-line format.
namespace quarvo {

enum class Parameter {
  kName,
  kCatalogNumber,
  kEpoch,
  kElementSetNumber,
  kInclination,
  kRaOfNode,
  kEccentricity,
  kArgOfPerigee,
  kMeanAnomaly,
  kMeanMotion,
  kDecayRate,
  kEpochRevolution,
};

inline constexpr int kFirstParameterRow = 8;
inline constexpr int kLastParameterRow = 19;
// The parameter shown on a row of the detail screen (rows 8 to 19).
Parameter ParameterOfRow(int row);
// The row `step` rows (1 or -1) from `row`, from the last parameter's row round to the
// first's and back.
int NextParameterRow(int row, int step);
// The label of the entry prompt (" Enter New " + label + " ").
std::string_view PromptLabel(Parameter parameter);
// The value the entry starts from; its length is the longest entry accepted.
std::string CurrentValue(Parameter parameter, std::string_view line1, std::string_view line2);

// The copies of a set the field editor works on.
struct SetCopy {
  std::string name;
  std::string line1;
  std::string line2;
};

// Why an entry is not placed as typed (or, for the epoch's length, noticed before it is).
enum class EntryProblem {
  kNone,
  kLengthMismatch,         // the catalog number must have `number` characters
  kTooLong,                // longer than the parameter's field
  kOutOfBounds,            // an angle not between 0 and `number`
  kNoDecimalPoint,         // an angle typed without its point
  kEccentricity,           // not a number below one
  kMeanMotionOutOfBounds,  // not between 0.5 and 17 with its point
  kDecayRate,              // not a number below one with its point
  kEpochForm,              // neither a year and day with its point nor a date and time
  kEpochLength,            // an epoch of another length than the field's `number` characters
};

struct EntryReason {
  EntryProblem problem = EntryProblem::kNone;
  int number = 0;  // the length or bound the problem names
  bool any() const { return problem != EntryProblem::kNone; }
};

// What one entry did.
struct EntryOutcome {
  // The entry was placed: the new copy. Otherwise the copy is unchanged.
  bool placed = false;
  SetCopy copy;
  // Noticed before placing (the epoch's length); the user presses a key first.
  EntryReason notice;
  // Why the entry was refused; the user presses a key.
  EntryReason refusal;
};

// Checks a non-empty entry no longer than the current value and places it into the copy,
// within the parameter's columns.
EntryOutcome ApplyEntry(Parameter parameter, std::string_view entry, const SetCopy& copy);

// A date and time typed as "MM/DD/YY HH:MM:SS.ssssss" ("-" may stand for "/") as the
// epoch's two-digit year and day of the year with its fraction ("92366.99998842"), or
// nothing when a part is out of its range.
std::optional<std::string> DateTimeToEpoch(std::string_view entry);

}  // namespace quarvo
