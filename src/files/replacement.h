#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/text_writing.h"

namespace quarvo::fs {

// Whether ReplaceFile may put a new file under `name`: kOk when nothing stands there or a
// regular file does whose owner may write it; kReadOnlyFile for a file without its owner's
// write bit; kPathFileAccess for anything that is not a regular file (a directory, device,
// pipe, socket, a symbolic link that leads round in a loop). With `follow_links` a symbolic
// link is followed to the file it points to, as the target of a replacement is; without,
// the link itself stands in the way, as it does at a backup name. Standard output taken as
// a file may take any content; standard input is never replaced.
int ReplaceableName(std::string_view name, bool follow_links);

// Whether two names are two directory entries of one file (a hard link): the same file, but
// neither name, its symbolic links followed, is a spelling of the other.
bool IsSecondName(std::string_view a, std::string_view b);

// Replaces `target` with `lines` so that the user's data is never lost: the new content is
// written completely beside the file first; then, with a `backup` name, a complete copy of
// the old content is kept under it (an older backup is replaced), and only then does the
// new file take the old one's place in one step. The replacement keeps the old file's
// permissions. A symbolic link is followed: the file it points to is replaced and the link
// stays. A target that exists but is not a regular file (a directory, device, pipe or
// socket) is refused with kPathFileAccess, and a file without its owner's write bit with
// kReadOnlyFile; so is anything but a regular file at the backup name (a symbolic link
// too), and a backup name that is the target itself with kFileAlreadyExists. A backup name
// that is a second name of the target (a hard link, left by a run ended between its two
// renames) already holds the old content: the target is replaced and the backup stays. When any step fails the original
// stays untouched, no temporary file is left, and the error number is returned. The temporary files of a run that was
// ended while it replaced a file never stop a later one: the first replacement in a folder removes those that are older
// than the run and held by no live run, and passes over a name that is taken.
int ReplaceFile(std::string_view target, std::string_view backup, const std::vector<std::string>& lines);
// The same with the new content given whole: `text` is written as it stands (its lines
// already ended by CR LF).
int ReplaceFileText(std::string_view target, std::string_view backup, std::string_view text);
// The new content in pieces (ContentPieces): a large file is then written from a small
// buffer filled again and again, and never stands whole in memory.
int ReplaceFileFrom(std::string_view target, std::string_view backup, const ContentPieces& next);

}  // namespace quarvo::fs
