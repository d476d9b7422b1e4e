/*
 * Copies picked sets into a capped list and renders it, in pick order, as select file lines or a
 * log report.
 */
#include "tools/pick_list.h"

#include "core/select_file.h"
#include "services/log_file.h"
#include "text/text.h"

namespace quarvo {

bool PickList::Add(const ElementSet& set) {
  if (full()) return false;
  // Duplicates are not checked, and a later rename in the table leaves this copy unchanged.
  picks_.push_back(Pick{set.CatalogNumber(), FitWidth(set.name, kNameWidth)});
  return true;
}

std::vector<std::string> PickList::FileLines() const {
  std::vector<std::string> lines;
  lines.reserve(picks_.size());
  for (const auto& pick : picks_) lines.push_back(SelectFileLine(pick.catalog, pick.name));
  return lines;
}

std::vector<std::string> PickList::LogLines() const {
  // Heading and separator come out even with no picks.
  std::vector<std::string> lines = {"    The following Satellites were written to Select File"};
  for (const auto& pick : picks_) lines.push_back(Blanks(10) + pick.catalog + ":" + pick.name);
  lines.push_back(SeparatorLine());
  return lines;
}

}  // namespace quarvo
