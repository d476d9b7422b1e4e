#include "core/format_repair.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/element_file_writer.h"
#include "core/element_set.h"
#include "core/satellite_names.h"
#include "core/set_format.h"
#include "files/file_system.h"
#include "text/text.h"

namespace quarvo {

namespace {

// A file the repair writes. Its text is kept and replaces the file only once it is
// complete, so that a failing write never leaves the user's file (an older FIXED.TLE or
// FAILED.TXT) cut short; FIXED.TLE goes through the element-file writer. The first error of
// either file goes to `result`.
class RepairOutput {
 public:
  enum class Content { kElementSets, kLines };
  RepairOutput(std::string_view name, Content content, RepairResult& result)
      : name_(name), content_(content), result_(result) {}

  bool IsOpen() const { return open_; }

  void Create() { open_ = true; }

  void WriteLine(std::string_view line) { text_.append(line).append("\r\n"); }
  // The line with its small letters made capitals.
  void WriteCapitals(std::string_view line) {
    const std::size_t at = text_.size();
    WriteLine(line);
    char* const written = text_.data() + at;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = written[i];
      written[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }

  void Close() {
    if (!open_) return;
    open_ = false;
    const int error =
        content_ == Content::kElementSets ? WriteElementText(name_, text_) : fs::ReplaceFileText(name_, "", text_);
    if (error == 0 || result_.write_error != 0) return;
    result_.write_error = error;
    result_.unwritten_file = name_;
  }

 private:
  std::string name_;
  Content content_;
  RepairResult& result_;
  bool open_ = false;
  std::string text_;
};

// One input line in the window, trailing blanks removed (a view into the file's content,
// which the reader holds to the end of the repair), and whether a set in FIXED.TLE holds it.
struct Slot {
  std::string_view text;
  bool placed = false;
};

// A line without its trailing blanks.
std::string_view WithoutTrailingBlanks(std::string_view line) {
  const std::size_t end = line.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : line.substr(0, end + 1);
}

// The name line of a placed set, repaired: placeholders are looked up again, an empty line
// and a data line standing in the name's place get a placeholder and are looked up. A name
// taken from the name file is logged.
std::string RepairedName(std::string name, std::string_view line1, const SatelliteNames& names,
                         std::vector<std::string>& log) {
  auto look_up = [&] {
    const std::string catalog(FieldOf(line1, nasa::kCatalogNumber));
    const std::string* found = names.Find(catalog);
    // An entry without a name would leave the set with an empty name line, which no
    // loader accepts, and one with control characters (binary data, NUL bytes) is no name:
    // the placeholder stays.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 32; };
    if (found == nullptr || Trim(*found).empty() || std::any_of(found->begin(), found->end(), control)) return;
    log.push_back("    Catalog # " + catalog + "'s name bad/missing - replaced with " + *found);
    name = Trim(*found);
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

RepairResult RepairElementFile(std::string_view input, const SatelliteNames& names, const FilesInUse& files) {
  RepairResult result;
  for (std::string_view name : {kFixedFileName, kFailedFileName}) {
    if (const auto use = files.Conflict(name, FilePurpose::kRepair)) {
      result.unwritten_file = name;
      result.in_use = use;
      return result;
    }
  }
  fs::TextReader reader;
  result.open_error = reader.Open(input);
  if (result.open_error != 0) return result;
  result.name_file_available = names.available();

  RepairOutput fixed(kFixedFileName, RepairOutput::Content::kElementSets, result);
  RepairOutput failed(kFailedFileName, RepairOutput::Content::kLines, result);
  fixed.Create();
  // A line leaving the window that no set holds goes to FAILED.TXT.
  auto release = [&](const Slot& slot) {
    if (slot.placed) return;
    if (!failed.IsOpen()) failed.Create();
    failed.WriteLine(slot.text);
    ++result.failed_lines;
  };
  // A data line standing in the name's place is held only when it belongs to a set of its
  // own; any other line there is the set's name (or stands for its missing name).
  auto place = [&](Slot* name, Slot& line1, Slot& line2) {
    fixed.WriteLine(RepairedName(std::string(name ? name->text : ""), line1.text, names, result.name_log));
    fixed.WriteCapitals(line1.text);
    fixed.WriteCapitals(line2.text);
    if (name != nullptr && name->text.size() < static_cast<std::size_t>(kLineWidth)) name->placed = true;
    line1.placed = line2.placed = true;
  };

  // The lines before, at and after the place where a set's line 1 may stand.
  std::deque<Slot> w;
  while (w.size() < 3 && !reader.AtEnd()) w.push_back(Slot{WithoutTrailingBlanks(reader.NextLine())});
  if (w.size() == 3) {
    // A file that starts with the data lines of a set has no name line for that set.
    if (IsPlaceableSet(w[0].text, w[1].text)) place(nullptr, w[0], w[1]);
    for (;;) {
      if (IsPlaceableSet(w[1].text, w[2].text)) place(&w[0], w[1], w[2]);
      if (reader.AtEnd()) break;
      release(w.front());
      w.pop_front();
      w.push_back(Slot{WithoutTrailingBlanks(reader.NextLine())});
    }
  }
  for (const Slot& slot : w) release(slot);
  fixed.Close();
  // The lines left out belong with the repaired file: without it an older FAILED.TXT stays.
  if (result.write_error == 0) failed.Close();
  return result;
}

}  // namespace quarvo
