#include "engine/script/Script.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Script, SplitsWordsKeepsQuotedTextAndSkipsComments) {
  auto s = Script::parse("# a comment\n\nwait 2.5   # trailing\r\npress NamePage.SetName \"Rider One\"\n  quit", "t.txt");
  ASSERT_TRUE(s) << s.error();
  ASSERT_EQ(s->lines.size(), 3u);
  EXPECT_EQ(s->lines[0].number, 3);
  EXPECT_EQ(s->lines[0].command, "wait");
  EXPECT_EQ(s->lines[0].args, std::vector<std::string>{"2.5"});
  EXPECT_EQ(s->lines[0].text, "wait 2.5");
  EXPECT_EQ(s->lines[1].args, (std::vector<std::string>{"NamePage.SetName", "Rider One"}));
  EXPECT_EQ(s->lines[2].number, 5);
}

TEST(Script, AnOpenQuoteNamesFileAndLine) {
  auto s = Script::parse("wait 1\npress X \"oops\n", "flows/menu.txt");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.error(), "flows/menu.txt:2: a quote is not closed");
  EXPECT_FALSE(Script::load("/no/such/script.txt"));
}

}  // namespace
}  // namespace engine
