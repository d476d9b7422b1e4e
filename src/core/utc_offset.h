#pragma once

namespace quarvo {

// A UTC offset is at most a day either way; the configuration file reads a larger one (or
// one that is no number) as 0, the command line refuses it.
inline constexpr double kMaxUtcOffsetHours = 24.0;
constexpr bool IsUtcOffset(double hours) { return hours >= -kMaxUtcOffsetHours && hours <= kMaxUtcOffsetHours; }

}  // namespace quarvo
