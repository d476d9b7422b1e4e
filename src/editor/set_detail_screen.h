#pragma once

namespace quarvo {

struct EditorState;

// How the detail screen was left: Esc back to the selector, or Q out of the editor.
enum class DetailExit { kSelector, kLeaveEditor };

// The set under the selector's cursor in full, with the values derived from it; the user
// steps through the sets, marks, edits and prints them here.
DetailExit SetDetailScreen(EditorState& editor);

// The printer failure: "Check Your Printer - Press Any Key to Contiune" at row 7, column 19,
// and a key.
void ShowPrinterFailure(EditorState& editor);

// A paper page with sets on it is finished (F, and on leaving the table), so that the next
// print starts a page of its own; a printer that fails is shown.
void FinishPrintedPage(EditorState& editor);

}  // namespace quarvo
