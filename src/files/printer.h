#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

// The system printer as the program reaches it: text in code page 437, lines ended by CR LF,
// character 12 ending a paper page.
namespace quarvo {

class Printer {
 public:
  virtual ~Printer() = default;
  // Text for the current paper page, in order. False when the printer cannot be reached.
  virtual bool Send(std::string_view text) = 0;
  // The page ended by the last form feed is complete. A spooled printer prints it now;
  // false when it could not.
  virtual bool EndPage() = 0;
};

// The printer the environment names: when QUARVO_PRINTER is set to a file or device, text is
// appended to it as it is sent; otherwise each paper page goes as one job to the print
// system's `lp` command (its default destination) when the page ends.
std::unique_ptr<Printer> SystemPrinter();

// The file or device QUARVO_PRINTER names, or "" when the pages go to `lp`.
std::string PrinterFileName();

// A printer that cannot be reached: nothing is sent, every page fails.
std::unique_ptr<Printer> UnreachablePrinter();

// How long a printer may take no text before it counts as timed out.
inline constexpr std::chrono::milliseconds kPrinterAnswerTime{10000};

// The printer on the file or device `path`, as QUARVO_PRINTER names one: text is appended
// as it is sent, and the file stays open until the printer is let go, so that the reader of
// a pipe gets all of it as one stream. Sending never waits on a printer that does not
// answer: a pipe with no reader, or one whose reader has gone, fails at once, and one that
// takes no text for `answer_time` fails then.
std::unique_ptr<Printer> DevicePrinter(std::string path, std::chrono::milliseconds answer_time);

inline constexpr const char* kPrinterVariable = "QUARVO_PRINTER";

}  // namespace quarvo
