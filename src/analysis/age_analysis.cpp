/*
 * Runs the age analysis from reading the input to writing the log. The sets go into a working
 * table, which is then passed over twice: CountAges fills the classes on the display, and LogAges
 * writes a line for each set. Both passes use the same reference moment, so a set's class and its
 * logged age agree. A missing input name, an unreadable input or, interactively, a key other than
 * W ends the run before the second pass.
 */
#include "analysis/age_analysis.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/age_passes.h"
#include "analysis/age_screen.h"
#include "analysis/analysis_input.h"
#include "analysis/analysis_screen.h"
#include "core/age_rule.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "screen/key_names.h"
#include "screen/key_table.h"
#include "screen/labelled_text.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/progress_mark.h"
#include "screen/screen.h"
#include "services/config.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// Once the ages are shown, W writes each set's age to the log; any other key goes on.
enum class AgeKey { kOther, kWriteAges };
constexpr KeyBinding<AgeKey> kAgeKeys[] = {
    {"W",
     AgeKey::kWriteAges,
     {22, 12, "To Write the age of all Satellites to the LogFile Press (W)", ColorRole::kMenu}},
};
constexpr layout::Position kAnyOtherKey{layout::kMessageRow, 28};

// The per-set ages in the log, with a heading naming the file and the offset.
void LogAges(const Config& config, RunState& run, Screen& screen, const ElementTable& table, int sets_read,
             const UtcEpoch& reference, ProgressMark& mark) {
  std::vector<std::string> lines{
      "                               EPOCH DAY AGE ANALYSIS",
      HyphenLine(),
      "    Input File: " + config.input_file +
          "                     Offset:" + FormatUsing("+###.##", config.utc_offset) + " hours to UTC",
      HyphenLine(),
      "         Number of Elements in Input File:" + PlainNumber(sets_read),
      HyphenLine(),
  };
  AppendLog(config, run, lines);
  // A line for every set: a catalogue's lines go to the log a piece of a mebibyte at a time.
  const AgeLineProgress progress = [&](char mark_now) {
    screen.WriteAt(kWritingFile.row, kWritingFile.col,
                   "       Writing File " + std::string("  ") + mark_now + Blanks(12), config.colors.menu);
  };
  // AgeLinePieces keeps references to all four arguments, so they must outlive it. That is why the
  // callback is a named AgeLineProgress: a lambda passed directly would become a temporary that is
  // gone after this statement.
  AgeLinePieces ages(table, reference, mark, progress);
  constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
  std::string text;
  // The returned view points into `text` and holds only until the next call, which refills it.
  // Once every set has its line, Append adds nothing and the cleared text gives an empty piece, so
  // its result is not needed.
  AppendLogPieces(config, run, [&]() -> std::string_view {
    text.clear();
    ages.Append(text, kPieceBytes);
    return text;
  });
  AppendLog(config, run, {SeparatorLine()});
  screen.SetColors(config.colors.main);
}

}  // namespace

SetsRead AnalyseAges(const Config& config, RunState& run, FilesInUse& files, ElementTable& loaded, Screen& screen,
                     bool automated, int capacity) {
  // Taken once, before the reading, so that a long load or a wait for a key does not shift the
  // ages.
  const UtcEpoch reference = ReferenceEpoch(screen.clock().Now(), config.utc_offset);
  ElementTable table(capacity);
  AnalysisInput input;
  if (!config.input_file.empty())
    input = LoadAnalysisInput(config, run, files, loaded, screen, table, " Read into Array for Age Analysis");

  DrawAgeScreen(screen, config);
  if (config.input_file.empty()) {
    FailJob(run, "/I", "no elements loaded");
    ShowNoElementsLoaded(screen, config.colors);
    if (!automated) screen.WaitKey();
    // No value means that no file was named; a named file without sets returns 0 instead.
    return std::nullopt;
  }
  const int sets_read = input.result.sets;
  ShowProblems(screen, config.colors, kAgeProblemRow, input.problems);
  // Problems alone do not stop the analysis: they stay on the display while the sets that were
  // read are counted.
  if (!input.readable()) {
    if (!automated) HitAnyKeyToContinue(screen, config.colors);
    return sets_read;
  }

  ProgressMark mark;
  CountAges(table, reference, mark, [&](const AgeCounts& counts, int counted, char progress) {
    ShowAgeCounts(screen, config.colors, counts, counted, progress);
  });

  if (!automated) {
    DrawKeyLabels<AgeKey>(screen, config.colors, kAgeKeys);
    const std::string key = PauseForKey(screen, {.text = kAnyOtherKeyToContinue,
                                                 .at = kAnyOtherKey,
                                                 .colors = BorderOnMenu(config.colors),
                                                 .wait = KeyWait::kKeyOnly,
                                                 .after = config.colors.main});
    // Keys without a binding come back as kOther; an automated run skips this question and always
    // writes the log.
    if (CommandFor<AgeKey>(kAgeKeys, KeyName(key), AgeKey::kOther) != AgeKey::kWriteAges) return sets_read;
  }
  LogAges(config, run, screen, table, sets_read, reference, mark);
  return sets_read;
}

}  // namespace quarvo
