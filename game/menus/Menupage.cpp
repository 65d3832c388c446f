#include "game/menus/Menupage.h"

#include <limits>
#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/EventNames.h"
#include "engine/core/Log.h"

namespace game {

bool Menupage::Isfromlevelcomplete = false;
bool Menupage::Isfromelevelfail = false;

void Menupage::onPageCreated() {
  Initialzedata();
  CheckCash();
}

void Menupage::Initialzedata() {
  // The first-start values are the keys' own defaults, the ones their readers fall back on.
  if (!isStored(Levelsunlocked)) writeStored(keys::Levelsunlocked, keys::Levelsunlocked.whenMissing);
  if (!isStored(Vehiclesunlocked)) writeStored(keys::Vehiclesunlocked, keys::Vehiclesunlocked.whenMissing);
  if (!isStored(Totalcash)) writeStored(keys::Totalcash, keys::Totalcash.whenMissing);
}

void Menupage::moveCash(long long by, std::string_view operation) {
  constexpr long long kLowest = std::numeric_limits<int>::min();
  constexpr long long kHighest = std::numeric_limits<int>::max();
  const int before = Getcash();
  const long long wanted = before + by;
  const int after = int(wanted < kLowest ? kLowest : (wanted > kHighest ? kHighest : wanted));
  if (after != wanted)
    engine::Log::report(engine::LogLevel::Warning, std::string(operation) + ": the cash " + std::to_string(before) +
                                                       " moved by " + std::to_string(by) +
                                                       " does not fit; it stays at " + std::to_string(after));
  writeStored(keys::Totalcash, after);
  engine::emitEvent(engine::ev::Cash, {{"before", before}, {"after", after}, {"by", operation}});
}

void Menupage::Addcash(int cashtobeadded) {
  Initialzedata();
  moveCash(cashtobeadded, "Addcash");
}

void Menupage::Deductcash(int cashtobeadded) {
  moveCash(-static_cast<long long>(cashtobeadded), "Deductcash");
  if (Menupage* page = Obj.get()) page->CheckCash();
}

int Menupage::Getcash() { return readStored(keys::Totalcash); }

bool Menupage::GetAvailablecash(int Checkcash) { return Getcash() >= Checkcash; }

void Menupage::CheckCash() {
  if (engine::TextLabel* label = Cashtext.get()) label->setText(std::to_string(Getcash()));
}

}  // namespace game
