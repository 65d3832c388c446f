#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "engine/input/Operation.h"
#include "game/common/IconImage.h"
#include "game/level/ResultEntrance.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

// The layout the two result pages share, on the page's object: the screen dimmed, the
// title at the top, three panels side by side (the level's reward; the stars and their
// bonus; the total and the coins now) and two buttons below them, Home and the page's own.
struct ResultPageLayout {
  struct Button {
    std::string name;
    std::string_view label;
    Icon icon;
    engine::Operation operation;
  };

  engine::SceneObject* title = nullptr;
  engine::SceneObject* panels[3]{};
  engine::TextLabel* levelReward = nullptr;
  engine::TextLabel* starsCollected = nullptr;
  engine::TextLabel* starBonus = nullptr;
  engine::TextLabel* totalReward = nullptr;
  engine::TextLabel* totalCoins = nullptr;
  engine::SceneObject* home = nullptr;
  engine::SceneObject* second = nullptr;

  // A won run's title is flanked by two gold stars.
  static ResultPageLayout build(engine::SceneObject& page, std::string_view title, glm::vec4 titleColour, bool won,
                                Button home, Button second);

  // Gives a result page (its fields have the same names on both) its parts; the second
  // button is the page's own (NextBtn, RetryBtn).
  template <class Page>
  void giveTo(Page& page) const {
    page.Title = title;
    page.HomeBtn = home;
    page.Panel1 = panels[0];
    page.Panel2 = panels[1];
    page.Panel3 = panels[2];
    page.LevelRewardTxt = levelReward;
    page.StarsCollectedTxt = starsCollected;
    page.StarBonusTxt = starBonus;
    page.TotalRewardTxt = totalReward;
    page.TotalCoinsTxt = totalCoins;
  }
};

}  // namespace game
