#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarvo {

struct ColorScheme;
struct ErrorFlags;
class Screen;

// The file-name prompt of the file utilities: the files that match the listing mask fill
// the work area, the question stands on row 18. An answer holding "?" or "*" becomes the
// mask and the question is asked again over the narrowed listing; an empty answer gives
// nothing; any other answer, in capital letters, is the file name.
struct FileNamePrompt {
  std::string_view question;
  std::string& mask;        // the item's listing mask, kept for the rest of the visit
  int listing_bottom = 15;  // the last row of the listing
  // Whether a listing that matches nothing clears the file-not-found flag instead of
  // setting it.
  bool unmatched_clears_flag = false;
};

// `redraw_frame` draws the frame around the prompt again after a "Redo from start" (an
// answer of more than one field) has written below the prompt row.
// The listing's file errors are trapped into `errors`.
std::optional<std::string> AskFileName(const ColorScheme& colors, ErrorFlags& errors, Screen& screen,
                                       const FileNamePrompt& prompt, const std::function<void()>& redraw_frame);

// Whether a typed answer is a listing mask rather than a file name.
bool IsListingMask(std::string_view answer);

}  // namespace quarvo
