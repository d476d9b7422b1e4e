#include "program/command_line.h"

#include "core/utc_offset.h"
#include "program/ending_screens.h"
#include "screen/program_exit.h"
#include "screen/screen.h"
#include "shell/app_state.h"
#include "shell/config.h"
#include "shell/load_input.h"
#include "shell/product.h"
#include "text/number_format.h"
#include "text/text.h"

namespace quarvo {

std::vector<std::string> SplitCommandLine(std::string_view tail, int max_words) {
  std::vector<std::string> words;
  bool open = false;
  for (char c : tail) {
    if (c == ' ' || c == '\t') {
      open = false;
      continue;
    }
    if (!open) {
      if (static_cast<int>(words.size()) >= max_words) break;
      words.emplace_back();
      open = true;
    }
    words.back() += c;
  }
  return words;
}

void RefuseSwitch(Screen& screen, const std::string& reason) {
  screen.SetColors(7, 0);
  screen.ClearScreen();
  screen.WriteLine(reason);
  throw ProgramExit{1, reason};
}

namespace {

// /A or /N: the format, marked as chosen on the command line until it is settled.
void ChooseOutputFormat(AppState& state, OutputFormat format) {
  state.output_format = format;
  state.output_format_chosen = true;
}

}  // namespace

void ApplySwitch(AppState& state, Screen& screen, std::string_view word) {
  if (word.size() < 2 || (word[0] != '/' && word[0] != '-')) return;
  if (word == "--HELP") ShowUsage(screen);
  if (word == "--VERSION") {
    screen.SetColors(7, 0);
    screen.ClearScreen();
    screen.WriteLine(kProductTitle);
    throw ProgramExit{0, ""};
  }
  if (word == "--QUIET") {
    state.quiet = true;
    return;
  }
  std::string rest(word.substr(2));
  switch (word[1]) {
    case 'I': state.input_file = rest; break;
    case 'O': state.output_file = rest; break;
    case 'L': state.log_file = rest; break;
    case 'S':
      state.select_file = rest;
      screen.WriteAt(11, 28, "LOADING SELECT FILE");
      CountSelectFile(state);
      screen.WriteAt(11, 28, Blanks(19));
      break;
    case 'A': ChooseOutputFormat(state, OutputFormat::kAmsat); break;
    case 'N': ChooseOutputFormat(state, OutputFormat::kNasa); break;
    case 'B': state.strip_plus = true; break;
    case 'C': state.auto_conversion = true; break;
    case 'E': {
      state.epoch_day_run = true;
      const double offset = ParseNumber(rest);
      if (!IsUtcOffset(offset)) RefuseSwitch(screen, "Quarvo: the UTC offset of /E must lie between -24 and +24 hours");
      state.utc_offset = static_cast<float>(offset);
      break;
    }
    case 'F': state.epoch_day_extension = false; break;
    case 'H':
    case '?': ShowUsage(screen);
    case 'M':
      SetMonochrome(state);
      state.monochrome = true;
      break;
    case 'P': state.automated_mode = true; break;
    case 'Q': state.quiet = true; break;
    case 'V': state.verify_correct = true; break;
    case 'X':
      state.config_bypass = true;
      state.config_read = true;
      break;
    case 'Z': state.plus_value = 2; break;
    default: break;
  }
}

void SettleOutputFormat(AppState& state) {
  if (!state.output_format_chosen) state.output_format = OutputFormat::kNasa;
  state.output_format_chosen = false;
}

}  // namespace quarvo
