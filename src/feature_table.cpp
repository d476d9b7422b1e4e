#include "feature_table.h"

#include "analysis/age_analysis.h"
#include "analysis/analyse_input_file.h"
#include "checksums/correct_checksums.h"
#include "checksums/verify_checksums.h"
#include "editor/edit_element_file.h"

namespace quarvo {

Features MakeFeatures() {
  Features features;
  features.analyse_input_file = AnalyseInputFile;
  features.analyse_ages = AnalyseAges;
  features.verify_checksums = VerifyChecksumsAction;
  features.correct_checksums = CorrectChecksumsAction;
  features.edit_element_file = EditElementFile;
  return features;
}

}  // namespace quarvo
