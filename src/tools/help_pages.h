#pragma once

#include <string>
#include <vector>

namespace quarvo {

// One page of a help topic: the lines shown from row 7, below the page's empty first line.
// A page that has a further page ends with "-more-" at row 15.
struct HelpPage {
  std::vector<std::string> lines;
  bool more = false;
};

// A topic of the general help: the key that opens it, its line on the topic menu, its pages.
struct HelpTopic {
  char key = ' ';
  std::string menu_line;
  std::vector<HelpPage> pages;
};

// The line that ends a page with a further page: 56 blanks and "-more-".
inline const std::string kHelpMoreLine = std::string(56, ' ') + "-more-";

// The nine topics in the order of the topic menu (keys 1 to 7, 9 and 0).
const std::vector<HelpTopic>& HelpTopics();

// The topic opened by `key`, or nullptr.
const HelpTopic* FindHelpTopic(char key);

}  // namespace quarvo
