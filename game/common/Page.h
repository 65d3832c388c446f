#pragma once

#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "game/ads/AdEnums.h"

namespace game {

// Whether a page is on screen when its scene comes in, or hides itself when created (the
// menu scene's pages other than the main menu, every popup).
enum class Starts { Shown, Hidden };

// What every page, popup and HUD panel of the game shares; derive from Page<Self> below.
// A page is a component on the root object of its layout: showing or hiding that object
// (or the page) shows or hides the page.
//
// - Coming on screen and leaving it, however that happens (shown by another page, hidden
//   with its parent, gone with its scene), writes `page.shown` / `page.hidden` with the
//   page's class name to the event log, so the log tells which page the player saw when.
// - A page that `Starts::Hidden` is built shown and hides itself when created, so its
//   live-instance static is set at once and others can open it.
// - `report` reaches the ad manager when there is one (a scene started without the launch
//   scene has none: then nothing is reported).
// - Its live-instance static (`static inline engine::Ref<Self> instance;`) is set by the
//   scene when it is created and reads empty once it is gone (engine/scene/LiveInstance.h).
//
// The component's created, shown and hidden hooks are the page's; a page class puts its
// own steps in onPageCreated, onPageShown and onPageHidden.
class PageBase : public engine::Component {
 public:
  // The class name the event log gives it.
  virtual std::string_view pageName() const = 0;

  void show();
  void hide();
  // On screen: shown in the hierarchy and enabled.
  bool isShown() const { return isActive(); }

  void onCreated() final;
  void onShown() final;
  void onHidden() final;

 protected:
  explicit PageBase(Starts starts) : starts_(starts) {}

  virtual void onPageCreated() {}
  virtual void onPageShown() {}
  virtual void onPageHidden() {}

  // RunActions on the ad manager, if it exists.
  static void report(PageType page, int level, int score);
  static void report(Actiontype action, int level, int score);

 private:
  Starts starts_;
};

// The base of page class Self: `class RatePage : public Page<RatePage, Starts::Hidden>`.
template <class Self, Starts starts = Starts::Shown>
class Page : public PageBase {
 public:
  Page() : PageBase(starts) {}
  std::string_view pageName() const final { return engine::typeName<Self>(); }
};

// The page reports, for code that is not a page (a HUD button, a course trigger): skipped
// when there is no ad manager.
void reportPage(PageType page, int level, int score);
void reportAction(Actiontype action, int level, int score);

}  // namespace game
