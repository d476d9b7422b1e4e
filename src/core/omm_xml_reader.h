#pragma once

#include <string_view>

#include "core/omm_parse.h"

namespace quarvo {

// Reads OMM records in XML: an <ndm> of <omm> messages or a lone <omm>, each <segment> one
// record of the keywords its <metadata> and <data> (<meanElements>, <tleParameters> and
// any other group) hold, after the message's version and header. Namespace prefixes and
// attributes are allowed. A text that is not well-formed XML is refused with the place
// where it breaks.
OmmParse ReadOmmXml(std::string_view text);

}  // namespace quarvo
