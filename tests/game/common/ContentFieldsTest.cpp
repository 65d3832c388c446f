#include "game/common/ContentFields.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "tests/support/LogCapture.h"

namespace {

using game::ContentFields;

// A number beyond the range of a float is no value a float field can take: it is refused
// like a value of the wrong kind, and the field keeps what it had.
TEST(ContentFields, ANumberTooLargeForAFloatIsReportedAndLeavesTheFieldAsItWas) {
  struct Row {
    const char* json;
    const char* report;
  } rows[] = {
      {R"({"delay": 1e39})", "Test.json: delay: not a number a float can hold"},
      {R"({"delay": -1e39})", "Test.json: delay: not a number a float can hold"},
      {R"({"delay": "soon"})", "Test.json: delay: not a number"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    testing_support::LogCapture log;
    const nlohmann::json object = nlohmann::json::parse(row.json);
    ContentFields fields(object, "Test.json");
    float delay = 2.5f;
    EXPECT_FALSE(fields.read("delay", delay));
    EXPECT_EQ(delay, 2.5f);
    EXPECT_EQ(log.count(row.report), 1) << log.all();
    EXPECT_EQ(log.lines().size(), 1u) << log.all();
  }

  testing_support::LogCapture log;
  const nlohmann::json object = nlohmann::json::parse(R"({"edge": 3.4028234e38, "list": [1, 2e39]})");
  ContentFields fields(object, "Test.json");
  float edge = 0.f;
  EXPECT_TRUE(fields.read("edge", edge)) << "the largest float is still one";
  EXPECT_GT(edge, 3.4e38f);
  std::vector<float> list{7.f};
  EXPECT_FALSE(fields.read("list", list));
  EXPECT_EQ(list, std::vector<float>{7.f});
  EXPECT_EQ(log.count("Test.json: list: not a number a float can hold"), 1) << log.all();
}

}  // namespace
