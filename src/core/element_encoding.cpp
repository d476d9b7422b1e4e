/*
 * Turns an ElementFormat into the object that writes it, and works out which format a list of sets
 * came from. The two-line and AMSAT forms wrap a plain append function; the OMM forms come from
 * their own writers.
 */
#include "core/element_encoding.h"

#include "core/element_file_lines.h"
#include "core/omm_csv_writer.h"
#include "core/omm_json_writer.h"
#include "core/omm_kvn_writer.h"
#include "core/omm_sections.h"
#include "core/omm_xml_writer.h"

namespace quarvo {

namespace {

void AppendNasaSet(std::string& text, const ElementSet& set) { AppendElementText(text, set, ElementFormat::kNasa); }
void AppendAmsatSet(std::string& text, const ElementSet& set) { AppendElementText(text, set, ElementFormat::kAmsat); }

}  // namespace

ElementFormat FormatReadFrom(const std::vector<ElementSet>& sets) {
  std::optional<OmmForm> form;
  for (const ElementSet& set : sets) {
    // One set without an OMM record, or in another form than those before it, settles the answer
    // for all: JSON, JSON, CSV gives kNasa.
    if (!set.omm || (form && *form != set.omm->form)) return ElementFormat::kNasa;
    form = set.omm->form;
  }
  return form ? FormatOf(*form) : ElementFormat::kNasa;
}

std::unique_ptr<ElementEncoding> EncodingOf(ElementFormat format, std::string_view creation_date) {
  const std::string date = creation_date.empty() ? CreationDateNow() : std::string(creation_date);
  switch (format) {
    case ElementFormat::kNasa: return std::make_unique<AppendingEncoding>(AppendNasaSet);
    case ElementFormat::kAmsat: return std::make_unique<AppendingEncoding>(AppendAmsatSet);
    case ElementFormat::kCsv: return OmmCsvEncoding();
    case ElementFormat::kJson: return OmmJsonEncoding();
    case ElementFormat::kXml: return OmmXmlEncoding(date);
    case ElementFormat::kKvn: return OmmKvnEncoding(date);
  }
  // Reached only by a value outside the enumerators above, since every case returns.
  return std::make_unique<AppendingEncoding>(AppendNasaSet);
}

}  // namespace quarvo
