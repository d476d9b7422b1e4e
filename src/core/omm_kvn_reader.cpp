#include "core/omm_kvn_reader.h"

#include <string>
#include <utility>
#include <vector>

namespace quarvo {

namespace {

using omm::kComment;

bool IsKeywordChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

// The value of a line without a unit in brackets at its end.
std::string_view WithoutUnit(std::string_view value) {
  value = TrimOmmValue(value);
  if (!value.empty() && value.back() == ']') {
    const std::size_t open = value.rfind('[');
    if (open != std::string_view::npos) value = TrimOmmValue(value.substr(0, open));
  }
  return value;
}

class KvnReader {
 public:
  explicit KvnReader(std::string_view text) : text_(text) {}

  OmmParse Read() {
    std::size_t at = 0;
    while (at < text_.size()) {
      // A loop: find_first_of would look each character up in its set of two.
      std::size_t end = at;
      while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
      if (!ReadLine(text_.substr(at, end - at), at)) return std::move(parse_);
      at = end;
      if (at < text_.size() && text_[at] == '\r') ++at;
      if (at < text_.size() && text_[at] == '\n') ++at;
    }
    if (!current_.empty()) TakeComments();
    Finish();
    return std::move(parse_);
  }

 private:
  bool ReadLine(std::string_view line, std::size_t line_offset) {
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return true;
    std::size_t end = first;
    while (end < line.size() && IsKeywordChar(line[end])) ++end;
    const std::string_view keyword = line.substr(first, end - first);
    if (keyword == kComment && (end == line.size() || line[end] == ' ' || line[end] == '\t')) {
      comments_.push_back(OmmRecord::Item{kComment, TrimOmmValue(line.substr(end))});
      return true;
    }
    const std::size_t equals = line.find_first_not_of(" \t", end);
    if (keyword.empty() || equals == std::string_view::npos || line[equals] != '=') {
      // The block marks some writers put around the parts of a message carry no value.
      if (!keyword.empty() && equals == std::string_view::npos &&
          (keyword.ends_with("_START") || keyword.ends_with("_STOP"))) {
        return true;
      }
      parse_.records.clear();
      parse_.malformed =
          PlaceOf(text_, line_offset + (keyword.empty() ? first : end)) + ": not a line of KEYWORD = value";
      return false;
    }
    if (keyword == omm::kCcsdsOmmVers || Holds(keyword)) Finish();
    TakeComments();
    current_.push_back(OmmRecord::Item{keyword, WithoutUnit(line.substr(equals + 1))});
    return true;
  }

  // Whether the record being read holds `keyword` already.
  bool Holds(std::string_view keyword) const {
    for (const OmmRecord::Item& item : current_) {
      if (item.keyword == keyword) return true;
    }
    return false;
  }

  // The comments read since the last keyword go with the keyword that follows them: those
  // above a message's version line belong to that message.
  void TakeComments() {
    current_.insert(current_.end(), comments_.begin(), comments_.end());
    comments_.clear();
  }

  // The record read so far is complete. Comments after the last message make no record.
  void Finish() {
    if (current_.empty()) return;
    parse_.records.emplace_back().record = store_.Make(current_, OmmForm::kKvn);
    current_.clear();
  }

  // The items of the record being read and the comments not yet placed view the text.
  std::string_view text_;
  std::vector<OmmRecord::Item> current_;
  std::vector<OmmRecord::Item> comments_;
  OmmRecordStore store_;  // the texts of the records made
  OmmParse parse_;
};

}  // namespace

OmmParse ReadOmmKvn(std::string_view text) { return KvnReader(WithoutByteOrderMark(text)).Read(); }

}  // namespace quarvo
