#pragma once

#include <memory>
#include <string_view>

#include "core/element_encoding.h"

namespace quarvo {

// Sets as CCSDS NDM/XML: one <ndm> document holding an <omm> message a set, each with its
// header, and a body of one segment: the metadata (name, designator, centre, frame, time
// system, theory) and the data (the mean elements, the two-line parameters, and any
// further keywords of the set's record as user-defined parameters). Messages whose record
// carries no creation date take `creation_date`.
std::unique_ptr<ElementEncoding> OmmXmlEncoding(std::string_view creation_date);

}  // namespace quarvo
