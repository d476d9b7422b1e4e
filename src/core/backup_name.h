#pragma once

#include <string>
#include <string_view>

namespace quarvo {

// The name under which a replaced element file keeps its old content: the file-name part up
// to its first "." (all of it when there is none) and ".BAK", in the file's own directory.
// ELEMENTS.TLE and ELEMENTS.NEW.TLE give ELEMENTS.BAK, ELEMENTS gives ELEMENTS.BAK and
// ../DATA/ELEMENTS.TLE gives ../DATA/ELEMENTS.BAK.
std::string BackupName(std::string_view file_name);

}  // namespace quarvo
