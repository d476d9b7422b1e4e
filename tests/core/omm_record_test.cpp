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

// The records of a file stand in the store's blocks: each keeps its own alive, past the store
// and the records beside it, a record too large for a block included; a copy of one is a
// record of its own.
TEST(OmmRecordStore, RecordsOutliveTheStoreAndOneAnother) {
  std::vector<std::shared_ptr<OmmRecord>> records;
  OmmRecord copied;
  {
    OmmRecordStore store;
    for (int i = 0; i < 5000; ++i) {
      const std::string value = i == 2500 ? std::string(3 << 20, 'v') : std::to_string(i) + std::string(i % 50, '.');
      const std::vector<OmmRecord::Item> items = {{"NORAD_CAT_ID", value}, {"COMMENT", "record"}};
      records.push_back(store.Make(items, OmmForm::kXml));
    }
    records[7]->Set("COMMENT", "edited in place");  // the record then keeps a block of its own
    copied = *records[9];
  }
  for (std::size_t i = 0; i < records.size(); i += 2) records[i].reset();
  for (int i = 1; i < 5000; i += 2) {
    const OmmRecord& record = *records[static_cast<std::size_t>(i)];
    ASSERT_EQ(record.items().size(), 2u) << i;
    EXPECT_EQ(record.form, OmmForm::kXml);
    EXPECT_EQ(*record.Find("NORAD_CAT_ID"), std::to_string(i) + std::string(i % 50, '.')) << i;
    EXPECT_EQ(*record.Find("COMMENT"), i == 7 ? "edited in place" : "record");
  }
  records.clear();
  EXPECT_EQ(Texts(copied), (std::vector<std::string>{"NORAD_CAT_ID=9.........", "COMMENT=record"}));
  OmmRecord moved = std::move(copied);
  EXPECT_EQ(moved.items().size(), 2u);

  OmmRecordStore store;
  const std::shared_ptr<OmmRecord> large =
      store.Make(std::vector<OmmRecord::Item>{{"COMMENT", std::string(3 << 20, 'v')}}, OmmForm::kKvn);
  EXPECT_EQ(large->Find("COMMENT")->size(), std::size_t{3} << 20);
}

}  // namespace
}  // namespace quarvo
