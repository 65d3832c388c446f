#include "game/ads/AdControllerSettings.h"

#include <nlohmann/json.hpp>

#include "game/common/ContentFields.h"

namespace game {

AdControllerSettings AdControllerSettings::load(const std::string& path) {
  const auto text = readContentText(path);
  return text ? parse(*text, path) : AdControllerSettings{};
}

AdControllerSettings AdControllerSettings::parse(std::string_view text, const std::string& file) {
  AdControllerSettings s;
  nlohmann::json root;
  if (!parseContentObject(text, file, root)) return s;
  ContentFields f(root, file, {}, ContentFields::Missing::Allowed);
  f.read("AdmobInterstialID", s.AdmobInterstialID);
  f.read("AdmobRewardedID", s.AdmobRewardedID);
  f.read("AdmobBannerID", s.AdmobBannerID);
  f.read("IsAdMobTest", s.IsAdMobTest);
  f.read("TestDeviceID", s.TestDeviceID);
  f.reportUnknownFields();
  return s;
}

}  // namespace game
