/*
 * Checks that a select-file line keeps the catalog number's leading blank, drops the name's
 * trailing blanks and cuts it at 40 characters.
 */
#include "core/select_file.h"

#include <gtest/gtest.h>

namespace quarvo {
namespace {

TEST(SelectFileLine, IsTheCatalogNumberAColonAndTheNameWithoutTrailingBlanks) {
  EXPECT_EQ(SelectFileLine("14781", "UOSAT 2 (UO-11)                         "), "14781:UOSAT 2 (UO-11)");
  EXPECT_EQ(SelectFileLine(" 5398", "X"), " 5398:X");
  EXPECT_EQ(SelectFileLine("00005", std::string(45, 'N')), "00005:" + std::string(40, 'N'));
}

}  // namespace
}  // namespace quarvo
