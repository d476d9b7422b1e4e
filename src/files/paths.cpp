/*
 * Turns names as typed into host paths and tells what those paths stand for, asking the disk
 * afresh on each call and keeping nothing between calls. ResolvePath does the central work,
 * walking a name's components and listing folders for spellings that differ in case. Exists
 * refuses bad names before resolving, while IsSameFile compares spellings first, then device and
 * inode, and last the canonical paths of names not yet on disk.
 */
#include "files/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/standard_streams.h"

namespace quarvo::fs {

namespace {

namespace stdfs = std::filesystem;

std::string Trimmed(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

}  // namespace

// Plain ASCII, whatever the locale: bytes of accented letters are left alone, so they match only
// when identical.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

std::string WithSlashes(std::string_view name) {
  std::string s(name);
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// stat follows links, so a link whose target is missing counts as absent here; ResolvePath can
// still find it by listing its folder.
bool PathExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool ParentExists(const std::string& path) {
  std::string dir = DirectoryPart(path);
  // An empty directory part means the current folder, which stat would not accept as an empty
  // path.
  return dir.empty() || IsDirectory(dir);
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FollowLinks(std::string path) {
  // The bound ends a ring of links; the path returned is then still a link, which
  // ReplaceableStatus refuses as no regular file.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::error_code ec;
    stdfs::path link_target = stdfs::read_symlink(path, ec);
    if (ec) return path;
    // A relative target counts from the link's own folder: DATA/X pointing to ../Y becomes
    // DATA/../Y, then Y.
    if (link_target.is_relative()) link_target = stdfs::path(path).parent_path() / link_target;
    path = link_target.lexically_normal().string();
  }
  return path;
}

std::string ResolvePath(std::string_view name) {
  std::string path = WithSlashes(name);
  if (path.empty()) return path;
  std::string resolved = path[0] == '/' ? "/" : "";
  std::size_t start = path[0] == '/' ? 1 : 0;
  // Turns false at the first component with no match, and the rest is kept unsearched: when only
  // the folder DATA exists and is empty, data\new\x.tle gives DATA/new/x.tle.
  bool exists_so_far = true;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      std::string candidate = resolved + part;
      // An exact spelling wins over a match by case; among several such matches the first that
      // readdir gives is taken.
      if (exists_so_far && part != "." && part != ".." && !PathExists(candidate)) {
        const std::string dir = resolved.empty() ? "." : resolved;
        bool found = false;
        if (DIR* folder = ::opendir(dir.c_str())) {
          while (const dirent* entry = ::readdir(folder)) {
            if (SameIgnoringCase(entry->d_name, part)) {
              candidate = resolved + entry->d_name;
              found = true;
              break;
            }
          }
          ::closedir(folder);
        }
        exists_so_far = found;
      }
      resolved = candidate;
    }
    if (slash == std::string::npos) break;
    resolved += '/';
    start = slash + 1;
  }
  return resolved;
}

bool IsBadFileName(std::string_view name) {
  if (name.find_first_not_of(' ') == std::string_view::npos) return true;
  for (char c : name) {
    // Where char is signed, bytes from 128 up would be negative and count as control characters
    // without the cast.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|') return true;
  }
  return false;
}

bool Exists(std::string_view name) {
  if (IsBadFileName(name)) return false;
  return IsRegularFile(ResolvePath(name));
}

bool IsSameFile(std::string_view a, std::string_view b) {
  const std::string first = Trimmed(a);
  const std::string second = Trimmed(b);
  if (first.empty() || second.empty()) return false;
  if (SameIgnoringCase(first, second)) return true;
  // Standard input or output is no file on disk: it is only itself.
  if (IsStream(first) || IsStream(second)) return false;
  // Each name as it is spelt, and only when that is not on disk, as it matches but for case.
  auto on_disk = [](const std::string& name, std::string& path, struct stat& st) {
    path = WithSlashes(name);
    if (::stat(path.c_str(), &st) == 0) return true;
    path = ResolvePath(name);
    return ::stat(path.c_str(), &st) == 0;
  };
  std::string first_path, second_path;
  struct stat first_st {};
  struct stat second_st {};
  const bool first_exists = on_disk(first, first_path, first_st);
  const bool second_exists = on_disk(second, second_path, second_st);
  if (first_exists && second_exists) {
    return first_st.st_dev == second_st.st_dev && first_st.st_ino == second_st.st_ino;
  }
  // A file on disk and a name that is not are never the same file.
  if (first_exists != second_exists) return false;
  // Two names not yet on disk: the same file only when they end in the same name and the
  // paths they spell, with "." and ".." worked out, are the same.
  if (!SameIgnoringCase(FileNamePart(first_path), FileNamePart(second_path))) return false;
  std::error_code ec1, ec2;
  // weakly_canonical resolves the part that exists and tidies the rest as text, so names of new
  // files can be compared too.
  const stdfs::path x = stdfs::weakly_canonical(stdfs::absolute(first_path, ec1), ec1);
  const stdfs::path y = stdfs::weakly_canonical(stdfs::absolute(second_path, ec2), ec2);
  return !ec1 && !ec2 && SameIgnoringCase(x.string(), y.string());
}

std::string DirectoryPart(std::string_view name) {
  std::size_t slash = name.find_last_of("/\\");
  // The separator stays on, so TempNameBeside can append a name directly, and /X gives / rather
  // than the empty string that means the current folder.
  return slash == std::string_view::npos ? "" : std::string(name.substr(0, slash + 1));
}

std::string FileNamePart(std::string_view name) {
  std::size_t slash = name.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

}  // namespace quarvo::fs
