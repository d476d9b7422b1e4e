/*
 * Fills one Features value with the program's actions, so that callers reach them through its
 * members. Functions whose parameters already fit a member are assigned directly; three go through
 * lambdas, because they take the set limit as a plain last argument while the member passes the
 * whole CommandOptions. Building the table stores the callables and runs none of them.
 */
#include "feature_table.h"

#include "amsat/convert_amsat_file.h"
#include "analysis/age_analysis.h"
#include "analysis/analyse_input_file.h"
#include "analysis/duplicate_check.h"
#include "analysis/keep_newest.h"
#include "analysis/selective_output.h"
#include "checksums/correct_checksums.h"
#include "checksums/verify_checksums.h"
#include "editor/edit_element_file.h"
#include "program/config_editor.h"
#include "tools/file_utilities_menu.h"
#include "tools/file_viewer.h"
#include "tools/general_help.h"
#include "tools/select_file_creation.h"
#include "tools/sort_element_file.h"

namespace quarvo {

Features MakeFeatures() {
  Features features;
  features.analyse_input_file = AnalyseInputFile;
  features.refuse_output_before_run = RefuseOutputBeforeRun;
  features.analyse_ages = [](const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                             ElementTable& table, Screen& screen, bool automated) {
    // With options.max_sets at 500, AnalyseAges gets 500 as its last argument. The lambda captures
    // nothing, so the limit is read at each call, not when the table is built.
    return AnalyseAges(config, run, files, table, screen, automated, options.max_sets);
  };
  features.verify_checksums = VerifyChecksumsAction;
  features.correct_checksums = CorrectChecksumsAction;
  features.convert_amsat = ConvertAmsatFile;
  features.file_utilities = FileUtilitiesMenu;
  features.check_duplicates = [](const CommandOptions& options, const Config& config, RunState& run, FilesInUse& files,
                                 Screen& screen) {
    return CheckDuplicates(config, run, files, screen, options.max_sets);
  };
  features.keep_newest = KeepNewestSets;
  // Config and sorted_name come in as non-const references and must stay so: a copy would keep a
  // change made during the sort from the caller.
  features.sort_element_file = [](const CommandOptions& options, Config& config, RunState& run, FilesInUse& files,
                                  Screen& screen, const std::string& starting_input, std::string& sorted_name) {
    return SortElementFile(config, run, files, screen, starting_input, sorted_name, options.max_sets);
  };
  features.create_select_file = CreateSelectFile;
  features.edit_config = ConfigEditor;
  features.view_file = ViewFile;
  features.help = ShowGeneralHelp;
  features.edit_element_file = EditElementFile;
  return features;
}

}  // namespace quarvo
