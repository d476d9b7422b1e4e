#include "feature_table.h"

#include "analysis/age_analysis.h"
#include "analysis/analyse_input_file.h"
#include "checksums/correct_checksums.h"
#include "checksums/verify_checksums.h"
#include "shell/config_editor.h"
#include "tools/file_viewer.h"
#include "tools/general_help.h"

namespace quarvo {

Features MakeFeatures() {
  Features features;
  features.analyse_input_file = AnalyseInputFile;
  features.analyse_ages = AnalyseAges;
  features.verify_checksums = VerifyChecksumsAction;
  features.correct_checksums = CorrectChecksumsAction;
  features.edit_config = ConfigEditor;
  features.view_file = ViewFile;
  features.help = [](AppState& state, Screen& screen, int) { ShowGeneralHelp(state, screen); };
  return features;
}

}  // namespace quarvo
