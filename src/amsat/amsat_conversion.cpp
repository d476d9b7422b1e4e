#include "amsat/amsat_conversion.h"

#include <optional>

#include "core/checksum.h"
#include "core/element_file_writer.h"
#include "core/set_format.h"
#include "screen/progress_mark.h"
#include "text/number_format.h"

namespace quarvo {

namespace {

// The set's check digits computed with the value of "+" in force.
void PutCheckDigits(ElementSet& set, int plus_value) {
  for (SetLine* line : {&set.line1, &set.line2}) {
    PutCheckDigit(*line, ComputeCheckDigit(*line, plus_value));
  }
}

}  // namespace

Conversion ConvertAmsatSets(AmsatSetReader& reader, int plus_value, const ConversionProgress& progress) {
  Conversion conversion;
  // Room for the text of as many sets as the set table holds without --max-sets, each at
  // its longest; the text of more sets grows as it must.
  conversion.output.reserve(static_cast<std::size_t>(kTableCapacity) * (kNameWidth + 2 * kLineWidth + 6));
  const auto notice = [&](std::string_view text) {
    if (progress.notice) progress.notice(text);
  };
  ProgressMark mark;
  // A converted set is told every few sets and the last one at the end (DrawnDuringRun).
  // The notices between sets have rows of their own, so drawing a set later leaves the same
  // screen.
  std::optional<ElementSet> untold;  // the last set converted, as read, when not told yet
  char untold_mark = ' ';
  bool last_failed = false;  // the set read last was not converted
  for (;;) {
    AmsatRead read = reader.Next();
    // The lines of a set that ended early, up to its empty line, are part of what is left
    // out of it.
    if (last_failed) {
      conversion.not_converted.back().insert(conversion.not_converted.back().end(), read.passed_over.begin(),
                                             read.passed_over.end());
    }
    last_failed = read.outcome != AmsatOutcome::kEnd && read.outcome != AmsatOutcome::kSet;
    if (last_failed) conversion.not_converted.emplace_back(read.lines.begin(), read.lines.end());
    switch (read.outcome) {
      case AmsatOutcome::kEnd:
        if (untold && progress.set) progress.set(*untold, conversion.converted, untold_mark);
        return conversion;
      case AmsatOutcome::kMissingKey:
        ++conversion.errors;
        conversion.notes.push_back("     line" + PlainNumber(read.line_number) + "does not carry " +
                                   std::string(read.key) + " -- " + std::string(read.name) + " not converted");
        break;
      case AmsatOutcome::kBadEpoch:
        notice("bad format Epoch day  " + std::string(read.name));
        conversion.notes.push_back("     bad format Epoch day -- " + std::string(read.name) + " not converted");
        break;
      case AmsatOutcome::kBadValue:
        ++conversion.errors;
        conversion.notes.push_back("     line" + PlainNumber(read.line_number) + std::string(read.field) + " " +
                                   std::string(read.value) + " " + read.fault + " -- " + std::string(read.name) +
                                   " not converted");
        break;
      case AmsatOutcome::kEndsInsideSet: {
        ++conversion.errors;
        const std::string note =
            "Input File ends at line" + PlainNumber(read.line_number) + "inside the set of " + std::string(read.name);
        notice(note);
        conversion.notes.push_back("     " + note + " -- not converted");
        break;
      }
      case AmsatOutcome::kSet: {
        const char set_mark = mark.Next();
        ++conversion.converted;
        if (DrawnDuringRun(conversion.converted)) {
          if (progress.set) progress.set(read.set, conversion.converted, set_mark);
          untold.reset();
        } else {
          untold = read.set;
          untold_mark = set_mark;
        }
        PutCheckDigits(read.set, plus_value);
        // Every value was checked as it was put; a set that still is no two-line set (a
        // value that left a column of its field as no number) is never written as one.
        if (const std::optional<FormatFault> fault = CheckSetFormat(read.set.line1, read.set.line2)) {
          --conversion.converted;
          ++conversion.errors;
          conversion.notes.push_back("     " + fault->Text() + " -- " + std::string(read.name) + " not converted");
          conversion.not_converted.emplace_back(read.lines.begin(), read.lines.end());
          last_failed = true;
          break;
        }
        AppendNasaText(conversion.output, read.set);
        break;
      }
    }
  }
}

}  // namespace quarvo
