#pragma once

namespace quarvo {

class ElementTable;
struct Config;
struct RunState;

// --newest: keeps in `table` only the newest set of each catalog number, by the duplicate
// check's rule (the latest epoch; of equal epochs the first), each at the place of the first
// set of its number. The log says how many sets were dropped and names each.
void KeepNewestSets(const Config& config, RunState& run, ElementTable& table);

}  // namespace quarvo
