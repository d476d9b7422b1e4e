#include "analysis/age_analysis.h"

#include <string>
#include <vector>

#include "analysis/age_screen.h"
#include "analysis/analysis_input.h"
#include "analysis/analysis_screen.h"
#include "core/age_rule.h"
#include "core/element_set.h"
#include "screen/layout.h"
#include "screen/pause.h"
#include "screen/progress_mark.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/log_file.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

// The per-set ages in the log, with a heading naming the file and the offset.
void LogAges(AppState& state, Screen& screen, const ElementTable& table, int sets_read, const UtcEpoch& reference,
             ProgressMark& mark) {
  std::vector<std::string> lines{
      "                               EPOCH DAY AGE ANALYSIS",
      HyphenLine(),
      "    Input File: " + state.config.input_file +
          "                     Offset:" + FormatUsing("+###.##", state.config.utc_offset) + " hours to UTC",
      HyphenLine(),
      "         Number of Elements in Input File:" + PlainNumber(sets_read),
      HyphenLine(),
  };
  lines.reserve(lines.size() + table.sets().size() + 1);
  // The progress line is drawn every few sets and after the last.
  auto show_progress = [&](char progress) {
    screen.WriteAt(24, 27, "       Writing File " + std::string("  ") + progress + Blanks(12),
                   state.config.colors.menu);
  };
  int written = 0;
  char last_mark = ' ';
  for (const ElementSet& set : table.sets()) {
    const float age = static_cast<float>(SetAge(set.line1, reference));
    lines.push_back("         " + set.CatalogNumber() + ":" + Left(set.name, 12) + FormatUsing("#####.###", age) +
                    " days old");
    last_mark = mark.Next();
    if (DrawnDuringRun(++written)) show_progress(last_mark);
  }
  if (DrawnAfterRun(written)) show_progress(last_mark);
  lines.push_back(SeparatorLine());
  AppendLog(state, lines);
  screen.SetColors(state.config.colors.main);
}

}  // namespace

SetsRead AnalyseAges(AppState& state, Screen& screen, bool automated, int capacity) {
  const UtcEpoch reference = ReferenceEpoch(screen.clock().Now(), state.config.utc_offset);
  ElementTable table(capacity);
  AnalysisInput input;
  if (!state.config.input_file.empty())
    input = LoadAnalysisInput(state, screen, table, " Read into Array for Age Analysis");

  DrawAgeScreen(screen, state);
  if (state.config.input_file.empty()) {
    FailJob(state, "/I", "no elements loaded");
    ShowNoElementsLoaded(screen, state);
    if (!automated) screen.WaitKey();
    return std::nullopt;
  }
  const int sets_read = input.result.sets;
  ShowProblems(screen, state, 20, input.problems);
  if (!input.readable()) {
    if (!automated) HitAnyKeyToContinue(screen, state);
    return sets_read;
  }

  ProgressMark mark;
  AgeCounts counts{};
  int processed = 0;
  // The counts are drawn every few sets and after the last (DrawnDuringRun).
  char last_mark = ' ';
  for (const ElementSet& set : table.sets()) {
    ++counts[AgeClass(SetAge(set.line1, reference)) - 1];
    last_mark = mark.Next();
    if (DrawnDuringRun(++processed)) ShowAgeCounts(screen, state, counts, processed, last_mark);
  }
  if (DrawnAfterRun(processed)) ShowAgeCounts(screen, state, counts, processed, last_mark);

  if (!automated) {
    screen.WriteAt(22, 12, "To Write the age of all Satellites to the LogFile Press (W)", state.config.colors.menu);
    const std::string key = PauseForKey(screen, {.text = kAnyOtherKeyToContinue,
                                                 .at = {layout::kMessageRow, 28},
                                                 .colors = BorderOnMenu(state),
                                                 .wait = PauseWait::kKeyOnly,
                                                 .after = state.config.colors.main});
    if (ToUpper(key) != "W") return sets_read;
  }
  LogAges(state, screen, table, sets_read, reference, mark);
  return sets_read;
}

}  // namespace quarvo
