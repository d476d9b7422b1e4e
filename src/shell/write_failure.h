#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "text/text.h"

namespace quarvo {

// "FAILED to WRITE name (reason)", with " -- file left unchanged" when `name` is an existing
// file that was to be replaced: how every feature reports a file it could not write.
inline std::string WriteFailureText(std::string_view name, int error, bool replacing) {
  std::string text = "FAILED to WRITE " + std::string(name) + " (" + fs::ErrorMessage(error) + ")";
  if (replacing) text += " -- file left unchanged";
  return text;
}

// The same as the plain reason standard error gives after the file's name: "disk full",
// "disk full, file left unchanged".
inline std::string WriteFailureReason(int error, bool replacing) {
  std::string reason = ToLower(fs::ErrorMessage(error));
  if (replacing) reason += ", file left unchanged";
  return reason;
}

}  // namespace quarvo
