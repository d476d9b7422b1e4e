#pragma once

namespace quarvo {

class ElementTable;
class FilesInUse;
class Screen;
struct CommandOptions;
struct Config;
struct Features;
struct RunState;
struct Selection;

// The file utilities menu behind main-menu item 5: the user picks the input data file, the
// satellite select file, the log file and the output data file, and reaches the file tools
// (select file creation, the element editor, the duplicate check, the configuration editor,
// the AMSAT conversion and the file viewer) through `features`. Item 0, Esc or Enter on the
// last row return to the main menu, which redraws its own screen.
void FileUtilitiesMenu(const CommandOptions& options, Config& config, RunState& run, const Selection& selection,
                       FilesInUse& files, ElementTable& table, Screen& screen, const Features& features);

}  // namespace quarvo
