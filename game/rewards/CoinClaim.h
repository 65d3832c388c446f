#pragma once

#include <string>
#include <string_view>

namespace game {

// The payment of a coin popup's claim (the daily gift, the offline earnings, the coins-added
// popup), at most once per opening: the amount, doubled for a claim by video, plus the ad
// manager's RewardToWatchAnotherVideo goes into the cash, and the toast says so ("1250 coins
// added successfully"). A second press, a second video or a press while the popup waits to
// close pays nothing more. The doubled amount is worked out from the popup's amount, which
// stays as it is.
class CoinClaim {
 public:
  // A new opening, which may pay once.
  void open() { paid_ = false; }
  // True, with a log line naming `popup`, when this opening has paid: nothing more comes.
  bool alreadyPaid(std::string_view popup) const;

  // Pays RewardToWatchAnotherVideo + `times` x `coins` unless this opening has paid already
  // (then false).
  bool pay(int coins, int times, std::string_view popup);

  // What a claim pays, kept within the cash's 32 bits.
  static int amount(int coins, int times);
  // "1000 coins added successfully".
  static std::string toastText(int coins);

 private:
  bool paid_ = false;
};

}  // namespace game
