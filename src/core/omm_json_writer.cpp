#include "core/omm_json_writer.h"

#include <cstdio>

#include "core/omm_values.h"

namespace quarvo {

namespace {

void AppendJsonString(std::string& text, std::string_view value) {
  text += '"';
  for (char c : value) {
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      text += escape;
    } else {
      text += c;
    }
  }
  text += '"';
}

class JsonEncoding : public ElementEncoding {
 public:
  void Begin(std::string& text) override { text += '['; }

  bool Survey(const ElementSet& set) override { return OmmValuesOf(set).has_value(); }

  void Append(std::string& text, const ElementSet& set) override {
    const std::optional<std::vector<OmmValue>> values = OmmValuesOf(set);
    if (!values) return;  // refused by Survey
    text += first_ ? "{\r\n" : ",{\r\n";
    first_ = false;
    bool first_member = true;
    for (const OmmValue& value : *values) {
      text += first_member ? "    " : ",\r\n    ";
      first_member = false;
      AppendJsonString(text, value.keyword);
      text += ": ";
      const std::optional<std::string> number = value.number ? JsonNumberText(value.value) : std::nullopt;
      if (number) {
        text += *number;
      } else if (value.value.empty() && !IsOmmSetKeyword(value.keyword)) {
        text += "null";  // a further keyword without a value (Space-Track's "DECAY_DATE": null)
      } else {
        AppendJsonString(text, value.value);
      }
    }
    text += "\r\n}";
  }

  void End(std::string& text) override { text += "]\r\n"; }

 private:
  bool first_ = true;
};

}  // namespace

std::unique_ptr<ElementEncoding> OmmJsonEncoding() { return std::make_unique<JsonEncoding>(); }

}  // namespace quarvo
