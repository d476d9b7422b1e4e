#pragma once

// The file system of the current directory as the program sees it. Names are resolved
// case-insensitively against what exists, one path component at a time, so ELEMENTS.TLE
// opens elements.tle; "/" and "\" both separate directories; a new file is created under
// the name as given. Text is read with CR LF, LF or CR line ends alike and written with
// CR LF. Every operation reports the program's error number, 0 for success; a write past the
// process's file-size limit fails as "Disk full" rather than ending the program.
// This header gathers the layer's parts for the layers above: names and paths (paths.h),
// reading (text_reading.h, file_bytes.h), writing (text_writing.h), the safe replacement
// (replacement.h), a folder's entries (directory.h), standard input and output taken as
// files (standard_streams.h) and the error numbers with their texts (file_errors.h).
#include "files/directory.h"
#include "files/file_bytes.h"
#include "files/file_errors.h"
#include "files/paths.h"
#include "files/replacement.h"
#include "files/standard_streams.h"
#include "files/text_reading.h"
#include "files/text_writing.h"
