/*
 * Checks how feed text becomes numbers: single integers first, then lists joined by underscores,
 * whose pieces follow the same integer rules. Both parsers return either a value or an error text,
 * and the tests compare the wording as well.
 */
#include "game/ads/FeedNumbers.h"

#include <gtest/gtest.h>

namespace {

TEST(FeedNumbers, IntegersAllowBlanksAroundAndALeadingSign) {
  struct Row {
    const char* text;
    bool ok;
    // The lowest int is written as -2147483647 - 1 in the table, because 2147483648 does not fit
    // an int before the minus is applied.
    int value;
  } rows[] = {
      {"30", true, 30},
      {" +12 ", true, 12},       // blanks around and a plus
      {"\t-3\n", true, -3},      // tabs and line breaks are blanks too
      {"007", true, 7},          // leading zeros
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},  // one past the top: malformed, not wrapped
      {"", false, 0},
      {"   ", false, 0},
      {"1 2", false, 0},         // a blank inside
      {"+-5", false, 0},         // two signs
      {"- 5", false, 0},         // a blank after the sign
      {"+", false, 0},
      {"12abc", false, 0},
      {"1.5", false, 0},
      {"0x10", false, 0},
  };
  for (const Row& row : rows) {
    auto parsed = game::parseFeedInteger(row.text);
    EXPECT_EQ(bool(parsed), row.ok) << '"' << row.text << '"' << " " << parsed.error();
    // Dereferencing needs a parsed value, so a row that failed above is not read here.
    if (parsed && row.ok) {
      EXPECT_EQ(*parsed, row.value) << row.text;
    }
  }
  EXPECT_EQ(game::parseFeedInteger("2147483648").error(), "\"2147483648\" is beyond the range of an integer");
}

TEST(FeedNumbers, ListsAreIntegersJoinedByUnderscoresWithNoEmptyPiece) {
  EXPECT_EQ(*game::parseFeedIntegerList("2_5_10"), (std::vector<int>{2, 5, 10}));
  EXPECT_EQ(*game::parseFeedIntegerList(" 3 _ -7 "), (std::vector<int>{3, -7})) << "each piece is an integer";
  EXPECT_EQ(*game::parseFeedIntegerList("0"), (std::vector<int>{0})) << "a level that does not exist schedules nothing";
  EXPECT_EQ(game::parseFeedIntegerList("").error(), "empty, not a list of integers");
  for (const char* bad : {"3__7", "_3", "3_", "_", "3_x", "1_99999999999"})
    EXPECT_FALSE(game::parseFeedIntegerList(bad)) << bad;
  // The pieces are "3", "" and "7", counted from 1, so the empty one is piece 2.
  EXPECT_EQ(game::parseFeedIntegerList("3__7").error(), "piece 2 of \"3__7\": empty, not an integer");
}

}  // namespace
