#pragma once

namespace quarvo {

// The format output files are written in. The configuration file stores it as 0 (NASA
// 2-Line) or -1 (AMSAT).
enum class OutputFormat { kNasa, kAmsat };

}  // namespace quarvo
