/*
 * Repeats listing, question and answer until the user gives a file name or nothing. Each round
 * settles the error flags from the listing before it asks, and a wildcard answer starts another
 * round with the new mask.
 */
#include "tools/file_name_prompt.h"

#include "core/error_flags.h"
#include "screen/box.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "services/error_trap.h"
#include "services/list_files.h"
#include "text/text.h"

namespace quarvo {

namespace {

constexpr layout::Position kQuestion{layout::kPromptRow, 3};

}  // namespace

bool IsListingMask(std::string_view answer) { return answer.find_first_of("?*") != std::string_view::npos; }

std::optional<std::string> AskFileName(const ColorScheme& colors, ErrorFlags& errors, Screen& screen,
                                       const FileNamePrompt& prompt, const std::function<void()>& redraw_frame) {
  for (;;) {
    screen.SetColors(colors.main);
    ClearArea(screen, layout::kWorkArea);
    screen.SetScrollArea(layout::kWorkRows.first, prompt.listing_bottom);
    const int listing = ListFiles(screen, prompt.mask);
    screen.ResetScrollArea();
    if (listing != 0 && prompt.unmatched_clears_flag) {
      errors.file_not_found = false;
    } else {
      ErrorTrap(errors, listing);
    }

    screen.SetColors(colors.menu);
    ClearArea(screen, layout::kMessageArea);
    ClearArea(screen, layout::kPromptArea);
    screen.MoveCursor(kQuestion.row, kQuestion.col);
    const std::string answer = ToUpper(screen.AskField(prompt.question));
    screen.SetColors(colors.main);
    // A plain answer is expected to leave the cursor just below the question; any other row means
    // more was written. An empty callback is skipped, since calling it would throw.
    if (screen.CursorRow() != kQuestion.row + 1 && redraw_frame) redraw_frame();

    if (answer.empty()) return std::nullopt;
    if (!IsListingMask(answer)) return answer;
    // The prompt is const but its mask is a reference, so this changes the caller's own string.
    prompt.mask = answer;
  }
}

}  // namespace quarvo
