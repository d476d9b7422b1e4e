#pragma once

#include <memory>

#include "core/element_encoding.h"

namespace quarvo {

// Sets as CelesTrak writes OMM in CSV: a header row of CelesTrak's seventeen keywords, then
// one row a set. A row has the header's columns and no others, so a further keyword of the
// sets' records is kept as a column only when every set carries it (sets read from one
// service's CSV keep that service's columns); a column some sets lack is left out. Fields
// holding a comma, a quote or a line end are quoted, a quote inside doubled.
std::unique_ptr<ElementEncoding> OmmCsvEncoding();

}  // namespace quarvo
