#pragma once

namespace quarvo {

inline constexpr const char* kProductTitle = "Quarvo 1.8";
// The notice that follows the title on the main frame and the full-screen displays.
inline constexpr const char* kProductNotice = "Satellite Element Set Manager";

}  // namespace quarvo
