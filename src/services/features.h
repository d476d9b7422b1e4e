#pragma once

#include <functional>
#include <string>

#include "services/run_state.h"

namespace quarvo {

class ElementTable;
class FilesInUse;
class Screen;
struct CommandOptions;
struct Config;
struct RunState;
struct Selection;

// What AnalyseInputFile is asked for: the statistics alone (main menu item 1), or the
// selective output written besides (item 2, and the automated run).
enum class AnalysisMode { kStatistics, kWriteNewFile };

// The feature subsystems as the program reaches them: the main menu, the file utilities menu
// and the unattended runs call through this table, which the program's entry fills in. An
// entry left empty is a menu item that does nothing. The entries that read the input file
// return what they leave of the element count (SetsRead), which the caller takes.
struct Features {
  // Statistics or the selective output, as `mode` asks, on a working table of the capacity
  // of the run (CommandOptions::max_sets), as every entry that reads the input file.
  std::function<SetsRead(const CommandOptions&, const Config&, RunState&, const Selection&, FilesInUse&, ElementTable&,
                         Screen&, AnalysisMode mode)>
      analyse_input_file;
  // Before an unattended run writes anything: true when the selective output of the sets
  // loaded would be refused for its name, refused as that output refuses it.
  std::function<bool(const CommandOptions&, const Config&, RunState&, const Selection&, const FilesInUse&,
                     const ElementTable&, Screen&)>
      refuse_output_before_run;
  // Age analysis; `automated` logs every set's age without asking.
  std::function<SetsRead(const CommandOptions&, const Config&, RunState&, FilesInUse&, ElementTable&, Screen&,
                         bool automated)>
      analyse_ages;
  // The menu actions of "Verify CheckSums" and "Correct CheckSums Write New File" (the
  // latter strips plus signs first under /B).
  std::function<SetsRead(const CommandOptions&, const Config&, RunState&, FilesInUse&, ElementTable&, Screen&)>
      verify_checksums;
  std::function<SetsRead(const CommandOptions&, const Config&, RunState&, FilesInUse&, ElementTable&, Screen&)>
      correct_checksums;
  // AMSAT to NASA 2-Line conversion (file utilities item 9, and /C).
  std::function<void(const CommandOptions&, const Config&, RunState&, FilesInUse&, Screen&)> convert_amsat;
  // The file utilities menu (main-menu item 5); it reaches the file tools through `features`.
  std::function<void(const CommandOptions&, Config&, RunState&, const Selection&, FilesInUse&, ElementTable&, Screen&,
                     const Features& features)>
      file_utilities;
  // The general help pages ("?" in the main menu).
  std::function<void(const Config&, const RunState&, const Selection&, Screen&)> help;
  // The element selector and editor (file utilities item 6); its S key reaches
  // `features.sort_element_file`.
  std::function<SetsRead(const CommandOptions&, Config&, RunState&, FilesInUse&, Screen&, const Features& features)>
      edit_element_file;
  // The sort from the editor: sorts the input file; afterwards the input file name names the
  // file to load next. `starting_input` is the input name as the editor started with it;
  // `sorted_name` receives the name the sorted file was saved under.
  std::function<SetsRead(const CommandOptions&, Config&, RunState&, FilesInUse&, Screen&,
                         const std::string& starting_input, std::string& sorted_name)>
      sort_element_file;
  // --newest: keeps the newest set of each catalog number of the table, by the duplicate
  // check's rule; the log names the sets dropped.
  std::function<void(const Config&, RunState&, ElementTable&)> keep_newest;
  // The duplicate check (file utilities item 7): NODUPS.TLE, the screen and the log.
  std::function<SetsRead(const CommandOptions&, const Config&, RunState&, FilesInUse&, Screen&)> check_duplicates;
  // Select file creation (file utilities item 5) over the loaded table; returns the number
  // of satellites added.
  std::function<int(const Config&, RunState&, const Selection&, const FilesInUse&, ElementTable&, Screen&)>
      create_select_file;
  // The configuration editor (file utilities item 8): 0 sets when a new input name was
  // typed (row 5), whose sets are not loaded.
  std::function<SetsRead(const CommandOptions&, Config&, RunState&, const FilesInUse&, Screen&)> edit_config;
  // The file viewer (file utilities item V) on the named file; its "(" key reaches
  // `features.run_command_interpreter`.
  std::function<void(const Config&, RunState&, Screen&, const Features& features, const std::string& name)> view_file;
  // The operating system's interactive command interpreter, waited for.
  std::function<void(Screen&)> run_command_interpreter;
};

}  // namespace quarvo
