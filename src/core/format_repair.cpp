#include "core/format_repair.h"

#include <string>
#include <vector>

#include "core/set_format.h"
#include "platform/file_system.h"
#include "screen/text.h"
#include "shell/app_state.h"
#include "shell/error_trap.h"
#include "shell/log_file.h"

namespace quarvo {

namespace {

// A file the repair writes line by line. When it is the input file itself, its lines are
// kept and replace the file only once they are complete, so that a failing write never
// leaves the user's file cut short.
class RepairOutput {
 public:
  RepairOutput(AppState& state, std::string_view name, std::string_view input)
      : state_(state), name_(name), replaces_input_(fs::IsSameFile(name, input)) {}

  bool IsOpen() const { return open_; }

  void Create() {
    open_ = true;
    if (!replaces_input_) Check(writer_.Create(name_));
  }

  void WriteLine(std::string_view line) {
    if (replaces_input_) {
      lines_.emplace_back(line);
    } else {
      Check(writer_.WriteLine(line));
    }
  }

  void Close() {
    if (!open_) return;
    open_ = false;
    Check(replaces_input_ ? fs::ReplaceFile(name_, "", lines_) : writer_.Close());
  }

 private:
  void Check(int error) { ErrorTrap(state_.errors, error); }

  AppState& state_;
  std::string name_;
  bool replaces_input_;
  bool open_ = false;
  fs::TextWriter writer_;
  std::vector<std::string> lines_;
};

// The four lines the repair looks at, oldest first.
struct Window {
  std::string l0, l1, l2, l3;
};

// Whether the window's lines are accounted for by a set at this position (iteration j,
// from 1), so that none of them is a stray line.
bool IsAccountedFor(const Window& w, int j) {
  if (Line1(w.l0) && Line2(w.l1)) return true;
  if (j == 1 && Line1(w.l2) && Line2(w.l0)) return true;
  if (j > 1 && Line1(w.l2) && Line2Start(w.l3)) return true;
  if (Line2(w.l0) && !w.l1.empty() && Line1Start(w.l2)) return true;
  if (Line2(w.l2) && Line1Start(w.l1)) return true;
  return false;
}

// The name of the satellite whose line 1 is `line1` from the lines of SATNAME.DAT (read
// once per repair): the first line whose columns 1-5 match line 1 columns 3-7 gives its
// columns 7-26, and the replacement goes to the log. `name` is left alone when none does.
void LookUpName(AppState& state, const std::vector<std::string>& names, std::string_view line1, std::string& name) {
  std::string catalog = Columns(line1, 3, 7);
  for (const std::string& entry : names) {
    if (Columns(entry, 1, 5) != catalog) continue;
    std::string found = Mid(entry, 7, 20);
    AppendLog(state, {"    Catalog # " + catalog + "'s name bad/missing - replaced with " + found});
    name = found;
    return;
  }
}

// The name line of a placed set, repaired: placeholders are looked up again, an empty line
// and a data line standing in the name's place get a placeholder and are looked up.
std::string RepairedName(AppState& state, std::string name, std::string_view line1,
                         const std::vector<std::string>* names) {
  auto look_up = [&] {
    if (names != nullptr) LookUpName(state, *names, line1, name);
  };
  if (Trim(name) == kNoSatName) look_up();
  if (Trim(name) == kBadSatName) look_up();
  if (name.empty()) {
    name = kNoSatName;
    look_up();
  }
  if (name.size() >= static_cast<std::size_t>(kLineWidth)) {
    name = kBadSatName;
    look_up();
  }
  return TrimRight(name);
}

}  // namespace

RepairResult RepairElementFile(AppState& state, std::string_view input) {
  RepairResult result;
  fs::TextReader reader;
  if (int error = reader.Open(input)) {
    ErrorTrap(state.errors, error);
    return result;
  }
  result.opened = true;

  RepairOutput fixed(state, kFixedFileName, input);
  RepairOutput failed(state, kFailedFileName, input);
  fixed.Create();
  auto write_stray = [&](std::string_view line) {
    if (!failed.IsOpen()) failed.Create();
    failed.WriteLine(line);
  };
  std::vector<std::string> names;  // the lines of SATNAME.DAT
  auto write_set = [&](const std::string& name, std::string_view line1, std::string_view line2) {
    fixed.WriteLine(RepairedName(state, name, line1, result.name_file_available ? &names : nullptr));
    fixed.WriteLine(ToUpper(line1));
    fixed.WriteLine(ToUpper(line2));
  };

  {
    fs::TextReader probe;
    state.errors.ClearFileFlags();
    result.name_file_available = probe.Open(kNameFileName) == fs::kOk;
    while (result.name_file_available && !probe.AtEnd()) names.push_back(probe.ReadLine());
    state.errors.ClearFileFlags();
  }

  std::vector<std::string> first;
  while (first.size() < 4 && !reader.AtEnd()) first.push_back(TrimRight(reader.ReadLine()));
  if (first.size() < 3) {
    // Too short to hold a set: every line is a stray line.
    for (const std::string& line : first) write_stray(line);
    if (!first.empty()) result.stray_groups = 1;
  } else {
    // A file that starts with the data lines of a set has no name line for that set, and
    // the window, which finds a set below its name, would pass over it.
    if (IsPlaceableSet(first[0], first[1])) write_set("", first[0], first[1]);
    // A file of three lines starts where a longer one ends: the last line stands twice.
    bool end_of_input = first.size() == 3;
    if (end_of_input) first.push_back(first[2]);
    Window w{first[0], first[1], first[2], first[3]};
    for (int j = 1;; ++j) {
      w.l3 = TrimRight(w.l3);
      if (!IsAccountedFor(w, j)) {
        ++result.stray_groups;
        if (j == 1) {
          write_stray(w.l0);
          if (!Line1(w.l1) && !Line2(w.l3)) write_stray(w.l1);
        } else {
          write_stray(w.l1);
        }
      }
      if (IsPlaceableSet(w.l1, w.l2)) write_set(w.l0, w.l1, w.l2);
      if (end_of_input) break;
      w.l0 = std::move(w.l1);
      w.l1 = std::move(w.l2);
      w.l2 = w.l3;
      if (reader.AtEnd()) {
        end_of_input = true;
      } else {
        w.l3 = reader.ReadLine();
      }
    }
    if (result.stray_groups > 0) {
      if (!Line1(w.l1) && w.l1 != w.l2) write_stray(w.l2);
      if (w.l2 != w.l3) write_stray(w.l3);
    }
  }
  fixed.Close();
  failed.Close();
  return result;
}

}  // namespace quarvo
