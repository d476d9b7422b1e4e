#include "core/omm_json_reader.h"

#include <simdjson.h>

#include <string>
#include <utility>
#include <vector>

namespace quarvo {

namespace {

namespace od = simdjson::ondemand;

// Where the parser stands, as a place in the text; the end where it has run past it, the
// document could not be begun, or the error says the text was cut off.
std::string Place(od::document& doc, bool begun, simdjson::error_code error, const simdjson::padded_string& json) {
  const char* at = nullptr;
  std::size_t offset = json.size();
  const bool cut_off = error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT || error == simdjson::UNCLOSED_STRING;
  if (begun && !cut_off && doc.current_location().get(at) == simdjson::SUCCESS && at != nullptr && at >= json.data() &&
      at <= json.data() + json.size()) {
    offset = static_cast<std::size_t>(at - json.data());
  }
  return PlaceOf(std::string_view(json.data(), json.size()), offset);
}

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : json_(text) {}

  OmmParse Read() {
    ReserveRecords(parse_, std::string_view(json_.data(), json_.size()), "{");
    if (const auto error = parser_.iterate(json_).get(doc_); error) return Broken(error);
    begun_ = true;
    od::json_type type;
    if (const auto error = doc_.type().get(type); error) return Broken(error);
    if (type == od::json_type::array) {
      od::array array;
      if (const auto error = doc_.get_array().get(array); error) return Broken(error);
      for (auto element : array) {
        od::object object;
        if (const auto error = element.get_object().get(object); error)
          return Broken(error, "a record that is not an object");
        if (!ReadObject(object)) return std::move(parse_);
      }
    } else if (type == od::json_type::object) {
      od::object object;
      if (const auto error = doc_.get_object().get(object); error) return Broken(error);
      if (!ReadObject(object)) return std::move(parse_);
    } else {
      return Broken(simdjson::INCORRECT_TYPE, "neither an array of records nor a record");
    }
    // Past the root value only the end of the text may follow.
    const char* after = nullptr;
    if (doc_.current_location().get(after) == simdjson::SUCCESS) return Broken(simdjson::TRAILING_CONTENT);
    return std::move(parse_);
  }

 private:
  // The text breaks here: no record of it is kept.
  void Break(simdjson::error_code error, std::string_view what = {}) {
    parse_.records.clear();
    parse_.malformed = Place(doc_, begun_, error, json_) + ": " +
                       (what.empty() ? std::string(simdjson::error_message(error)) : std::string(what));
  }
  OmmParse Broken(simdjson::error_code error, std::string_view what = {}) {
    Break(error, what);
    return std::move(parse_);
  }

  // The keys and strings the parser unescapes stay in its own buffer, and the numbers in
  // the text, until the document is done: the record's items view them until it is made.
  bool ReadObject(od::object& object) {
    items_.clear();
    for (auto field : object) {
      std::string_view key;
      if (const auto error = field.unescaped_key().get(key); error) return Fail(error);
      od::value value = field.value();
      od::json_type type;
      if (const auto error = value.type().get(type); error) return Fail(error);
      std::string_view text;
      switch (type) {
        case od::json_type::string: {
          if (const auto error = value.get_string().get(text); error) return Fail(error);
          break;
        }
        case od::json_type::number:
        case od::json_type::boolean: {
          text = TrimOmmValue(value.raw_json_token());
          break;
        }
        case od::json_type::null: {
          bool is_null = false;
          if (const auto error = value.is_null().get(is_null); error || !is_null) {
            return Fail(error ? error : simdjson::N_ATOM_ERROR);
          }
          break;
        }
        case od::json_type::object:
        case od::json_type::array: continue;  // passed over by the parser as the next field is read
      }
      items_.push_back(OmmRecord::Item{key, text});
    }
    parse_.records.emplace_back().record = store_.Make(items_, OmmForm::kJson);
    return true;
  }

  bool Fail(simdjson::error_code error) {
    Break(error);
    return false;
  }

  simdjson::padded_string json_;
  od::parser parser_;
  od::document doc_;
  bool begun_ = false;
  std::vector<OmmRecord::Item> items_;  // the record being read
  OmmRecordStore store_;                // the texts of the records made
  OmmParse parse_;
};

}  // namespace

OmmParse ReadOmmJson(std::string_view text) { return JsonReader(WithoutByteOrderMark(text)).Read(); }

}  // namespace quarvo
