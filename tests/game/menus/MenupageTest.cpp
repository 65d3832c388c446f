/*
 * Tests the cash and first-start values kept in the settings store, and the label that shows the
 * cash. The Menupage calls for cash are static and work on the store, so several tests run with no
 * page at all; the others build a small scene through openMenu. Results are read from three sides:
 * the values in the temporary store, the recorded events, which give the order of writes, and the
 * log. Events and log lines pile up during a test, so the table tests clear or count them before
 * each row's call.
 */
#include "game/menus/Menupage.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempSettingsStore.h"
#include "engine/core/EventNames.h"

namespace {

using engine::SettingsValue;
using engine::SettingsValues;
using engine::TextLabel;
using game::Menupage;

// A string of 35 characters: a '1' for the first position, then 34 times '0'.
const std::string kFirstVehicles = "1" + std::string(34, '0');

class Cash : public testing_support::EngineFixture {
 protected:
  testing_support::TempSettingsStore temp;
  testing_support::LogCapture log;
  TextLabel* label = nullptr;

  Menupage& openMenu() {
    Menupage* page = nullptr;
    loadScene("Menu", 1, [&] {
      label = &engine::SceneObject::create("Cash").add<TextLabel>();
      page = &engine::SceneObject::create("Menupage").add<Menupage>();
      // The label is wired inside the builder, so it is in place by the time loadScene returns and
      // the tests can read its text without running a frame.
      page->Cashtext = label;
    });
    return *page;
  }
  // Keys come back in the order of writing and repeats are kept, so a key written twice is listed
  // twice.
  std::vector<std::string> keysWritten() const {
    std::vector<std::string> out;
    for (const auto& e : eventsNamed(engine::ev::StoreWrite)) out.push_back(e.text("key"));
    return out;
  }
};

TEST_F(Cash, CreatingTheMenuPageOnAnEmptyStoreWritesExactlyTheThreeCoreKeys) {
  Menupage& page = openMenu();
  // The whole store is compared, so one key too many fails just as a missing one does.
  EXPECT_EQ(temp->values(), (SettingsValues{{"Levelsunlocked", 1}, {"Vehiclesunlocked", kFirstVehicles}, {"Totalcash", 0}}));
  EXPECT_EQ(keysWritten(), (std::vector<std::string>{"Levelsunlocked", "Vehiclesunlocked", "Totalcash"}));
  EXPECT_EQ(Menupage::Obj.get(), &page);
  EXPECT_EQ(label->text(), "0");
}

TEST_F(Cash, FirstStartValuesAreWrittenOnlyForTheKeysThatAreMissing) {
  struct Row {
    const char* what;
    SettingsValues before;
    std::vector<std::string> written;
  } rows[] = {
      {"cash and vehicles present, levels missing",
       {{"Totalcash", 500}, {"Vehiclesunlocked", "11" + std::string(33, '0')}},
       {"Levelsunlocked"}},
      {"everything present", {{"Totalcash", 7}, {"Vehiclesunlocked", "1"}, {"Levelsunlocked", 4}}, {}},
      // A key that exists is left alone, whatever its type.
      {"cash stored as text", {{"Totalcash", "lots"}}, {"Levelsunlocked", "Vehiclesunlocked"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    temp->deleteAll();
    for (const auto& [key, value] : row.before) {
      // Only the two types used in the rows are handled. A row with a value of another type would
      // make std::get throw.
      if (const auto* n = std::get_if<std::int32_t>(&value)) temp->setInt(key, *n);
      else temp->setString(key, std::get<std::string>(value));
    }
    // Setting up the row writes to the store as well. Clearing here leaves only the writes made by
    // Initialzedata to be counted.
    events.clear();
    Menupage::Initialzedata();
    EXPECT_EQ(keysWritten(), row.written);
    for (const auto& [key, value] : row.before) EXPECT_EQ(*temp->find(key), value) << key;
  }
}

// Totalcash is written twice, first as 0 with the other first-start values and then as 750. Only
// the second counts as a cash move, which is why one event from 0 to 750 is expected. The amount
// must also still be there after the relaunch.
TEST_F(Cash, AddcashOnAnEmptyStoreWritesTheFirstStartValuesThenTheAmount) {
  Menupage::Addcash(750);
  EXPECT_EQ(temp->values(), (SettingsValues{{"Levelsunlocked", 1}, {"Vehiclesunlocked", kFirstVehicles}, {"Totalcash", 750}}));
  EXPECT_EQ(keysWritten(), (std::vector<std::string>{"Levelsunlocked", "Vehiclesunlocked", "Totalcash", "Totalcash"}));
  const auto moves = eventsNamed(engine::ev::Cash);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].integer("before"), 0);
  EXPECT_EQ(moves[0].integer("after"), 750);
  EXPECT_EQ(moves[0].text("by"), "Addcash");
  temp.relaunch();
  EXPECT_EQ(Menupage::Getcash(), 750);
}

// Sums that leave the int range stop at its end: INT_MAX - 10 plus 100 would be 90 too high and
// gives INT_MAX. The last row is the awkward one, since 0 - INT_MIN is 2147483648, one more than
// INT_MAX; negating the amount as an int before adding it would already overflow.
TEST_F(Cash, CashMovesByTheAmountAndStopsAtThe32BitLimitsInsteadOfWrapping) {
  using Move = std::function<void(int)>;
  const Move add = Menupage::Addcash, deduct = Menupage::Deductcash;
  struct Row {
    const char* what;
    int start;
    Move move;
    int amount;
    int after;
    bool saturates;
  } rows[] = {
      {"a level reward", 100, add, 50, 150, false},
      {"a purchase of all the cash", 500, deduct, 500, 0, false},
      {"a purchase nobody tested", 0, deduct, 100, -100, false},
      {"a reward past the top", INT_MAX - 10, add, 100, INT_MAX, true},
      {"a negative amount past the bottom", INT_MIN + 50, add, -100, INT_MIN, true},
      {"a purchase past the bottom", INT_MIN + 5, deduct, 10, INT_MIN, true},
      {"taking away the lowest amount", 0, deduct, INT_MIN, INT_MAX, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    temp->setInt("Totalcash", row.start);
    events.clear();
    // The log is not cleared between rows, so the count before the move is taken as a base. A
    // saturating row must add exactly one line, the others none.
    const int reportsBefore = log.count("does not fit");
    row.move(row.amount);
    EXPECT_EQ(Menupage::Getcash(), row.after);
    EXPECT_EQ(log.count("does not fit"), reportsBefore + (row.saturates ? 1 : 0)) << log.all();
    const auto moves = eventsNamed(engine::ev::Cash);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].integer("before"), row.start);
    EXPECT_EQ(moves[0].integer("after"), row.after);
  }
}

// The check is "at least", not "more than": with 1200 in store, 1200 passes and 1201 does not.
TEST_F(Cash, ExactlyEnoughCashIsAvailableAndDeductingItLeavesNothing) {
  temp->setInt("Totalcash", 1200);
  EXPECT_TRUE(Menupage::GetAvailablecash(1200));
  EXPECT_TRUE(Menupage::GetAvailablecash(1199));
  EXPECT_FALSE(Menupage::GetAvailablecash(1201));
  Menupage::Deductcash(1200);
  EXPECT_EQ(Menupage::Getcash(), 0);
  EXPECT_FALSE(Menupage::GetAvailablecash(1));
}

TEST_F(Cash, DeductcashRefreshesTheLiveMenuPageAndWorksWithoutOne) {
  Menupage& page = openMenu();
  Menupage::Addcash(900);
  EXPECT_EQ(label->text(), "0") << "Addcash refreshes no label";
  Menupage::Deductcash(300);
  // 0 + 900 - 300 = 600. The label jumps straight from 0 because it is read from the store at the
  // refresh, so the earlier 900 is not lost.
  EXPECT_EQ(label->text(), "600");

  page.Cashtext = nullptr;
  page.CheckCash();  // a page without a cash display
  page.object().destroy();
  // After a frame Obj must read as empty rather than point to the destroyed page; the call below
  // depends on that to tell that there is nothing to refresh.
  runFrames(1);
  EXPECT_FALSE(Menupage::Obj);
  Menupage::Deductcash(100);  // from the level scene: no page to refresh
  EXPECT_EQ(Menupage::Getcash(), 500);
}

}  // namespace
