#include "game/ads/SocialBtnsController.h"

#include <string>

#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/common/UiKit.h"

namespace game {
namespace {

bool used(int type) { return readStored(SocialBtnsController::usedKey(type)) == kTrue; }

// The stored position, where a value outside the four types counts as past the end: the
// cycle starts again at Facebook (a negative one could come from a damaged store).
int storedType() {
  const int type = readStored(keys::ScocialBtnType);
  if (type < 0 || type >= SocialBtnsController::kTypes) {
    writeStored(keys::ScocialBtnType, 0);
    return 0;
  }
  return type;
}

}  // namespace

const StringKey& SocialBtnsController::usedKey(int type) {
  static const StringKey* const kKeys[kTypes] = {&keys::FacebookUsed, &keys::YoutubeUsed, &keys::TwitterUsed,
                                                 &keys::InstagramUsed};
  return *kKeys[type];
}

SocialBtnsController& SocialBtnsController::build(engine::SceneObject& parent,
                                                  const engine::RectLayout::Placement& place, int coins) {
  auto& row = ui::box(parent, "SocialBtns", place);
  auto& c = row.add<SocialBtnsController>();
  c.FBRewardCoins = c.YoutubeRewardCoins = c.TwitterRewardCoins = c.InstagramRewardCoins = coins;
  // All four in one place: only one shows at a time.
  const auto follow = [&](const char* name, const char* label, engine::Operation op, glm::vec4 colour,
                          engine::Ref<engine::SceneObject>& button, engine::Ref<engine::TextLabel>& coinsText) {
    engine::Button& b = ui::secondaryButton(row, name, label, {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f},
                                                               .pivot = {0.f, 0.5f}, .size = {260.f, 0.f}},
                                            std::move(op));
    button = &b.object();
    // The network's colour as a dot before the label.
    ui::shape(b.object(), "Brand", {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .pivot = {0.f, 0.5f},
                                    .position = {18.f, 0.f}, .size = {26.f, 26.f}},
              colour, 13.f)
        .raycastTarget = false;
    // The coins it pays, beside it on a dark pill.
    auto& reward = ui::shape(b.object(), "Reward", {.anchorMin = {1.f, 0.5f}, .anchorMax = {1.f, 0.5f},
                                                    .pivot = {0.f, 0.5f}, .position = {14.f, 0.f},
                                                    .size = {150.f, 56.f}},
                             look::kPanel, 28.f)
                       .object();
    reward.get<engine::RoundedBox>()->raycastTarget = false;
    ui::coin(reward, {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .pivot = {0.f, 0.5f}, .position = {8.f, 0.f},
                      .size = {40.f, 40.f}});
    coinsText = &ui::text(reward, "Coins", "", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f},
                                                 .position = {30.f, 0.f}, .size = {-72.f, 0.f}},
                          look::kCashTextSize - 4.f, engine::TextAlignment::MiddleLeft, look::kGold);
  };
  follow("FacebookBtn", "LIKE US", STUNT_OPERATION(&c, SocialBtnsController, FacebookBtnClick), look::rgb(0x3B5BDB),
         c.FacebookBtn, c.FBCoinsTxt);
  follow("YoutubeBtn", "SUBSCRIBE", STUNT_OPERATION(&c, SocialBtnsController, YoutubeBtnClick), look::kRed,
         c.YoutubeBtn, c.YoutubeCoinsTxt);
  follow("TwitterBtn", "FOLLOW US", STUNT_OPERATION(&c, SocialBtnsController, TwitterBtnClick), look::kCyan,
         c.TwitterBtn, c.TwitterCoinsTxt);
  follow("InstagramBtn", "FOLLOW US", STUNT_OPERATION(&c, SocialBtnsController, InstagramBtnClick),
         look::rgb(0xC13584), c.InstagramBtn, c.InstagramCoinsTxt);
  return c;
}

engine::SceneObject* SocialBtnsController::button(int type) const {
  switch (type) {
    case Facebook: return FacebookBtn.get();
    case Youtube: return YoutubeBtn.get();
    case Twitter: return TwitterBtn.get();
    case Instagram: return InstagramBtn.get();
    default: return nullptr;
  }
}

void SocialBtnsController::Open() {
  // Shown already: the row only picks again.
  if (isActive()) onShown();
  else object().show();
}

void SocialBtnsController::Close() { object().hide(); }

void SocialBtnsController::onShown() {
  const auto write = [](engine::TextLabel* label, int coins) {
    if (label) label->setText(std::to_string(coins));
  };
  write(FBCoinsTxt.get(), FBRewardCoins);
  write(YoutubeCoinsTxt.get(), YoutubeRewardCoins);
  write(TwitterCoinsTxt.get(), TwitterRewardCoins);
  write(InstagramCoinsTxt.get(), InstagramRewardCoins);
  BtnType = readStored(keys::ScocialBtnType);
  hideButtons();
  pickButton();
}

void SocialBtnsController::hideButtons() {
  for (int type = 0; type < kTypes; ++type)
    if (engine::SceneObject* b = button(type)) b->hide();
}

void SocialBtnsController::pickButton() {
  hideButtons();
  IsFoundPossibility = false;
  // A flag holding anything but "true" counts as unused, and each of the four is tried at
  // most once: the pick always ends (a flag holding neither "true" nor "false" once made
  // it go round for ever).
  for (int tried = 0; tried < kTypes; ++tried) {
    if (used(Facebook) && used(Youtube) && used(Twitter) && used(Instagram)) return;
    BtnType = storedType();
    if (!used(BtnType)) {
      if (engine::SceneObject* b = button(BtnType)) b->show();
      IsFoundPossibility = true;
      // Not wrapped: the next pick wraps it.
      writeStored(keys::ScocialBtnType, BtnType + 1);
      return;
    }
    writeStored(keys::ScocialBtnType, BtnType + 1 > kTypes - 1 ? 0 : BtnType + 1);
  }
}

void SocialBtnsController::FacebookBtnClick() {
  if (AdManager* m = AdManager::instance.get()) m->FBLike(FBRewardCoins);
  pickButton();
}

void SocialBtnsController::YoutubeBtnClick() {
  if (AdManager* m = AdManager::instance.get()) m->YoutubeSubscribe(YoutubeRewardCoins);
  pickButton();
}

void SocialBtnsController::TwitterBtnClick() {
  if (AdManager* m = AdManager::instance.get()) m->TwitterFollow(TwitterRewardCoins);
  pickButton();
}

void SocialBtnsController::InstagramBtnClick() {
  if (AdManager* m = AdManager::instance.get()) m->InstagramFollow(InstagramRewardCoins);
  pickButton();
}

}  // namespace game
