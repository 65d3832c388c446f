#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

namespace game {
struct RatePage {};
template <class T>
struct FakePopup {};
}  // namespace game
struct Menupage {};

namespace {

// The event log calls a page by its class's name: known at compile time, without namespaces.
static_assert(engine::typeName<game::RatePage>() == "RatePage");
static_assert(engine::typeName<Menupage>() == "Menupage", "no namespace at all");
static_assert(engine::typeName<int>() == "int");

TEST(TypeName, TemplateArgumentsKeepTheirNamespacesButTheClassLosesItsOwn) {
  EXPECT_EQ(engine::typeName<game::FakePopup<game::RatePage>>(), "FakePopup<game::RatePage>");
}

}  // namespace
