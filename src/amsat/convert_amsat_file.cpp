#include "amsat/convert_amsat_file.h"

#include <optional>
#include <string>
#include <vector>

#include "amsat/amsat_conversion.h"
#include "amsat/amsat_reader.h"
#include "amsat/conversion_screen.h"
#include "core/element_file_writer.h"
#include "core/element_set.h"
#include "core/files_in_use.h"
#include "files/file_system.h"
#include "screen/box.h"
#include "screen/screen.h"
#include "services/command_options.h"
#include "services/config.h"
#include "services/left_out.h"
#include "services/list_files.h"
#include "services/log_file.h"
#include "services/run_state.h"
#include "services/write_failure.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

namespace {

namespace cs = conversion_screen;

// The AMSAT file: the input data file under /C, otherwise the user's pick from a listing of
// all files ("" when the answer is empty).
std::string ChooseAmsatFile(const CommandOptions& options, const Config& config, Screen& screen) {
  if (options.auto_conversion) return config.input_file;
  screen.SetScrollArea(cs::kListTop, cs::kListBottom);
  ListFiles(screen, "*.*");
  screen.ResetScrollArea();
  screen.WriteAt(cs::kPromptRow, cs::kPromptCol, "Enter the name of the Input file to process");
  std::string answer = ToUpper(screen.AskField(""));
  // A "Redo from start" wrote over the lower box: it is drawn again.
  if (screen.CursorRow() != cs::kPromptRow + 1) cs::DrawFrame(config, screen);
  return answer;
}

void ClearWorkRows(Screen& screen) { ClearArea(screen, cs::kWorkArea); }

// The conversion could not be done: the screen and the log say so (`text`), and the file
// and the plain reason are the reason for the exit status.
void Fail(const Config& config, RunState& run, Screen& screen, const std::string& text, std::string_view file,
          std::string_view reason) {
  cs::ShowNotice(config, screen, text);
  AppendLog(config, run, {"    FAILED to CONVERT (" + text + ")", SeparatorLine()});
  FailJob(run, file, reason);
}

// Interactively the user reads the end screen before going back; /C goes on at once.
void PauseUnlessAutomated(const CommandOptions& options, const Config& config, Screen& screen) {
  if (!options.auto_conversion) cs::PauseAtEnd(config, screen);
}

void LogReport(const Config& config, RunState& run, const Conversion& conversion) {
  std::vector<std::string> lines{"    " + PlainNumber(conversion.converted) +
                                 " Sats Converted from AMSAT format to 2-Line Format."};
  if (conversion.errors > 0) {
    lines.push_back(HyphenLine());
    lines.push_back("     " + PlainNumber(conversion.errors) + " Error(s) in the Input File Detected.");
    lines.emplace_back("             All element sets in the input file may not have been converted.");
  }
  lines.insert(lines.end(), conversion.notes.begin(), conversion.notes.end());
  lines.push_back(SeparatorLine());
  AppendLog(config, run, lines);
}

}  // namespace

void ConvertAmsatFile(const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                      Screen& screen) {
  cs::DrawFrame(config, screen);
  const std::string amsat_file = ChooseAmsatFile(options, config, screen);
  if (amsat_file.empty()) return;

  ClearWorkRows(screen);
  cs::ShowAmsatFile(config, screen, amsat_file);

  // The sets are read from the file's text as it stands in memory.
  fs::TextReader file;
  // The output never takes the place of a file in use: the AMSAT file being converted (the
  // input under /C), this run's log, the configuration or the select file.
  const std::optional<FileUse> output_use =
      files.Conflict(config.output_file, FilePurpose::kNewFile, {{FileUse::kInput, amsat_file}});
  if (int error = file.Open(amsat_file)) {
    Fail(config, run, screen, "AMSAT file " + amsat_file + ": " + fs::ErrorMessage(error), amsat_file,
         ErrorReason(error));
  } else if (output_use) {
    Fail(config, run, screen, "output file " + config.output_file + " is " + std::string(FileUseText(*output_use)),
         config.output_file, InUseReason(*output_use));
  } else {
    AmsatSetReader reader(file);
    const Conversion conversion =
        ConvertAmsatSets(reader, options.plus_value,
                         {.set =
                              [&](const ElementSet& set, int converted, char mark) {
                                cs::ShowSet(config, screen, set);
                                cs::ShowWriting(config, screen, mark);
                                cs::ShowProcessed(config, screen, converted);
                              },
                          .notice = [&](std::string_view notice) { cs::ShowNotice(config, screen, notice); }});
    if (!options.auto_conversion && conversion.errors > 0) cs::ShowPossibleErrors(config, screen);
    if (conversion.converted == 0) {
      // Nothing to write: an older output file stays as it was.
      LogReport(config, run, conversion);
      Fail(config, run, screen, "no element set converted from AMSAT file " + amsat_file, amsat_file,
           "no element set converted");
    } else if (int write_error = WriteElementText(config.output_file, conversion.output)) {
      Fail(config, run, screen, "output file " + config.output_file + ": " + fs::ErrorMessage(write_error),
           config.output_file, WriteFailureReason(write_error, false));
    } else {
      LogReport(config, run, conversion);
      // The sets not converted, which the report names, go to FAILED.TXT as they were read:
      // the run did its job, but left them out.
      std::vector<LeftOut> left_out;
      for (const std::vector<std::string>& lines : conversion.not_converted)
        left_out.push_back(LeftOut{lines, "", true});
      if (!left_out.empty()) LeaveOut(config, run, files, amsat_file, left_out);
    }
  }
  PauseUnlessAutomated(options, config, screen);
}

}  // namespace quarvo
