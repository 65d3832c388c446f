/*
 * Reads the ad adapter's settings from JSON, given as a path or as text. Both entry points build
 * the record through readSettings, which matches each field by name, so a new setting needs a line
 * there as well as a member.
 */
#include "game/ads/AdControllerSettings.h"

#include <nlohmann/json.hpp>

#include "game/common/ContentFile.h"

namespace game {
namespace {

void readSettings(ContentFields& f, AdControllerSettings& s) {
  f.read("AdmobInterstialID", s.AdmobInterstialID);
  f.read("AdmobRewardedID", s.AdmobRewardedID);
  f.read("AdmobBannerID", s.AdmobBannerID);
  f.read("IsAdMobTest", s.IsAdMobTest);
  f.read("TestDeviceID", s.TestDeviceID);
}

}  // namespace

AdControllerSettings AdControllerSettings::load(const std::string& path) {
  // Missing::Allowed lets a file name only the fields it changes; one holding just TestDeviceID
  // leaves the three ad units at their defaults.
  return readContentRecord<AdControllerSettings>(loadContentObject(path), path, ContentFields::Missing::Allowed,
                                                 readSettings);
}

AdControllerSettings AdControllerSettings::parse(std::string_view text, const std::string& file) {
  return readContentRecord<AdControllerSettings>(parseContentObject(text, file), file,
                                                 ContentFields::Missing::Allowed, readSettings);
}

}  // namespace game
