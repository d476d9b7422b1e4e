#include "core/omm_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarvo {
namespace {

std::vector<std::string> Texts(const OmmRecord& record) {
  std::vector<std::string> texts;
  for (const OmmRecord::Item& item : record.items())
    texts.push_back(std::string(item.keyword) + "=" + std::string(item.value));
  return texts;
}

TEST(OmmRecord, KeepsItsTextsAfterWhatItWasMadeFromIsGone) {
  std::unique_ptr<OmmRecord> record;
  {
    std::vector<std::string> texts = {"OBJECT_NAME", "A NAME LONGER THAN A SHORT STRING HOLDS", "GP_ID", "12345"};
    const std::vector<OmmRecord::Item> items = {{texts[0], texts[1]}, {texts[2], texts[3]}};
    record = std::make_unique<OmmRecord>(items, OmmForm::kJson);
    for (std::string& text : texts) text.assign(text.size(), 'x');
  }
  const std::vector<std::string> expected = {"OBJECT_NAME=A NAME LONGER THAN A SHORT STRING HOLDS", "GP_ID=12345"};
  EXPECT_EQ(Texts(*record), expected);
  EXPECT_EQ(record->form, OmmForm::kJson);

  auto copy = std::make_unique<OmmRecord>(*record);
  record.reset();
  EXPECT_EQ(Texts(*copy), expected);
  OmmRecord moved = std::move(*copy);
  copy.reset();
  EXPECT_EQ(Texts(moved), expected);
  ASSERT_NE(moved.Find("GP_ID"), nullptr);
  EXPECT_EQ(*moved.Find("GP_ID"), "12345");
  EXPECT_EQ(moved.Find("gp_id"), nullptr);  // keywords keep their letter case

  OmmRecord assigned;
  assigned = moved;
  const OmmRecord& same = assigned;
  assigned = same;  // a record given itself stays as it was
  EXPECT_EQ(Texts(assigned), expected);
}

TEST(OmmRecord, EditsKeepTheOrderAndMayTakeTheRecordsOwnTexts) {
  OmmRecord record{{"COMMENT", "ONE"}, {"EPOCH", "2020-10-13T04:52:48.472320"}, {"COMMENT", "TWO"}};
  record.Set("COMMENT", "FIRST");              // the first of the keyword only
  record.Set("BSTAR", *record.Find("EPOCH"));  // a value viewing the record itself
  EXPECT_EQ(Texts(record), (std::vector<std::string>{"COMMENT=FIRST", "EPOCH=2020-10-13T04:52:48.472320", "COMMENT=TWO",
                                                     "BSTAR=2020-10-13T04:52:48.472320"}));
  record.Remove("COMMENT");
  EXPECT_EQ(Texts(record),
            (std::vector<std::string>{"EPOCH=2020-10-13T04:52:48.472320", "BSTAR=2020-10-13T04:52:48.472320"}));
  record.Assign({});
  EXPECT_TRUE(record.items().empty());
  EXPECT_EQ(record.Find("EPOCH"), nullptr);
}

}  // namespace
}  // namespace quarvo
