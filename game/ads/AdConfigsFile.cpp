/*
 * Fills an Ad_Configs from JSON, starting from the values a fresh asset holds. load and parse
 * differ only in where the JSON object comes from; both hand it to readAsset, which reads the
 * plain fields by name and passes the two labelled tables to readTable. Values with a fixed shape
 * are checked before they replace what the asset already has, and problems go to the ContentFields
 * reports while reading carries on with the next field.
 */
#include "game/ads/AdConfigsFile.h"

#include <nlohmann/json.hpp>

#include "game/common/ContentFile.h"

namespace game {
namespace {

using nlohmann::json;

// One table: exactly one entry per enumeration value, in order, each labelled with the
// value it belongs to. A table of the wrong size stays as a fresh asset has it; a wrong
// entry keeps its fresh flag.
template <class Entry, class E>
void readTable(ContentFields& fields, std::string_view name, std::string_view labelName, std::vector<Entry>& table,
               E Entry::*label) {
  const json* list = fields.array(name);
  if (!list) return;
  // The size is checked before any entry is read, so a list that is too short or too long changes
  // nothing in the table.
  if (list->size() != table.size()) {
    fields.error(name, "holds " + std::to_string(list->size()) + " entries, not one per value (" +
                           std::to_string(table.size()) + ")");
    return;
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The path names the exact entry in reports, for instance M_Ad_BannerAtPage[3].
    const std::string at = std::string(name) + "[" + std::to_string(i) + "]";
    if (!(*list)[i].is_object()) {
      fields.error(at, "not an object");
      continue;
    }
    ContentFields entry((*list)[i], fields.file(), fields.fieldPath(at));
    // The label is read into a copy and only compared: the table's own label, set by the fresh
    // asset, decides what belongs at each position. If position 1 holds LvlSelection and the file
    // says Menu there, the mismatch is reported and the table still says LvlSelection.
    E named = table[i].*label;
    if (entry.readEnum(labelName, named) && named != table[i].*label)
      entry.error(labelName, "\"" + enumName(named) + "\" does not belong at position " + std::to_string(i) + " (" +
                                 enumName(table[i].*label) + " does)");
    entry.read("IsActive", table[i].IsActive);
    entry.reportUnknownFields();
  }
}

void readAsset(ContentFields& f, Ad_Configs& asset) {
  f.read("CurrentVersion", asset.CurrentVersion);
  f.read("AdDelay", asset.AdDelay);
  f.read("LastAdShownTime", asset.LastAdShownTime);
  f.read("IsDebugOn", asset.IsDebugOn);
  f.read("IsAdsOn", asset.IsAdsOn);
  f.read("IsMenuAdOn", asset.IsMenuAdOn);
  f.read("WatchToUnlockPopList_LC", asset.WatchToUnlockPopList_LC);
  f.read("WatchToUnlockPopList_LF", asset.WatchToUnlockPopList_LF);
  f.read("RatingPopInLevels", asset.RatingPopInLevels);
  f.read("SharingPopInLevels", asset.SharingPopInLevels);
  f.read("GiftPopInLevels", asset.GiftPopInLevels);
  f.read("GiftBoxCoinsList", asset.GiftBoxCoinsList);
  f.read("MenuAdImgLink", asset.MenuAdImgLink);
  f.read("MenuAdLinkTo", asset.MenuAdLinkTo);
  f.read("ExitAdImgLink", asset.ExitAdImgLink);
  f.read("ExitAdLinkTo", asset.ExitAdLinkTo);
  f.read("MenuAdUrl", asset.MenuAdUrl);
  f.read("MgImgLinkList", asset.MgImgLinkList);
  f.read("MgLinkToList", asset.MgLinkToList);
  readTable(f, "M_Ad_ButtonAction", "CurrentAction", asset.M_Ad_ButtonAction, &Ad_ButtonAction::CurrentAction);
  readTable(f, "M_Ad_BannerAtPage", "CurrentPage", asset.M_Ad_BannerAtPage, &Ad_BannerAtPage::CurrentPage);
  f.read("RotationAdsList", asset.RotationAdsList);
  f.read("RotationVideoAdsList", asset.RotationVideoAdsList);
  f.read("RotationBannerAdsList", asset.RotationBannerAdsList);
  // Read into a copy so that the length can be checked first: a list of 2 flags is reported and
  // the asset's current list stays, while one of 3 is moved in.
  std::vector<int> priority = asset.AdPriorityList;
  if (f.read("AdPriorityList", priority)) {
    if (priority.size() == 3) asset.AdPriorityList = std::move(priority);
    else f.error("AdPriorityList", "holds " + std::to_string(priority.size()) + " flags, not 3");
  }
  f.read("IsRwdAdBreakEnabled", asset.IsRwdAdBreakEnabled);
  f.read("AdStartFromlvl", asset.AdStartFromlvl);
}

}  // namespace

Ad_Configs AdConfigsFile::load(const std::string& path) {
  // Missing::Error makes an absent field a reported problem, so a field added to readAsset must
  // also be added to the content file.
  return readContentRecord<Ad_Configs>(loadContentObject(path), path, ContentFields::Missing::Error, readAsset);
}

Ad_Configs AdConfigsFile::parse(std::string_view text, const std::string& file) {
  return readContentRecord<Ad_Configs>(parseContentObject(text, file), file, ContentFields::Missing::Error, readAsset);
}

}  // namespace game
