#pragma once

namespace quarvo {

// A switch as the screens show it: "ON " or "OFF" (three characters), "YES" or "NO".
inline const char* OnOffText(bool on) { return on ? "ON " : "OFF"; }
inline const char* YesNoText(bool yes) { return yes ? "YES" : "NO"; }

}  // namespace quarvo
