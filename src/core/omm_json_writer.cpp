#include "core/omm_json_writer.h"

#include <cstdio>

#include "core/omm_values.h"

namespace quarvo {

namespace {

bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

// The value in quotes, a quote, a backslash and a control character escaped; the runs of
// characters between them go in whole.
void AppendJsonString(std::string& text, std::string_view value) {
  text += '"';
  std::size_t from = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (!NeedsEscape(c)) continue;
    text.append(value.data() + from, i - from);
    from = i + 1;
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      text += escape;
    }
  }
  text.append(value.data() + from, value.size() - from);
  text += '"';
}

void AppendMember(std::string& text, const OmmValue& value) {
  AppendJsonString(text, value.keyword);
  text += ": ";
  // The values made from a set's fields are numbers as JSON writes them already; a record's
  // own may be written otherwise (".1845686").
  if (value.number && (IsJsonNumber(value.value) ? (text += value.value, true) : AppendJsonNumber(text, value.value))) {
    return;
  }
  if (value.value.empty() && !IsOmmSetKeyword(value.keyword)) {
    text += "null";  // a further keyword without a value (Space-Track's "DECAY_DATE": null)
  } else {
    AppendJsonString(text, value.value);
  }
}

class JsonEncoding : public ElementEncoding {
 public:
  bool Survey(const ElementSet& set) override { return OmmValuesOf(set, values_); }

  void Begin(std::string& text) override { text += '['; }

  void Append(std::string& text, const ElementSet& set) override {
    if (!OmmValuesOf(set, values_)) return;  // refused by Survey
    text += first_ ? "{\r\n" : ",{\r\n";
    first_ = false;
    for (std::size_t i = 0; i < values_.size(); ++i) {
      text += i == 0 ? "    " : ",\r\n    ";
      AppendMember(text, values_[i]);
    }
    text += "\r\n}";
  }

  void End(std::string& text) override { text += "]\r\n"; }

 private:
  std::vector<OmmValue> values_;
  bool first_ = true;
};

}  // namespace

std::unique_ptr<ElementEncoding> OmmJsonEncoding() { return std::make_unique<JsonEncoding>(); }

}  // namespace quarvo
