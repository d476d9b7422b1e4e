#include "core/backup_name.h"

#include "files/file_system.h"

namespace quarvo {

std::string BackupName(std::string_view file_name) {
  // Only the file-name part is cut at its "."; a "." in a directory name (V1.2/, ./, ../)
  // must not decide where the backup goes.
  std::string name = fs::FileNamePart(file_name);
  return fs::DirectoryPart(file_name) + name.substr(0, name.find('.')) + ".BAK";
}

}  // namespace quarvo
