#include "core/omm_csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvo {
namespace {

// Each record as its values joined by "|", with the reason after a "!" where it has one.
std::vector<std::string> Rows(const OmmParse& parse) {
  std::vector<std::string> rows;
  for (const ParsedOmmRecord& parsed : parse.records) {
    std::string row;
    for (const OmmRecord::Item& item : parsed.record.items()) row += (row.empty() ? "" : "|") + std::string(item.value);
    if (!parsed.problem.empty()) row += "!" + parsed.problem;
    rows.push_back(row);
  }
  return rows;
}

// Rows with and without quotes give their fields alike: blanks and tabs around an unquoted
// field go, a line of blanks is no row, and a carriage return inside a line ends a row.
TEST(OmmCsvReader, FieldsAsTheRowsWriteThem) {
  struct Case {
    const char* rows;  // after the header "A,B,C\r\n"
    std::vector<std::string> expected;
  } cases[] = {
      {" x ,\ty\t, z z \r\n", {"x|y|z z"}},
      {"x,,z\r\n\"x\",,\"z\"\r\n", {"x||z", "x||z"}},
      {"x,y,\r\nx,y,  \n", {"x|y|", "x|y|"}},
      {"a,b,c\r\n   \r\n\t\n\r\nd,e,f", {"a|b|c", "d|e|f"}},
      {"a,b\rc,d,e\n", {"a|b!the row has 2 fields, the header 3", "c|d|e"}},
      {"\"two\nlines\",y,z\np,q,r\n", {"two\nlines|y|z", "p|q|r"}},
      {"\" q \", r ,\"s,t\"\nu,v,w,x\n", {" q |r|s,t", "u|v|w!the row has 4 fields, the header 3"}},
  };
  for (const Case& c : cases) {
    const OmmParse parse = ReadOmmCsv(std::string("A,B,C\r\n") + c.rows);
    EXPECT_EQ(parse.malformed, "") << c.rows;
    EXPECT_EQ(Rows(parse), c.expected) << c.rows;
    for (const ParsedOmmRecord& parsed : parse.records) {
      ASSERT_FALSE(parsed.record.items().empty());
      EXPECT_EQ(parsed.record.items()[0].keyword, "A");
    }
  }
}

}  // namespace
}  // namespace quarvo
