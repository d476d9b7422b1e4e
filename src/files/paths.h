#pragma once

#include <string>
#include <string_view>

// Names of files as the user gives them and the host paths they stand for. Names are
// resolved case-insensitively against what exists, one path component at a time, so
// ELEMENTS.TLE opens elements.tle; "/" and "\" both separate directories; a new file is
// created under the name as given.
namespace quarvo::fs {

// The host path for a name: separators turned to "/", every existing component matched
// without regard to letter case. Components that do not exist are kept as given.
std::string ResolvePath(std::string_view name);

// Whether the operating system would reject the name (empty, wildcards, control
// characters, characters that are not allowed in file names).
bool IsBadFileName(std::string_view name);

// Whether the name stands for an existing regular file.
bool Exists(std::string_view name);

// Whether two names stand for one file: the same name (letter case and surrounding blanks
// aside), two spellings of one path ("./X", "DIR/../X"), or, for files that exist, the same
// file reached through a link. Empty names stand for no file.
bool IsSameFile(std::string_view a, std::string_view b);

// The directory part of a name, with its separator ("" for a plain name; "../DATA/" for
// ../DATA/ELEMENTS.TLE), and the file-name part after the last separator.
std::string DirectoryPart(std::string_view name);
std::string FileNamePart(std::string_view name);

// What the file layer's parts share: letters compared regardless of case, "\" turned to
// "/", and what a host path stands for.
char Upper(char c);
bool SameIgnoringCase(std::string_view a, std::string_view b);
std::string WithSlashes(std::string_view name);
bool IsDirectory(const std::string& path);
bool PathExists(const std::string& path);
// Whether the directory that would hold `path` exists.
bool ParentExists(const std::string& path);
bool IsRegularFile(const std::string& path);
// The file a name stands for once symbolic links are followed (also a link whose target
// does not exist yet); the path itself when it is no link.
std::string FollowLinks(std::string path);

}  // namespace quarvo::fs
