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
  features.analyse_input_file = [](AppState& state, Screen& screen, AnalysisMode mode, int capacity) {
    return AnalyseInputFile(state.options, state.config, state.run, state.selection, state.files, state.table, screen,
                            mode, capacity);
  };
  features.refuse_output_before_run = [](AppState& state, Screen& screen) {
    return RefuseOutputBeforeRun(state.options, state.config, state.run, state.selection, state.files, state.table,
                                 screen);
  };
  features.analyse_ages = [](AppState& state, Screen& screen, bool automated, int capacity) {
    return AnalyseAges(state.config, state.run, state.files, state.table, screen, automated, capacity);
  };
  features.verify_checksums = [](AppState& state, Screen& screen) {
    return VerifyChecksumsAction(state.options, state.config, state.run, state.files, state.table, screen);
  };
  features.correct_checksums = [](AppState& state, Screen& screen) {
    return CorrectChecksumsAction(state.options, state.config, state.run, state.files, state.table, screen);
  };
  features.convert_amsat = [](AppState& state, Screen& screen) {
    ConvertAmsatFile(state.options, state.config, state.run, state.files, screen);
  };
  features.file_utilities = FileUtilitiesMenu;
  features.check_duplicates = [](AppState& state, Screen& screen, int capacity) {
    return CheckDuplicates(state.config, state.run, state.files, screen, capacity);
  };
  features.keep_newest = [](AppState& state, ElementTable& table) { KeepNewestSets(state.config, state.run, table); };
  features.sort_element_file = SortElementFile;
  features.create_select_file = [](AppState& state, Screen& screen) {
    return CreateSelectFile(state.config, state.run, state.selection, state.files, state.table, screen);
  };
  features.edit_config = ConfigEditor;
  features.view_file = [](AppState& state, Screen& screen, const Features& all, const std::string& name) {
    ViewFile(state.config, state.run, screen, all, name);
  };
  features.help = [](AppState& state, Screen& screen, int) {
    ShowGeneralHelp(state.config, state.run, state.selection, screen);
  };
  features.edit_element_file = [](AppState& state, Screen& screen, const Features& all, int capacity) {
    return EditElementFile(state.options, state.config, state.run, state.files, screen, all, capacity);
  };
  return features;
}

}  // namespace quarvo
