/*
 * Turns the parsed feed into configuration changes, and separately lists what the feed holds
 * beyond the known names. `apply` asks a Walk for one value after another; the Walk parses the
 * text, records a row and returns the value only while the fault list is empty. The bodies of the
 * `if (auto v = ...)` statements are therefore the place where the configuration changes and most
 * effects fire. Since the first fault cuts off everything later, the order of the reads decides
 * what a faulty feed still changes. `unreadParts` works from its own table of names, which has to
 * follow the reads in `apply`.
 */
#include "game/ads/CommonFeed.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/ads/AdEnums.h"
#include "game/ads/Ad_Configs.h"
#include "game/ads/FeedNumbers.h"

namespace game {
namespace {

using engine::Result;
using engine::XmlElement;
using Outcome = FeedRow::Outcome;

constexpr int kGiftAmounts = 20;
constexpr int kMoreGames = 10;  // mgImgLink1 .. mgImgLink10

enum class Need { Required, Optional };

// An element of the feed as looked up: the node, or why there is none.
struct Element {
  // Empty when the element is absent; `missingRequired` then tells a fault from an allowed
  // absence.
  XmlElement node;
  std::string name;
  bool missingRequired = false;
};

Result<std::string> asText(std::string_view text) { return std::string(text); }

// A list of flags, one per table entry, no longer than the table.
auto flagList(int tableSize, std::string_view entries) {
  // A shorter list passes, but a fourth priority against a table of 3 is a failure, which the Walk
  // records as a fault. The lambda keeps only a view of `entries`, so that text must outlive it;
  // the callers pass literals.
  return [tableSize, entries](std::string_view text) -> Result<std::vector<int>> {
    auto list = parseFeedIntegerList(text);
    if (list && int(list->size()) > tableSize)
      return Result<std::vector<int>>::failure(std::to_string(list->size()) + " flags, more than the " +
                                               std::to_string(tableSize) + " " + std::string(entries));
    return list;
  };
}

// The type inside the parser's Result: std::string for asText, a vector of int for flagList.
template <class Parse>
using Parsed = std::remove_cvref_t<decltype(std::declval<Parse>()(std::string_view()).value())>;

// Walks the feed's values in order, recording each and every fault; it hands a value over
// for applying only while no fault has been found.
class Walk {
 public:
  Walk(const XmlElement& root, CommonFeed::Reading& out) : root_(root), out_(out) {}

  // The fault list itself is the stop switch: once `fault` has added an entry, no later value is
  // handed over.
  bool applying() const { return out_.faults.empty(); }

  Element element(std::string_view name, Need need) {
    Element e{root_.child(name), std::string(name)};
    if (!e.node && need == Need::Required) {
      e.missingRequired = true;
      // The absent element has no line of its own, so the fault carries the root's line.
      fault(root_.line(), e.name, "", "the element is missing");
    }
    return e;
  }

  // The attribute's value parsed, when it is there, well formed and still to be applied.
  // An absent optional attribute gives `absent` (when there is one) as an applied value.
  template <class Parse>
  std::optional<Parsed<Parse>> value(const Element& e, std::string_view attribute, Need need, Parse parse,
                                     std::optional<int> absent = std::nullopt) {
    FeedRow row;
    row.line = e.node ? e.node.line() : 0;
    row.element = e.name;
    row.attribute = std::string(attribute);
    const std::optional<std::string_view> text = e.node.attribute(attribute);
    std::optional<Parsed<Parse>> result;
    if (!e.node) {
      // No fault is added here: `element` has already recorded one for a required element. Under
      // an absent optional element even a Required attribute just counts as absent, which is how
      // LCCount and LFCount may be left out together with WatchToUnlockPop.
      row.outcome = e.missingRequired ? Outcome::NotApplied : Outcome::Absent;
    } else if (!text) {
      if (need == Need::Required) {
        fault(row.line, e.name, attribute, "the attribute is missing");
      } else if (!absent) {
        // The result stays empty, so the caller's setting keeps what it held.
        row.outcome = Outcome::Absent;
      } else if (applying()) {
        row.outcome = Outcome::Applied;
        row.value = std::to_string(*absent);
        // The default is an int, so it can only be assigned for an integer parser; for the other
        // result types this assignment would not compile.
        if constexpr (std::is_same_v<Parsed<Parse>, int>) result = *absent;
      }
    } else {
      row.value = std::string(*text);
      row.written = true;
      // Parsing happens even after an earlier fault, so further malformed values are still found;
      // only the handing over below depends on `applying`.
      auto parsed = parse(*text);
      if (!parsed) {
        fault(row.line, e.name, attribute, parsed.error());
      } else if (applying()) {
        row.outcome = Outcome::Applied;
        result = std::move(parsed.value());
      }
    }
    // One row is added per call whatever the outcome, so the rows follow the order of the reads.
    out_.rows.push_back(std::move(row));
    return result;
  }

  void fault(int line, std::string_view element, std::string_view attribute, std::string what) {
    out_.faults.push_back({line, std::string(element), std::string(attribute), std::move(what)});
  }

 private:
  XmlElement root_;
  CommonFeed::Reading& out_;
};

// Flags go by position, and any number other than 1 switches the entry off. Entries past the end
// of a short list keep their state: two flags change only entries 0 and 1. A position the table
// lacks gives null and is skipped.
void setFlags(std::vector<int> const& flags, auto entryAt) {
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (auto* entry = entryAt(i)) entry->IsActive = flags[i] == 1;
}

}  // namespace

CommonFeed::Reading CommonFeed::apply(const XmlElement& root, Ad_Configs& c, Effects& effects, engine::Random& random) {
  Reading out;
  Walk walk(root, out);
  // With a wrong root nothing is read: the result has this one fault and no rows.
  if (!root || root.name() != kRoot) {
    walk.fault(root.line(), "", "", "the root element is \"" + std::string(root.name()) + "\", not \"GameData\"");
    return out;
  }
  Element addelay = walk.element("Addelay", Need::Required);
  if (auto v = walk.value(addelay, "Addelay", Need::Required, parseFeedInteger)) {
    c.AdDelay = *v;
    // Keeps the last interstitial one full delay before game time 0: a delay of 45 stores -45.
    c.LastAdShownTime = -float(*v);
  }
  // A missing AdStartLvl is applied as 0 and so overwrites the stored start level, unlike an
  // optional value without a default.
  if (auto v = walk.value(addelay, "AdStartLvl", Need::Optional, parseFeedInteger, 0)) c.AdStartFromlvl = *v;

  Element version = walk.element("Version", Need::Required);
  if (auto v = walk.value(version, "Version", Need::Required, asText)) {
    // The comparison has to come before the overwrite. An equal version is only logged and does
    // not end the reading.
    if (*v == c.CurrentVersion) engine::Log::error("the feed's Version " + *v + " is the one already applied; reading on");
    c.CurrentVersion = *v;
  }

  Element popUps = walk.element("PopUpLvls", Need::Required);
  if (auto v = walk.value(popUps, "RateInLvls", Need::Required, parseFeedIntegerList)) c.RatingPopInLevels = *v;
  if (auto v = walk.value(popUps, "ShareInLvls", Need::Required, parseFeedIntegerList)) c.SharingPopInLevels = *v;
  // Presence is asked of the node itself, because `v` below is also empty after a fault, and
  // GiftCoins must still be checked then.
  const bool hasGiftLevels = popUps.node && popUps.node.attribute("GiftInLvls");
  if (auto v = walk.value(popUps, "GiftInLvls", Need::Optional, parseFeedIntegerList))
    c.GiftPopInLevels.insert(c.GiftPopInLevels.end(), v->begin(), v->end());
  // The level list above and the coin amounts here are appended to what the configuration holds,
  // whereas the rate and share lists are replaced. With GiftCoins at 50 each of the twenty amounts
  // is between 150 and 950. The sum is formed in long long and clamped, so a value near the int
  // limit cannot overflow.
  if (hasGiftLevels)
    if (auto v = walk.value(popUps, "GiftCoins", Need::Required, parseFeedInteger)) {
      engine::Log::error("GiftCoins=" + std::to_string(*v));
      // Each amount is the value plus 100 times k, k drawn afresh from 1 to 9.
      for (int i = 0; i < kGiftAmounts; ++i)
        c.GiftBoxCoinsList.push_back(int(std::clamp<long long>(*v + 100LL * random.range(1, 10), std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }

  Element unlock = walk.element("WatchToUnlockPop", Need::Optional);
  if (auto v = walk.value(unlock, "LCCount", Need::Required, parseFeedIntegerList))
    c.WatchToUnlockPopList_LC.insert(c.WatchToUnlockPopList_LC.end(), v->begin(), v->end());
  if (auto v = walk.value(unlock, "LFCount", Need::Required, parseFeedIntegerList))
    c.WatchToUnlockPopList_LF.insert(c.WatchToUnlockPopList_LF.end(), v->begin(), v->end());

  Element adType = walk.element("AdType", Need::Required);
  if (auto v = walk.value(adType, "RotationType", Need::Required, parseFeedIntegerList)) c.RotationAdsList = *v;
  if (auto v = walk.value(adType, "RotationRewardType", Need::Required, parseFeedIntegerList)) c.RotationVideoAdsList = *v;
  if (auto v = walk.value(adType, "RotationBannerType", Need::Required, parseFeedIntegerList)) c.RotationBannerAdsList = *v;
  // Read last in this element: a value returned here proves that the three rotation lists before
  // it were applied, so the effect sees all four together.
  if (auto v = walk.value(adType, "AdPriority", Need::Required, flagList(3, "priorities (rewarded, interstitial, banner)"))) {
    c.AdPriorityList = *v;
    effects.rotationApplied();
  }

  Element adIn = walk.element("AdIn", Need::Required);
  if (auto v = walk.value(adIn, "pages", Need::Required, flagList(enumCount<Actiontype>(), "actions")))
    setFlags(*v, [&](std::size_t i) { return c.buttonAction(Actiontype(int(i))); });
  if (auto v = walk.value(adIn, "BannerAdPages", Need::Required, flagList(enumCount<PageType>(), "pages")))
    setFlags(*v, [&](std::size_t i) { return c.bannerAtPage(PageType(int(i))); });
  // Any integer is stored as it stands; the range is not checked.
  if (auto v = walk.value(adIn, "RwdAdBreak", Need::Required, parseFeedInteger)) c.IsRwdAdBreakEnabled = *v;
  if (auto v = walk.value(adIn, "AdsOn", Need::Required, parseFeedInteger)) c.IsAdsOn = *v;
  if (auto v = walk.value(adIn, "MenuAdOn", Need::Required, parseFeedInteger)) {
    c.IsMenuAdOn = *v;
    // AdsOn must be read before MenuAdOn for this test to see the feed's value. Only 0 counts as
    // off here: a 2 in either does not open the menu.
    if (c.IsMenuAdOn == 0 || c.IsAdsOn == 0) {
      engine::Log::error("xml load handler call menuscene medu ad disabled case");
      effects.openMenuNow();
    }
  }

  Element debug = walk.element("Debug", Need::Required);
  if (auto v = walk.value(debug, "IsOn", Need::Required, parseFeedInteger)) {
    c.IsDebugOn = *v;
    effects.debugSwitched(*v);
  }

  Element moreGames = walk.element("moregames", Need::Optional);
  if (moreGames.node) {
    // A missing switch counts as 0 and still clears both lists, so old links do not survive a feed
    // that has the element but leaves them switched off.
    if (auto isMgOn = walk.value(moreGames, "IsMgOn", Need::Optional, parseFeedInteger, 0)) {
      c.MgImgLinkList.clear();
      c.MgLinkToList.clear();
      effects.moreGamesCleared(*isMgOn);
    }
    // The lists are read (and checked) past an earlier fault too, and applied only before one.
    const auto written = parseFeedInteger(moreGames.node.attribute("IsMgOn").value_or("0"));
    // Malformed text has already been recorded as a fault by the read above, so it only skips the
    // lists here.
    if (written && *written == 1) {
      // Both lists are packed: a missing number is skipped, so picture 3 may pair with target 2.
      std::vector<std::string> pictures, targets;
      for (int n = 1; n <= kMoreGames; ++n)
        if (auto text = moreGames.node.attribute("mgImgLink" + std::to_string(n))) {
          // The text is collected directly, since the Walk returns nothing after a fault; the
          // `value` call is there for its row.
          pictures.emplace_back(*text);
          walk.value(moreGames, "mgImgLink" + std::to_string(n), Need::Optional, asText);
        }
      // The bound is the number of pictures found, not the highest picture number. With pictures 1
      // and 3 only mgLinkto1 and mgLinkto2 are looked up, and mgLinkto3 is left out. A missing
      // target makes the second list shorter than the first.
      for (int n = 1; n <= int(pictures.size()); ++n)
        if (auto text = moreGames.node.attribute("mgLinkto" + std::to_string(n))) {
          targets.emplace_back(*text);
          walk.value(moreGames, "mgLinkto" + std::to_string(n), Need::Optional, asText);
        }
      if (pictures.empty())
        walk.fault(moreGames.node.line(), "moregames", "", "IsMgOn is 1 but there is no mgImgLink1 to mgImgLink10");
      // The empty-picture fault above also closes this gate, so both lists then stay cleared.
      if (walk.applying()) {
        c.MgImgLinkList = std::move(pictures);
        c.MgLinkToList = std::move(targets);
        effects.moreGamesListed();
      }
    }
  }
  return out;
}

std::vector<FeedFault> CommonFeed::unreadParts(const XmlElement& root) {
  struct Known {
    std::string_view element;
    std::vector<std::string_view> attributes;
  };
  // An attribute newly read in `apply` must be added here too, or it is reported as not read.
  static const std::vector<Known> known = {
      {"Addelay", {"Addelay", "AdStartLvl"}},
      {"Version", {"Version"}},
      {"PopUpLvls", {"RateInLvls", "ShareInLvls", "GiftInLvls", "GiftCoins"}},
      {"WatchToUnlockPop", {"LCCount", "LFCount"}},
      {"AdType", {"RotationType", "RotationRewardType", "RotationBannerType", "AdPriority"}},
      {"AdIn", {"pages", "BannerAdPages", "RwdAdBreak", "AdsOn", "MenuAdOn"}},
      {"Debug", {"IsOn"}},
      {"moregames", {"IsMgOn"}},
  };
  // Accepts exactly the numbers 1 to 10 as `to_string` writes them: mgImgLink10 matches,
  // mgImgLink01 and mgImgLink11 do not. Only the name counts, not the state of IsMgOn.
  const auto isMoreGamesLink = [](std::string_view name) {
    for (std::string_view prefix : {std::string_view("mgImgLink"), std::string_view("mgLinkto")})
      if (name.starts_with(prefix))
        for (int n = 1; n <= kMoreGames; ++n)
          if (name.substr(prefix.size()) == std::to_string(n)) return true;
    return false;
  };
  std::vector<FeedFault> out;
  std::vector<std::string_view> seen;
  for (const XmlElement& e : root.children()) {
    const auto k = std::find_if(known.begin(), known.end(), [&](const Known& x) { return x.element == e.name(); });
    if (k == known.end()) {
      out.push_back({e.line(), std::string(e.name()), "", "not read by the game"});
      continue;
    }
    // A repeated element is reported once as a whole, and its attributes are not examined.
    if (std::find(seen.begin(), seen.end(), e.name()) != seen.end()) {
      out.push_back({e.line(), std::string(e.name()), "", "not read by the game: only the first of this name is"});
      continue;
    }
    seen.push_back(e.name());
    for (std::string_view a : e.attributeNames())
      if (std::find(k->attributes.begin(), k->attributes.end(), a) == k->attributes.end() &&
          !(e.name() == "moregames" && isMoreGamesLink(a)))
        out.push_back({e.line(), std::string(e.name()), std::string(a), "not read by the game"});
    // GiftCoins is in the table above, so the attribute loop lets it pass; its dependence on
    // GiftInLvls needs this separate test.
    if (e.name() == "PopUpLvls" && e.attribute("GiftCoins") && !e.attribute("GiftInLvls"))
      out.push_back({e.line(), "PopUpLvls", "GiftCoins", "not read by the game: it is read only with GiftInLvls"});
  }
  return out;
}

}  // namespace game
