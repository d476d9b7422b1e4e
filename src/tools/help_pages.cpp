/*
 * Supplies the topics and text pages of the general help. The first call of HelpTopics builds the
 * whole list through MakeTopics, which holds the text of each topic as literals except the
 * command-line topic, whose pages CommandLinePages cuts out of the shared usage tables. Later
 * calls, and the key lookup in FindHelpTopic, work on that same constant list. The help screen
 * draws its menu from the list in order, then shows the pages of the chosen topic one after
 * another, each line written just as it stands here, leading blanks included.
 */
#include "tools/help_pages.h"

#include "services/usage_text.h"

namespace quarvo {

namespace {

// The command-line topic repeats the usage screen in its own words, six pages.
std::vector<HelpPage> CommandLinePages() {
  using Lines = std::vector<std::string>;
  // The slices below use fixed offsets, so the first table needs at least 5 entries and the second
  // at least 11; a shorter one would send the iterators past its end. A line added inside a table
  // moves the later ones along: a new entry at index 2 of the second table pushes the old third
  // line onto the next page.
  const auto& files = kUsageFileSwitches;
  const auto& others = kUsageOtherSwitches;
  // A page with `more` set has room for 8 lines: the help screen writes them from row 7 and then
  // puts its "-more-" line on row 15, over a ninth line. Here 2 title lines, a blank and 5 switch
  // lines make exactly 8, ending on row 14.
  HelpPage usage{Lines{kUsageLines[0], kUsageLines[1], ""}, true};
  usage.lines.insert(usage.lines.end(), files.begin(), files.begin() + 5);                      // /I and /O
  HelpPage log_to_convert{Lines(files.begin() + 5, files.end()), true};                         // /L and /S
  // The rest of the first table shares this page with 3 lines of the second, so it may hold at
  // most 5 lines before the page overflows.
  log_to_convert.lines.insert(log_to_convert.lines.end(), others.begin(), others.begin() + 3);  // /A to /C
  // Indexes 3 to 10, again a full page of 8 lines.
  HelpPage epoch_to_auto{Lines(others.begin() + 3, others.begin() + 11), true};                 // /E to /P
  HelpPage verify_to_plus{Lines(others.begin() + 11, others.end()), true};                      // /V, /X and /Z
  // The words of the unattended runs, the capacity and the output format, with the forms.
  HelpPage words{Lines(kUsageLongSwitches.begin(), kUsageLongSwitches.end()), true};
  // Both tables together must stay within the same 8 lines.
  words.lines.insert(words.lines.end(), kOutputFormsHelp.begin(), kOutputFormsHelp.end());
  // As the last page it carries no "-more-" line, so its text may also use row 15, which allows 9
  // lines.
  HelpPage inputs{Lines(kUsageInputNotes.begin(), kUsageInputNotes.end()), false};  // the input's forms, --newest
  // The order here is the order of display. `more` only draws the line that announces another
  // page; the caller steps through the whole vector whatever its value, so the flag has to be kept
  // in step with the order by hand.
  return {usage, log_to_convert, epoch_to_auto, verify_to_plus, words, inputs};
}

// Each entry gives the key, the menu line and the pages; inside the pages, each brace group is one
// page with its lines and, where another page follows, `true`. The key must agree with the number
// typed into the menu line, as nothing compares the two.
std::vector<HelpTopic> MakeTopics() {
  // The menu puts one entry a row from row 6, so these nine end on row 14, just above the leave
  // line on row 15; a tenth would be overwritten by it. Entries appear in list order, which is why
  // 0 stands last.
  return {
      {'1',
       "              1. Help for Show Statistics of Input File",
       {{{"       Selecting this option will cause the program to analyze your",
          "       source Element File. The distribution of Element sets in",
          "       mean motion, inclination, drag and eccentricity are checked",
          "       Selection Criteria is applied to this function. Results of",
          "       analysis are sent to the LogFile."}}}},
      {'2',
       "              2. Help for Write New File with Selection Criteria",
       {{{"       Selecting this option will cause your element file to be analyzed.",
          "       Any active selection criteria will be used and a new file written",
          "       with the OUTPUT filename and the Epoch Day as the file's EXTension.",
          "       For example, the input file contains elements as recent as day 245",
          "       of the year. Suppose also that you have an active Satellite Selection",
          "       file with 10 satellites identified. Also suppose that you have set",
          "       Mean Motion and Inclination selection criteria. After the program"},
         true},
        {{"       runs it will output a subset of the input file containing only the",
          "       satellites contained in the select file that also fall within",
          "       the bounds of the MM / INC criteria you established. If you have",
          "       the OUTPUT filename set to SATELE an output file will be written",
          "       to disk with the filename.ext of SATELE.245 assuming at least one",
          "       of the 10 satellites in your Select file is represented in the",
          "       input file with elements of that epoch day. If the most recent "},
         true},
        {{"       elements matching the selection criteria is for day 237 then the",
          "       file SATELE.237 Would be created.", "",
          "       By the way, the program keeps track of Epoch Year as well as day",
          "       So Epoch day 001 of 1992 is recognized as a later day than Epoch ", "       day 345 of 1991."}}}},
      {'3',
       "              3. Help for Age Analysis",
       {{{"       Selecting this option will cause Quarvo to run a check on",
          "       the age of each element in the input file. Leap Years are taken into",
          "       account for the current year however they are ignored for previous",
          "       years. The element set's epochday is subtracted from the system time",
          "       (+- any OFFSET) and the resulting difference is used to show the age",
          "       distribution of element sets within the file. If you wish to, you",
          "       may print out the ages of each element set to the log file by",
          "       pressing (W)rite at the end of an analysis run."}}}},
      {'4',
       "              4. Help for Selection Criteria Menu",
       {{{"       This option takes you to a sub menu where you may toggle",
          "       on and off various selection criteria. You can also set the",
          "       parameters for the Mean Motion / Inclination filtering ",
          "       operations. By the way !! There's a hidden feature available",
          "       at the Main Menu. If you press (M) you'll toggle on off the",
          "       Mean Motion / Inclination Filtering. Also, if you press (S)",
          "       the active status of the Select Satellite File will toggle."}}}},
      {'5',
       "              5. Help for File Utilities Menu",
       {{{"       Choosing this option will take you to a sub menu that allows you",
          "       to select new files to work with, change the default file names",
          "       the program is currently using. The VIEW/Edit Elements, Create",
          "       Satellite Select, Duplicate Element Checking, AMSAT Import and",
          "       VIEW/EDIT Configuration options are also located on this menu."}}}},
      {'6',
       "              6. Help for Verify CheckSums",
       {{{"       Each line of a Nasa 2-Line Element set has a built in error",
          "       checking feature. Using something called Modulo-10 checksum",
          "       it is possible to verify if the Element Set is unchanged from",
          "       when it was created. How is this done? Well, each blank space,",
          "       letter and period (.) have a value of zero (0). Each minus (-)",
          "       sign has a value of one (1). Each numeric character has it's own",
          "       value. Simply add up all the characters in each line and the"},
         true},
        {{"       number in the units (ones) position should equal the last number",
          "       of each line. DO NOT include the last number in your calculation.",
          "       While this is a nice feature sometimes it is self-defeating. In",
          "       the process of traveling through many hands and computer systems",
          "       the checksum gets messed up. Selecting this option from the main",
          "       menu will cause the program to check and see if each element set"},
         true},
        {{"       has a good  CheckSum. It's handy to be able to check this",
          "       relationship out before you try and load elements into your favorite",
          "       satellite tracking program, as many of those programs WILL NOT work",
          "       when the CheckSum fails."}}}},
      {'7',
       "              7. Help for Correct CheckSums Write New File",
       {{{"        W A R N I N G     !!     W A R N I N G     !!      W A R N I N G", "",
          "       Selecting this option will correct any CheckSum errors in your",
          "       element file. Many times errors are harmless and are located in",
          "       the CheckSum figure itself, however, if the element set is actually",
          "       incorrect, unpredictable inaccurate tracking information will be", "       the result."}}}},
      {'9', "              9. Help for COMMAND Line Options", CommandLinePages()},
      {'0',
       "              0. Help for Quit Program",
       {{{"       Quiting the program is easy. Just enter a zero. I like using the",
          "       ESCape key to get around too and so, if you hit that key at the",
          "       Main Menu you'll be returned to DOS. The ESC key usually just backs",
          "       you up. If you are in a menu and want to go back to a previous menu", "       it works great."}}}},
  };
}

}  // namespace

// The list is built on the first call and kept until the program ends, so the reference, and
// pointers to its topics, stay valid between calls.
const std::vector<HelpTopic>& HelpTopics() {
  static const std::vector<HelpTopic> topics = MakeTopics();
  return topics;
}

// Matches the character exactly and returns the first topic that has it. '2' gives the topic with
// three pages; '8' has no entry and gives null, on which the help menu simply waits for the next
// key.
const HelpTopic* FindHelpTopic(char key) {
  // The loop variable must stay a reference: the address returned below has to be that of the
  // stored topic, not of a copy that ends with the loop step.
  for (const HelpTopic& topic : HelpTopics()) {
    if (topic.key == key) return &topic;
  }
  return nullptr;
}

}  // namespace quarvo
