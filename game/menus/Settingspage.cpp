/*
 * Shows the settings panel and switches all sound by setting the audio system's master volume to 0
 * or 1. Ismute records the choice; as a static it outlives the page, but it starts as false with
 * each run. A press on either sound button hides both, sets the volume and the flag, and shows the
 * opposite button. Leaving goes back to the main menu under the fade overlay that Menupage owns.
 */
#include "game/menus/Settingspage.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/common/UiKit.h"
#include "game/menus/Menupage.h"
#include "game/menus/motion/ScaleTweenAnim.h"

namespace game {

bool Settingspage::Ismute = false;

void Settingspage::ShowSettingsPage() {
  show();
  CheckCash();
  if (engine::SceneObject* button = (Ismute ? soundon : soundoff).get()) button->show();
}

void Settingspage::CheckCash() {
  // Menupage holds the total; this label is a copy taken when the page is shown.
  if (engine::TextLabel* label = Cashtext.get()) label->setText(std::to_string(Menupage::Getcash()));
}

void Settingspage::setMasterVolume(float volume) {
  // Every sound of every scene: the audio system's master volume outlives scene loads.
  if (engine::AudioSystem* audio = engine::AudioSystem::current()) audio->setMasterVolume(volume);
}

// Both buttons are hidden before the one for the new state is shown, so a press ends with soundon
// alone visible. The volume and the flag change even when a button is absent.
void Settingspage::Soundoffclicked() {
  if (engine::SceneObject* b = soundon.get()) b->hide();
  if (engine::SceneObject* b = soundoff.get()) b->hide();
  setMasterVolume(0.f);
  Ismute = true;
  if (engine::SceneObject* b = soundon.get()) b->show();
}

void Settingspage::Soundonclicked() {
  if (engine::SceneObject* b = soundon.get()) b->hide();
  if (engine::SceneObject* b = soundoff.get()) b->hide();
  setMasterVolume(1.f);
  Ismute = false;
  if (engine::SceneObject* b = soundoff.get()) b->show();
}

void Settingspage::OnPrivacyClick() {
  if (AdManager* manager = AdManager::instance.get()) manager->PrivayPolicyClick();
}

// Unlike changePage, this shows the arriving page without a delay, so the menu is already there
// when this page hides.
void Settingspage::ShowMenupage() {
  callLater("Hidepage", Menupage::kPageChangeSeconds, [this] { Hidepage(); });
  Menupage::ShowFadeimage();
  if (Menupage* menu = Menupage::Obj.get()) menu->ShowMenupagenow();
}

void Settingspage::Hidepage() { hide(); }

}  // namespace game

// The layout.

namespace game {

Settingspage& Settingspage::build(engine::SceneObject& screen) {
  auto& page = ui::page<Settingspage>(screen);
  engine::SceneObject& root = page.object();
  ui::dimmer(root);
  ui::backButton(root, STUNT_OPERATION(&page, Settingspage, ShowMenupage));
  page.Cashtext = &ui::cashDisplay(root);

  auto& panel = ui::panel(root, {.position = {0.f, -10.f}, .size = {600.f, 440.f}});
  panel.add<ScaleTweenAnim>().AnimTime = 0.4f;
  ui::title(panel, "SETTINGS");

  // The sound switch: one button for each way, the one that applies shown.
  ui::text(panel, "SoundLabel", "SOUND", {.position = {-130.f, 70.f}, .size = {200.f, 40.f}}, 30.f,
           engine::TextAlignment::MiddleLeft, look::kWhite)
      .bold = true;
  // Both buttons take the same placement, so the switch keeps its spot as they swap.
  const ui::Placement toggle{.position = {140.f, 70.f}, .size = {200.f, 0.f}};
  // The label gives the present state and the member the action: soundoff reads ON, and pressing
  // it turns the sound off.
  page.soundoff = &ui::primaryButton(panel, "soundoff", "ON", toggle, STUNT_OPERATION(&page, Settingspage, Soundoffclicked),
                                     {}, Icon::Check)
                       .object();
  page.soundon = &ui::secondaryButton(panel, "soundon", "OFF", toggle, STUNT_OPERATION(&page, Settingspage, Soundonclicked),
                                      {}, Icon::Close)
                      .object();
  page.soundon->hide();

  ui::shape(panel, "Rule", {.position = {0.f, 6.f}, .size = {500.f, 2.f}}, look::kRim, 1.f);
  ui::secondaryButton(panel, "PrivacyBtn", "PRIVACY POLICY", {.position = {0.f, -70.f}, .size = {400.f, 0.f}},
                      STUNT_OPERATION(&page, Settingspage, OnPrivacyClick), {}, Icon::Lock);
  ui::text(panel, "Version", "Stunt Rider", {.position = {0.f, -168.f}, .size = {400.f, 30.f}}, 20.f,
           engine::TextAlignment::MiddleCenter, look::rgb(0xC9D3E6, 0.6f));
  return page;
}

}  // namespace game
