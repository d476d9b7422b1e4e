#pragma once

#include <string>
#include <string_view>

#include "files/file_system.h"
#include "text/text.h"

namespace quarvo {

// "FAILED to WRITE name (reason)", with " -- file left unchanged" when `name` is an existing
// file that was to be replaced: how every feature reports a file it could not write.
inline std::string WriteFailureText(std::string_view name, int error, bool replacing) {
  std::string text = "FAILED to WRITE " + std::string(name) + " (" + fs::ErrorMessage(error) + ")";
  if (replacing) text += " -- file left unchanged";
  return text;
}

// Why a file is not replaced (fs::ReplaceableName), for the screen and the log after the
// file's name and "is": "read-only", "not a regular file".
inline std::string NotReplaceableText(int error) {
  if (error == fs::kReadOnlyFile) return "read-only";
  if (error == fs::kPathFileAccess) return "not a regular file";
  return ToLower(fs::ErrorMessage(error));
}

// The same as the plain reason standard error gives: "read-only, not replaced".
inline std::string NotReplaceableReason(int error) { return NotReplaceableText(error) + ", not replaced"; }

// The same as the plain reason standard error gives after the file's name: "disk full",
// "disk full, file left unchanged"; "read-only, not replaced" for a file its owner made
// read-only.
inline std::string WriteFailureReason(int error, bool replacing) {
  if (error == fs::kReadOnlyFile) return NotReplaceableReason(error);
  std::string reason = ToLower(fs::ErrorMessage(error));
  if (replacing) reason += ", file left unchanged";
  return reason;
}

}  // namespace quarvo
