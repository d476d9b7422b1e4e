#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/element_format.h"
#include "core/element_set.h"

namespace quarvo {

// How element sets are put into the text of a file of one form: what stands before the
// first set, each set, and what stands after the last. The two-line and AMSAT forms are
// only their sets; the OMM forms have a head (CSV's header row, the JSON array's bracket,
// the XML document's root) and an end.
class ElementEncoding {
 public:
  virtual ~ElementEncoding() = default;
  // Shown every set before anything is written (for a form whose head depends on them all):
  // false when the form cannot carry the set, a field holding no number where the two-line
  // form has one and the form's values being numbers.
  virtual bool Survey(const ElementSet&) { return true; }
  virtual void Begin(std::string&) {}
  // Appends a set that Survey accepted.
  virtual void Append(std::string& text, const ElementSet& set) = 0;
  virtual void End(std::string&) {}
};

// The encoding of `format`; the XML and KVN messages are dated with `creation_date`
// (ISO-8601 UTC) where their sets' records carry no date of their own, the time of
// writing when it is empty.
std::unique_ptr<ElementEncoding> EncodingOf(ElementFormat format, std::string_view creation_date = {});

// The form the sets were read in: the OMM form of their records when every set was made from
// a record of that form, the NASA two-line form otherwise (and for no sets).
ElementFormat FormatReadFrom(const std::vector<ElementSet>& sets);

// The encoding that puts each set into the text with `append`, with nothing before or after.
using AppendSetText = void (*)(std::string& text, const ElementSet& set);
class AppendingEncoding : public ElementEncoding {
 public:
  explicit AppendingEncoding(AppendSetText append) : append_(append) {}
  void Append(std::string& text, const ElementSet& set) override { append_(text, set); }

 private:
  AppendSetText append_;
};

}  // namespace quarvo
