#pragma once

#include <optional>
#include <string_view>

#include "core/omm_record.h"

namespace quarvo {

// The OMM form a file's text is written in, told from its content alone: JSON where it
// opens an array of objects or an object, XML where it opens with a declaration, a comment
// or an <ndm> or <omm> element, KVN where its first line that is not a comment is
// CCSDS_OMM_VERS or another OMM keyword with "=", CSV where its first line is a header of
// OMM keywords. Nothing for any other text: two-line and AMSAT files, an empty file. A
// UTF-8 byte-order mark and blank lines at the start are passed over.
std::optional<OmmForm> DetectOmmForm(std::string_view text);

}  // namespace quarvo
