#pragma once

namespace quarvo {

struct EditorSession;

// How the detail screen was left: Esc back to the selector, or Q out of the editor.
enum class DetailExit { kSelector, kLeaveEditor };

// The set under the selector's cursor in full, with the values derived from it; the user
// steps through the sets, marks, edits and prints them here.
DetailExit SetDetailScreen(EditorSession& session);

// The printer failure: "Check Your Printer - Press Any Key to Contiune" at row 7, column 19,
// and a key.
void ShowPrinterFailure(EditorSession& session);

}  // namespace quarvo
