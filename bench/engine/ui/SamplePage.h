#pragma once

namespace engine {
class Button;
class SceneObject;
class TextInputField;
class UiImage;
}  // namespace engine

namespace bench_ui {

// A menu page of the kinds of parts the game's pages use: a top bar with the title and
// the cash, a panel with a countdown ring, a health bar, three buttons (one pressed, one
// not interactable), a name field, and a scrolling row of fifteen level tiles.
struct SamplePage {
  engine::SceneObject* canvas = nullptr;
  engine::UiImage* ring = nullptr;
  engine::Button* play = nullptr;
  engine::Button* garage = nullptr;
  engine::TextInputField* name = nullptr;
  int graphics = 0;
};

SamplePage buildSamplePage();

}  // namespace bench_ui
