#pragma once

#include <string>
#include <string_view>

namespace game {

// What the ad network adapter's scene object sets: the ad units of the three kinds and the
// one test device besides the emulator. The launch scene reads them from the content file
// content/ads/AdController.json, where every field may be left out (it keeps the default).
struct AdControllerSettings {
  static constexpr std::string_view kContentPath = "ads/AdController.json";

  std::string AdmobInterstialID = "stuntrider-interstitial";
  std::string AdmobRewardedID = "stuntrider-rewarded";
  std::string AdmobBannerID = "stuntrider-banner";
  bool IsAdMobTest = false;  // not used
  std::string TestDeviceID;  // gets test ads beside the emulator

  // Problems are reported naming the file and the field; that field keeps its default.
  static AdControllerSettings load(const std::string& path);
  static AdControllerSettings parse(std::string_view text, const std::string& file);
};

}  // namespace game
