#pragma once

#include <string>

#include "core/element_set.h"
#include "editor/derived_values.h"
#include "editor/set_fields.h"

namespace quarvo {

class Printer;

// One set as it is printed: the table entry (its fields and derived values), the working
// copy the detail screen shows, its number in the table, and the page header's texts.
struct PrintedSet {
  const ElementSet& entry;
  const SetCopy& working;
  int number = 0;
  std::string input_file;
  std::string today;  // MM-DD-YYYY
  ReferenceTexts reference;
};

// The printed pages of the element editor: three sets to a paper page under a header line,
// each page ended by filler lines, its page line ("Page - 1") and a form feed. The count of
// sets on the page and the page number live from loading the table until the editor is left.
class PaperPages {
 public:
  explicit PaperPages(Printer& printer) : printer_(printer) {}

  // Prints one set, ending the full page first when it is the fourth. False when the
  // printer could not be reached: the set is not printed and the next print starts a page.
  bool PrintElementSet(const PrintedSet& set);
  // Ends a page that holds sets (fillers, page line, form feed); nothing on an empty page.
  // False when the page could not be printed.
  bool FinishPaperPage();

  int sets_on_page() const { return sets_on_page_; }
  int page() const { return page_; }
  // A new table: page 1, nothing on it.
  void Reset() {
    sets_on_page_ = 0;
    page_ = 1;
  }

 private:
  // Two empty lines, the page line and the form feed; the next page is numbered on.
  bool EndPage(int filler_lines);

  Printer& printer_;
  int sets_on_page_ = 0;
  int page_ = 1;
};

// The text of one printed set from its first empty line (CR LF line ends); `third` leaves out
// the closing empty line and dash line of the last set on a page.
std::string PrintedSetText(const PrintedSet& set, bool third);

}  // namespace quarvo
