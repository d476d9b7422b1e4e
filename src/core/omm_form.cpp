#include "core/omm_form.h"

#include <string>

#include "core/omm_parse.h"

namespace quarvo {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find_first_of("\r\n")); }

// The keywords that tell an OMM header or line: those of the mean elements, which no other
// text begins with.
constexpr std::string_view kTellingKeywords[] = {
    omm::kCcsdsOmmVers, omm::kObjectName,   omm::kObjectId,    omm::kNoradCatId,  omm::kEpoch,
    omm::kMeanMotion,   omm::kEccentricity, omm::kInclination, omm::kRaOfAscNode, omm::kComment};

bool IsTellingKeyword(std::string_view word) {
  for (std::string_view keyword : kTellingKeywords) {
    if (word == keyword) return true;
  }
  return false;
}

bool OpensJson(std::string_view text) {
  if (text.empty() || (text[0] != '[' && text[0] != '{')) return false;
  const std::string_view next = SkipBlanks(text.substr(1));
  if (text[0] == '{') return !next.empty() && next[0] == '"';
  return !next.empty() && (next[0] == '{' || next[0] == ']');
}

bool OpensXml(std::string_view text) {
  if (text.empty() || text[0] != '<') return false;
  if (text.starts_with("<?xml") || text.starts_with("<!--")) return true;
  std::size_t end = 1;
  while (end < text.size() && !IsBlank(text[end]) && text[end] != '>' && text[end] != '/') ++end;
  std::string_view name = text.substr(1, end - 1);
  if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
  return name == "ndm" || name == "omm";
}

// Whether `line` is "KEYWORD = value", the keyword one of `telling` when that is given.
bool IsKvnLine(std::string_view line, bool telling) {
  const std::size_t end = line.find_first_of(" \t=");
  if (end == std::string_view::npos || end == 0) return false;
  const std::string_view word = line.substr(0, end);
  if (telling ? !IsTellingKeyword(word)
              : word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") != std::string_view::npos) {
    return false;
  }
  const std::string_view rest = SkipBlanks(line.substr(end));
  return !rest.empty() && rest[0] == '=';
}

// The version line, or two lines of "KEYWORD = value" the first of which has an OMM
// keyword; COMMENT lines are passed over first.
bool OpensKvn(std::string_view text) {
  while (FirstLine(text).starts_with(omm::kComment)) text = SkipBlanks(text.substr(FirstLine(text).size()));
  const std::string_view line = FirstLine(text);
  if (!IsKvnLine(line, true)) return false;
  if (line.starts_with(omm::kCcsdsOmmVers)) return true;
  return IsKvnLine(FirstLine(SkipBlanks(text.substr(line.size()))), false);
}

// A first line of comma-separated fields of which two at least are OMM keywords.
bool OpensCsv(std::string_view text) {
  const std::string_view line = FirstLine(text);
  int keywords = 0;
  std::size_t at = 0;
  while (at <= line.size()) {
    std::size_t comma = line.find(',', at);
    if (comma == std::string_view::npos) comma = line.size();
    std::string_view field = TrimOmmValue(line.substr(at, comma - at));
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    if (IsTellingKeyword(field)) ++keywords;
    at = comma + 1;
  }
  return keywords >= 2;
}

}  // namespace

std::optional<OmmForm> DetectOmmForm(std::string_view text) {
  text = SkipBlanks(WithoutByteOrderMark(text));
  if (OpensJson(text)) return OmmForm::kJson;
  if (OpensXml(text)) return OmmForm::kXml;
  if (OpensKvn(text)) return OmmForm::kKvn;
  if (OpensCsv(text)) return OmmForm::kCsv;
  return std::nullopt;
}

}  // namespace quarvo
