#include "feature_table.h"

namespace quarvo {

Features MakeFeatures() {
  Features features;
  return features;
}

}  // namespace quarvo
