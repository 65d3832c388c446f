/*
 * Splits settings lines into words, hands them to NetworkBehaviour::apply() and reads the fields
 * back. An empty string returned means the setting was taken; anything else is the error text, and
 * the fields checked must then still hold their defaults.
 */
#include "packages/adnetwork/NetworkBehaviour.h"

#include <gtest/gtest.h>

#include <sstream>

namespace adnetwork {
namespace {

// Runs of spaces count as one gap, and an empty line gives no words.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TEST(NetworkBehaviour, SettingsInTheScriptsWordsChangeTheirKindOnly) {
  // One object takes all five settings, so each must leave the earlier ones standing.
  NetworkBehaviour b;
  EXPECT_EQ(b.apply(words("rewarded fill 0")), "");
  EXPECT_EQ(b.apply(words("interstitial load 2.0")), "");
  EXPECT_EQ(b.apply(words("rewarded order close-first")), "");
  EXPECT_EQ(b.apply(words("banner fail load")), "");
  EXPECT_EQ(b.apply(words("rewarded length 0.5")), "");
  EXPECT_EQ(b.rewarded.fill, 0.f);
  // Fill was set for rewarded ads only, and load below for interstitial only; the other kind keeps
  // its default, 1 and 1.5 s.
  EXPECT_EQ(b.interstitial.fill, 1.f);
  EXPECT_EQ(b.interstitial.loadSeconds, 2.f);
  EXPECT_EQ(b.rewarded.loadSeconds, 1.5f);
  EXPECT_EQ(b.rewardOrder, NetworkBehaviour::RewardOrder::CloseFirst);
  EXPECT_EQ(b.banner.failure, NetworkBehaviour::Failure::Load);
  EXPECT_EQ(b.videoSeconds, 0.5f);
}

TEST(NetworkBehaviour, AMistakeSaysWhatWasWrongAndChangesNothing) {
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"rewarded fill", "expected three words"},                      // a word short
      {"video fill 0", "\"video\" is not a kind of ad"},               // no such kind
      {"rewarded fill 2", "fill takes a chance from 0 to 1, not \"2\""},  // past 1
      {"rewarded fill half", "not \"half\""},                         // not a number
      {"interstitial load -1", "load takes the seconds"},             // negative
      {"interstitial load 1s", "not \"1s\""},                          // a unit glued on
      {"banner fail show", "a banner: load or none"},                  // banners do not show full screen
      {"interstitial order close-first", "\"order\" is not a setting of interstitial ads"},  // videos only
      {"rewarded order sideways", "order takes reward-first or close-first"},
  };
  for (const auto& c : cases) {
    // A new object for each line, so the values compared below are the defaults and no case can
    // hide another's change.
    NetworkBehaviour b;
    const std::string error = b.apply(words(c.line));
    // Looks for a part of the message, so a case need only give the words that tell its mistake
    // apart.
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> " << error;
    EXPECT_EQ(b.rewarded.fill, 1.f) << c.line;
    EXPECT_EQ(b.interstitial.loadSeconds, 1.f) << c.line;
    EXPECT_EQ(b.rewardOrder, NetworkBehaviour::RewardOrder::RewardFirst) << c.line;
  }
}

}  // namespace
}  // namespace adnetwork
