/*
 * Checks catalog numbers against their five-column form in both directions, including the leading
 * letter used from 100000 on.
 */
#include "core/catalog_number.h"

#include <gtest/gtest.h>

namespace quarvo {
namespace {

TEST(CatalogNumber, FiveColumnsEachWay) {
  struct Case {
    long number;
    const char* columns;
  };
  for (const Case& c :
       {Case{0, "00000"}, Case{7530, "07530"}, Case{99999, "99999"}, Case{100000, "A0000"}, Case{100001, "A0001"},
        Case{123456, "C3456"}, Case{180000, "J0000"}, Case{230000, "P0000"}, Case{339999, "Z9999"}}) {
    EXPECT_EQ(CatalogColumns(c.number), c.columns) << c.number;
    EXPECT_EQ(CatalogNumberOf(c.columns), c.number) << c.columns;
  }
}

TEST(CatalogNumber, OutsideTheFormIsNothing) {
  EXPECT_FALSE(CatalogColumns(340000));
  EXPECT_FALSE(CatalogColumns(-1));
  for (const char* text : {"", "     ", "I0000", "O1234", "a0001", "A001", "A00012", "12 45", "1234X"})
    EXPECT_FALSE(CatalogNumberOf(text)) << '"' << text << '"';
  // A leading blank is accepted, unlike the inner one in "12 45".
  EXPECT_EQ(CatalogNumberOf(" 7530"), 7530);
}

}  // namespace
}  // namespace quarvo
