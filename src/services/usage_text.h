#pragma once

#include <array>

namespace quarvo {

// The texts of the usage screen, shared by the usage and error screens and by the help
// topic on the command-line options.

// Page lines 4 and 5: the two usage lines.
inline constexpr std::array<const char*, 2> kUsageLines{
    "QUARVO [/Ifilename.ext] [/Ofilename.ext] [/Lfilename.ext] [/Sfilename.ext]",
    "       [/A] [/B] [/C] [/E] [/F] [/H] [/M] [/N] [/P] [/V] [/X] [/Z] ",
};

// Page 1, lines 7 to 14: /I, /O, /L and /S.
inline constexpr std::array<const char*, 8> kUsageFileSwitches{
    "  /I followed without a space by a filename designates the input data file.",
    "  /O followed without a space by a filename designates the output filename.",
    "          You may designate an EXTension to this name however the program ",
    "          defaults to use the epochday of the latest element set as the",
    "          output filename's EXTension.",
    "  /L followed without a space by a filename designates the log filename.",
    "  /S followed without a space by a filename designates the satellite select",
    "          file.",
};

// Page 1, rows 18 to 21, below the prompt: the forms of the input, /I given again and
// --newest.
inline constexpr int kUsageInputNotesRow = 18;
inline constexpr std::array<const char*, 4> kUsageInputNotes{
    "  The input may be NASA 2-Line sets or OMM in CSV, JSON, XML or KVN, told from",
    "          its content. With /P or /E, /I given more than once reads every file",
    "          in order as one catalogue; --newest keeps the newest set of each",
    "          catalog number (the duplicate check's rule).",
};

// Page 2, lines 7 to 21: /A to /Z.
inline constexpr std::array<const char*, 15> kUsageOtherSwitches{
    "  /A forces AMSAT format output files.",
    "  /B strips Plus Sign (+) replaces with Blank space.",
    "  /C auto converts AMSAT to Nasa. You must supply /I and /O filenames.",
    "  /E writes the age of Sats in inputfile to LogFile. You must specify input",
    "  /F forces the output file to be created with the exact filename designated",
    "          above instead of using Epoch day as the filename's EXTension.",
    "  /H or /? will print this screen.",
    "  /M defaults the colors to monochrome.",
    "  /N forces Nasa 2-Line format output files. (default)",
    "  /P starts the program in the auto mode. If a satellite select file is",
    "          designated as described above it will be used.",
    "  /V verifies and corrects the CheckSums of Elements. Only works in",
    "          the /P mode. Must specify input filename with the /I switch.",
    "  /X starts the program bypassing the configuration file.",
    "  /Z sets checksum value of '+' to '2' otherwise it is '0'.",
};

// Page 2, rows 22 to 25, below the letters: the words of the unattended runs, the capacity
// and the output format.
inline constexpr int kUsageLongSwitchesRow = 22;
inline constexpr std::array<const char*, 4> kUsageLongSwitches{
    "  /I- /O- read the input from standard input and write the output to standard",
    "          output (with /P, /C or /E). --quiet (or -q) prints nothing when done.",
    "  --max-sets=N holds up to N sets (1000 to 1000000; or QUARVO_MAX_SETS=N).",
    "  --format=tle|amsat|csv|json|xml|kvn output as NASA (/N), AMSAT (/A) or OMM.",
};

// The help topic's lines on the output forms, after the words above.
inline constexpr std::array<const char*, 4> kOutputFormsHelp{
    "          OMM is the orbit mean-elements message the catalogues publish: csv",
    "          (CelesTrak's columns), json, xml (CCSDS NDM) or kvn. QUARVO.CFG line 4",
    "          holds it (0 NASA, -1 AMSAT, 1 csv, 2 json, 3 xml, 4 kvn). Input files",
    "          may be in any of these forms.",
};

}  // namespace quarvo
