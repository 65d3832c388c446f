/*
 * Checks how XML text is parsed into elements that can be looked up by name. Each test hands a
 * literal string to parse, whose result is tested like a bool before either the root or the error
 * text is read from it. Line numbers are part of what is promised, for elements and for faults
 * alike.
 */
#include "engine/net/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

using engine::XmlDocument;

TEST(XmlDocument, FindsChildrenAndAttributesByNameAndKnowsTheirLines) {
  auto doc = XmlDocument::parse("<?xml version=\"1.0\"?>\n<GameData>\n  <Addelay Addelay=\" 30 \"/>\n"
                                "  <!-- a note -->\n  <AdIn AdsOn=\"0\" MenuAdOn=\"1\"/>\n</GameData>\n");
  ASSERT_TRUE(doc) << doc.error();
  const engine::XmlElement root = doc->root();
  EXPECT_EQ(root.name(), "GameData");
  EXPECT_EQ(root.line(), 2);
  EXPECT_EQ(root.child("Addelay").attribute("Addelay"), " 30 ") << "values as written, blanks kept";
  // Lines count from 1 and the comment's own line counts too: declaration 1, GameData 2, Addelay
  // 3, comment 4, AdIn 5.
  EXPECT_EQ(root.child("AdIn").line(), 5);
  EXPECT_EQ(root.child("AdIn").attributeNames(), (std::vector<std::string_view>{"AdsOn", "MenuAdOn"}));
  EXPECT_FALSE(root.child("AdIn").attribute("pages")) << "an absent attribute is nothing, not empty";
  EXPECT_EQ(root.children().size(), 2u) << "comments are no elements";
  // Lookups on no element find nothing rather than fail.
  EXPECT_FALSE(root.child("Debug"));
  EXPECT_FALSE(root.child("Debug").child("IsOn"));
  EXPECT_FALSE(root.child("Debug").attribute("IsOn"));
}

TEST(XmlDocument, ElementsKeepTheirDocumentAlive) {
  engine::XmlElement kept;
  {
    auto doc = XmlDocument::parse("<games><Landscape mimg=\"a.png\"/></games>");
    ASSERT_TRUE(doc);
    // The parse result dies with this block, so the attribute read below works only if the element
    // itself holds on to what it was parsed from.
    kept = doc->root().child("Landscape");
  }
  EXPECT_EQ(kept.attribute("mimg"), "a.png");
}

TEST(XmlDocument, AFaultNamesItsLine) {
  struct Row {
    const char* text;
    const char* error;
  } rows[] = {
      {"<GameData>\n<Addelay Addelay=\"30\">\n</GameData>", "line 3"},  // tags that do not match
      {"<GameData>\n<Addelay Addelay=30/>\n</GameData>", "line 2"},     // an attribute without quotes
      {"", "No document element"},                                      // nothing at all
      {"   \n  \n", "line 3: No document element"},                      // blanks only
      {"<?xml version=\"1.0\"?>\n<GameData>", "line 2"},              // cut short
  };
  for (const Row& row : rows) {
    auto doc = XmlDocument::parse(row.text);
    ASSERT_FALSE(doc) << row.text;
    EXPECT_NE(doc.error().find(row.error), std::string::npos) << row.text << " -> " << doc.error();
  }
}

TEST(XmlDocument, ADocumentCannotDefineEntitiesThatGrowIt) {
  auto doc = XmlDocument::parse("<!DOCTYPE r [<!ENTITY big \"xxxxxxxxxxxxxxxx\">]>\n<r v=\"&big;&amp;\"/>");
  ASSERT_TRUE(doc) << doc.error();
  EXPECT_EQ(doc->root().attribute("v"), "&big;&") << "its own entities stay as written; the standard ones are read";
}

}  // namespace
