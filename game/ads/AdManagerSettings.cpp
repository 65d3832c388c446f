/*
 * Fills the ad manager's settings from JSON and builds the addresses derived from them. load and
 * parse differ only in where the text comes from: both pass through readSettings, so a file and a
 * string follow the same rules. The address methods read the fields at the time of the call, so
 * they reflect a later takeFeedsFrom.
 */
#include "game/ads/AdManagerSettings.h"

#include <nlohmann/json.hpp>

#include "game/common/ContentFile.h"

namespace game {

namespace {

void readSettings(ContentFields& f, AdManagerSettings& s) {
  const std::string& file = f.file();
  f.readEnum("m_publisher", s.m_publisher);
  f.read("AllCommonUrl", s.AllCommonUrl);
  f.readEnum("Game_Category", s.Game_Category);
  f.read("b_IslandScape", s.b_IslandScape);
  f.read("menuAdDelay", s.menuAdDelay);
  f.read("WelcomeGiftReward", s.WelcomeGiftReward);
  f.read("RewardToWatchAnotherVideo", s.RewardToWatchAnotherVideo);
  f.read("OfflineBonus_Hour", s.OfflineBonus_Hour);
  f.read("DailyBonus", s.DailyBonus);
  if (const nlohmann::json* publishers = f.object("Publishers")) {
    ContentFields byName(*publishers, file, "Publishers", ContentFields::Missing::Allowed);
    // Goes through the enum and not the JSON keys, so the array index always matches the
    // publisher; one that is left out keeps its defaults.
    for (int i = 0; i < enumCount<e_publisher>(); ++i) {
      const std::string name = enumName(e_publisher(i));
      if (const nlohmann::json* one = byName.object(name)) {
        // fieldPath gives the nested name, so a problem is reported under its publisher.
        ContentFields endpoints(*one, file, byName.fieldPath(name), ContentFields::Missing::Allowed);
        endpoints.read("FileHost", s.Publishers[std::size_t(i)].FileHost);
        endpoints.read("DeveloperPage", s.Publishers[std::size_t(i)].DeveloperPage);
        endpoints.reportUnknownFields();
      }
    }
    // Called after the loop has asked for each known name, so what remains is a key that matches
    // no publisher.
    byName.reportUnknownFields();
  }
  if (const nlohmann::json* social = f.object("Social")) {
    ContentFields pages(*social, file, "Social", ContentFields::Missing::Allowed);
    pages.read("Facebook", s.Social.Facebook);
    pages.read("Youtube", s.Social.Youtube);
    pages.read("Twitter", s.Social.Twitter);
    pages.read("Instagram", s.Social.Instagram);
    pages.reportUnknownFields();
  }
  f.read("StoreWebAddress", s.StoreWebAddress);
}

}  // namespace

// Replaces the host of every publisher, which moves privacyPage too. AdManager builds MenuAdUrl
// from the host in onCreated, so a call after that does not change the menu-ad feed.
void AdManagerSettings::takeFeedsFrom(std::string_view base) {
  AllCommonUrl = std::string(base) + "/allcomman.xml";
  for (PublisherEndpoints& publisher : Publishers) publisher.FileHost = std::string(base);
}

std::string AdManagerSettings::storeDetailsPage(std::string_view applicationIdentifier) const {
  return StoreWebAddress + "/details?id=" + std::string(applicationIdentifier);
}

std::string AdManagerSettings::privacyPage(e_publisher publisher) const {
  // Tested before the array is indexed with the value.
  if (!isEnumValue(publisher)) return {};
  const char* file = publisher == e_publisher::Quillory ? "/Privacy-Policy.html" : "/PrivacyPolicy.html";
  return Publishers[std::size_t(publisher)].FileHost + file;
}

AdManagerSettings AdManagerSettings::load(const std::string& path) {
  return readContentRecord<AdManagerSettings>(loadContentObject(path), path, ContentFields::Missing::Allowed,
                                              readSettings);
}

AdManagerSettings AdManagerSettings::parse(std::string_view text, const std::string& file) {
  return readContentRecord<AdManagerSettings>(parseContentObject(text, file), file, ContentFields::Missing::Allowed,
                                              readSettings);
}

}  // namespace game
