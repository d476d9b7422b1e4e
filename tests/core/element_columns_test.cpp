#include <gtest/gtest.h>

#include <string>

#include "core/field_texts.h"
#include "core/new_set.h"
#include "core/set_format.h"

namespace quarvo {
namespace {

// Every column of a ruler line holds a character of its own, and line 2 runs the other
// way, so a field read one column off, too wide, too narrow or from the other line gives
// another text.
const std::string kRuler = "123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&()*";
const std::string kReversed(kRuler.rbegin(), kRuler.rend());

TEST(FieldTexts, EachFieldFromItsOwnColumns) {
  ASSERT_EQ(kRuler.size(), 69u);
  const ElementSet set = ElementSet::From("RULER", kRuler, kReversed);
  const std::array<std::string, 12> texts = FieldTexts(set);
  EXPECT_EQ(texts[0], "RULER" + std::string(35, ' '));
  EXPECT_EQ(texts[1], "34567");           // catalog number, line 1 columns 3-7
  EXPECT_EQ(texts[2], "jklmnopqrstuvw");  // epoch, line 1 columns 19-32
  EXPECT_EQ(texts[3], "&()");             // element set number, line 1 columns 66-68
  EXPECT_EQ(texts[4], "ZYXWVUTS");        // inclination, line 2 columns 9-16
  EXPECT_EQ(texts[5], "QPONMLKJ");        // right ascension of the node, line 2 columns 18-25
  EXPECT_EQ(texts[6], ".HGFEDCB");        // eccentricity, line 2 columns 27-33
  EXPECT_EQ(texts[7], "zyxwvuts");        // argument of perigee, line 2 columns 35-42
  EXPECT_EQ(texts[8], "qponmlkj");        // mean anomaly, line 2 columns 44-51
  EXPECT_EQ(texts[9], "hgfedcba987");     // mean motion, line 2 columns 53-63
  EXPECT_EQ(texts[10], "yzABCDEFGH");     // decay rate, line 1 columns 34-43
  EXPECT_EQ(texts[11], "65432");          // epoch orbit, line 2 columns 64-68
}

TEST(FieldTexts, TheEccentricityBehindItsAssumedPoint) {
  const std::string line2 = "2 07530 101.6660 350.5859 0011799 260.7489 115.8236 12.53630761975916";
  EXPECT_DOUBLE_EQ(EccentricityOf(line2), 0.0011799);
  EXPECT_EQ(EccentricityOf("2 07530 101.6660 350.5859"), 0.0);  // a line that ends before it
}

TEST(NewSet, EveryFieldInItsZeroFormAndTheSetInLine) {
  EXPECT_EQ(kNewSetLine1, "1 00000U          00000.00000000  .00000000  00000-0  00000-0 0  0000");
  EXPECT_EQ(kNewSetLine2, "2 00000 000.0000 000.0000 0000000 000.0000 000.0000 00.00000000 00000");
  EXPECT_TRUE(IsPlaceableSet(kNewSetLine1, kNewSetLine2));
  EXPECT_TRUE(HasSetFormat(kNewSetLine1, kNewSetLine2));
}

}  // namespace
}  // namespace quarvo
