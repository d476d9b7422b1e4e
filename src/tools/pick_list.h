#pragma once

#include <string>
#include <vector>

#include "core/element_set.h"

namespace quarvo {

// The satellites picked for a new select file, in pick order. It holds at most as many as a
// select file may have lines (the capacity in force, 1000 without --max-sets), so the file
// written can always be counted again.
class PickList {
 public:
  explicit PickList(int capacity) : capacity_(capacity) {}

  struct Pick {
    std::string catalog;  // line 1 columns 3-7, exactly as they stand
    std::string name;     // the 40-character name field, trailing blanks included
  };

  // Adds the set; false (nothing added) when the list is full.
  bool Add(const ElementSet& set);
  bool full() const { return count() >= capacity_; }
  int capacity() const { return capacity_; }
  int count() const { return static_cast<int>(picks_.size()); }
  const std::vector<Pick>& picks() const { return picks_; }

  // The select file: one line a pick, catalog number, ":" and the name without trailing
  // blanks.
  std::vector<std::string> FileLines() const;
  // The log report of a written select file, its closing line included.
  std::vector<std::string> LogLines() const;

 private:
  std::vector<Pick> picks_;
  int capacity_;
};

}  // namespace quarvo
