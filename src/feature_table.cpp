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
  features.analyse_ages = AnalyseAges;
  features.verify_checksums = VerifyChecksumsAction;
  features.correct_checksums = CorrectChecksumsAction;
  features.convert_amsat = ConvertAmsatFile;
  features.file_utilities = FileUtilitiesMenu;
  features.check_duplicates = CheckDuplicates;
  features.keep_newest = KeepNewestSets;
  features.sort_element_file = SortElementFile;
  features.create_select_file = CreateSelectFile;
  features.edit_config = ConfigEditor;
  features.view_file = ViewFile;
  features.help = [](const Config& config, const RunState& run, const Selection& selection, Screen& screen, int) {
    ShowGeneralHelp(config, run, selection, screen);
  };
  features.edit_element_file = EditElementFile;
  return features;
}

}  // namespace quarvo
