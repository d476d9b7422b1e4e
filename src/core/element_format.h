#pragma once

#include <optional>

#include "core/omm_record.h"

namespace quarvo {

// The forms an element file is written in: the NASA two-line form, the AMSAT layout, and the
// orbit mean-elements message in its four encodings.
enum class ElementFormat { kNasa, kAmsat, kCsv, kJson, kXml, kKvn };

// The OMM encoding a format is, or nothing for the two-line and AMSAT forms.
constexpr std::optional<OmmForm> OmmFormOf(ElementFormat format) {
  switch (format) {
    case ElementFormat::kCsv: return OmmForm::kCsv;
    case ElementFormat::kJson: return OmmForm::kJson;
    case ElementFormat::kXml: return OmmForm::kXml;
    case ElementFormat::kKvn: return OmmForm::kKvn;
    default: return std::nullopt;
  }
}

// The format of an OMM encoding.
constexpr ElementFormat FormatOf(OmmForm form) {
  switch (form) {
    case OmmForm::kCsv: return ElementFormat::kCsv;
    case OmmForm::kJson: return ElementFormat::kJson;
    case OmmForm::kXml: return ElementFormat::kXml;
    case OmmForm::kKvn: return ElementFormat::kKvn;
  }
  return ElementFormat::kNasa;
}

}  // namespace quarvo
