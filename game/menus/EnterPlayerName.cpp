/*
 * Asks the player for a name and gets out of the way once a long enough one is stored. The layout
 * at the end builds the page and hands it the input field and the warning, which the OK handler
 * then works with. That handler either shows the warning and leaves the page open, or stores the
 * name and hides the page.
 */
#include "game/menus/EnterPlayerName.h"

#include "engine/core/Utf8.h"
#include "engine/ui/TextInputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "game/common/PersistedKeys.h"
#include "game/common/UiKit.h"
#include "game/menus/motion/ScaleTweenAnim.h"

namespace game {

void EnterPlayerName::onPageCreated() {
  // The length is counted in characters, so "Zoë" counts as 3 although it takes 4 bytes in UTF-8,
  // and the page stays up.
  if (engine::utf8::length(readStored(keys::myName)) >= kShortestName) hide();
  if (engine::SceneObject* warning = _Minlength.get()) warning->hide();
}

void EnterPlayerName::Okaybuttonclikced() {
  engine::TextInputField* field = _inputtext.get();
  if (!field) return;
  const std::string name = field->text();  // as typed, not trimmed
  // Nothing is written on this path, so the page asks again at the next launch if the player
  // leaves now.
  if (field->characterCount() < kShortestName) {
    if (engine::SceneObject* warning = _Minlength.get()) warning->show();
    return;
  }
  writeStored(keys::myName, name);
  hide();
}

}  // namespace game

// The layout.

namespace game {

EnterPlayerName& EnterPlayerName::build(engine::SceneObject& screen) {
  auto& page = ui::page<EnterPlayerName>(screen);
  engine::SceneObject& root = page.object();
  ui::dimmer(root);
  auto& panel = ui::panel(root, {.size = {620.f, 400.f}});
  auto& pop = panel.add<ScaleTweenAnim>();
  pop.AnimDelay = 0.2f;
  ui::title(panel, "YOUR RIDER NAME");
  ui::text(panel, "Desc", "The crowd will cheer it at every jump.", {.position = {0.f, 84.f}, .size = {520.f, 34.f}},
           look::kBodySize, engine::TextAlignment::MiddleCenter);

  // The field: a white box with the typed name in it.
  engine::RoundedBox& box = ui::shape(panel, "NameField", {.position = {0.f, 10.f}, .size = {460.f, 72.f}}, look::kWhite);
  auto& field = box.object().add<engine::TextInputField>();
  // Together with kShortestName this keeps stored names between 4 and 16 characters.
  field.setCharacterLimit(16);
  // Stretched over the box and 40 units narrower, which leaves 420 of its 460 units for the text.
  auto& typed = ui::text(box.object(), "Text", "", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {-40.f, 0.f}},
                         32.f, engine::TextAlignment::MiddleLeft, look::kNavy);
  typed.bold = true;
  field.textLabel = &typed;
  auto& hint = ui::text(box.object(), "Placeholder", "Tap to type your name",
                        {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {-40.f, 0.f}}, 28.f,
                        engine::TextAlignment::MiddleLeft, look::rgb(0x14213D, 0.4f));
  field.placeholder = &hint.object();
  // Without this reference the OK button returns early and stores nothing.
  page._inputtext = &field;

  page._Minlength = &ui::text(panel, "_Minlength", "At least 4 letters, please", {.position = {0.f, -46.f}, .size = {460.f, 30.f}},
                              look::kBodySize, engine::TextAlignment::MiddleCenter, look::rgb(0xFF6B5E))
                         .object();
  ui::primaryButton(panel, "OkBtn", "OK", {.position = {0.f, -120.f}, .size = {260.f, 0.f}},
                    STUNT_OPERATION(&page, EnterPlayerName, Okaybuttonclikced), {}, Icon::Check);
  return page;
}

}  // namespace game
