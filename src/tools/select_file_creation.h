#pragma once

namespace quarvo {

class ElementTable;
class FilesInUse;
struct Config;
struct RunState;
struct Selection;
class Screen;

// File utilities item "5. Create Satellite Select File": steps through the sets of the
// loaded table (`table`) one at a time; A picks the set shown, G picks it and every
// following one and saves, E renames the set in the table (in memory only), N/P/Home/End
// move, S saves the picks to the select file (config.select_file) and lists them in
// the log, Q or Esc leave without saving. Each pick raises run.select_count. At most
// 1000 picks fit a select file; more are refused with a message. The file is written
// completely before it replaces an older one and never over the input data file; a failed
// save is reported on the screen and in the log. Returns the number of picks, also when
// nothing was saved.
int CreateSelectFile(const Config& config, RunState& run, const Selection& selection, const FilesInUse& files,
                     ElementTable& table, Screen& screen);

}  // namespace quarvo
