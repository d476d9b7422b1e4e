#pragma once

#include <string_view>

#include "core/element_format.h"

namespace quarvo {

// The format output files are written in: NASA 2-Line, AMSAT, or OMM in CSV, JSON, XML or
// KVN.
using OutputFormat = ElementFormat;

// How each format is named where the user meets it: its number on line 4 of QUARVO.CFG
// (0 NASA 2-Line and -1 AMSAT as ever; the OMM forms take numbers no older file holds),
// its word after --format=, its value on the configuration editor's output-type row, and
// its name in the statistical report.
struct OutputFormatNames {
  OutputFormat format;
  int config_value;
  std::string_view word;
  std::string_view editor_text;
  std::string_view report_name;
};

inline constexpr OutputFormatNames kOutputFormats[] = {
    {OutputFormat::kNasa, 0, "tle", "NASA 2-LINE ", "NASA 2-Line Format"},
    {OutputFormat::kAmsat, -1, "amsat", "AMSAT FORMAT", "AMSAT Format"},
    {OutputFormat::kCsv, 1, "csv", "OMM CSV     ", "OMM CSV Format"},
    {OutputFormat::kJson, 2, "json", "OMM JSON    ", "OMM JSON Format"},
    {OutputFormat::kXml, 3, "xml", "OMM XML     ", "OMM XML Format"},
    {OutputFormat::kKvn, 4, "kvn", "OMM KVN     ", "OMM KVN Format"},
};

constexpr const OutputFormatNames& NamesOf(OutputFormat format) {
  for (const OutputFormatNames& names : kOutputFormats)
    if (names.format == format) return names;
  return kOutputFormats[0];
}

}  // namespace quarvo
