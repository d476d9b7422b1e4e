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
#include "screen/key_names.h"
#include "screen/labelled_text.h"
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

constexpr LabelledText kWritePrompt[] = {
    {22, 12, "To Write the age of all Satellites to the LogFile Press (W)", ColorRole::kMenu},
};
constexpr layout::Position kAnyOtherKey{layout::kMessageRow, 28};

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
  std::vector<std::string> ages = SetAgeLines(table, reference, mark, [&](char progress) {
    screen.WriteAt(kWritingFile.row, kWritingFile.col,
                   "       Writing File " + std::string("  ") + progress + Blanks(12), state.config.colors.menu);
  });
  lines.reserve(lines.size() + ages.size() + 1);
  std::move(ages.begin(), ages.end(), std::back_inserter(lines));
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
  ShowProblems(screen, state, kAgeProblemRow, input.problems);
  if (!input.readable()) {
    if (!automated) HitAnyKeyToContinue(screen, state);
    return sets_read;
  }

  ProgressMark mark;
  CountAges(table, reference, mark, [&](const AgeCounts& counts, int counted, char progress) {
    ShowAgeCounts(screen, state, counts, counted, progress);
  });

  if (!automated) {
    DrawTexts(screen, state.config.colors, kWritePrompt);
    const std::string key = PauseForKey(screen, {.text = kAnyOtherKeyToContinue,
                                                 .at = kAnyOtherKey,
                                                 .colors = BorderOnMenu(state),
                                                 .wait = KeyWait::kKeyOnly,
                                                 .after = state.config.colors.main});
    if (KeyName(key) != "W") return sets_read;
  }
  LogAges(state, screen, table, sets_read, reference, mark);
  return sets_read;
}

}  // namespace quarvo
