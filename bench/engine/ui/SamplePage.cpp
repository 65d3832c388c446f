/*
 * Builds a static menu page out of scene objects and hands back pointers to the parts its callers
 * press, focus or measure. A small builder creates each object under its parent, places it and
 * counts what is drawn, while the page function supplies the placements, colours and wiring
 * between components. Children are created back to front, so backgrounds come before what lies on
 * them.
 */
#include "bench/engine/ui/SamplePage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInputField.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"

namespace bench_ui {
namespace {

using engine::RectLayout;
using engine::SceneObject;
using engine::TextAlignment;

// A white disc with a soft edge, for coins and rings.
std::shared_ptr<engine::Texture> disc() {
  constexpr int kSize = 128;
  engine::Image img(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Distance from the pixel's centre to the disc's centre, hence the added half.
      const float d = std::hypot(float(x) + 0.5f - kSize / 2.f, float(y) + 0.5f - kSize / 2.f);
      // The edge fades over the last pixel of the radius: at d = 63.5 alpha is 0.5, from 64
      // outwards it is 0, and within 63 it is 1.
      const float a = std::clamp(kSize / 2.f - d, 0.f, 1.f);
      img.set(x, y, {255, 255, 255, std::uint8_t(a * 255.f)});
    }
  return std::make_shared<engine::Texture>(std::move(img));
}

// Creates the page's parts and keeps a running total of the graphics among them.
struct Builder {
  int graphics = 0;

  // Gives the object a RectLayout but nothing to draw, so it is left out of the count.
  SceneObject& box(const std::string& name, SceneObject& parent, const RectLayout::Placement& p) {
    auto& o = SceneObject::create(name, &parent);
    RectLayout::on(o).place(p);
    return o;
  }
  engine::UiImage& image(const std::string& name, SceneObject& parent, const RectLayout::Placement& p,
                         glm::vec4 color) {
    auto& img = box(name, parent, p).add<engine::UiImage>();
    img.color = color;
    ++graphics;
    return img;
  }
  engine::TextLabel& label(const std::string& name, SceneObject& parent, const RectLayout::Placement& p,
                           const std::string& text, float size, TextAlignment alignment,
                           glm::vec4 color = glm::vec4(1.f)) {
    auto& l = box(name, parent, p).add<engine::TextLabel>();
    l.setText(text);
    l.fontSize = size;
    l.alignment = alignment;
    l.color = color;
    ++graphics;
    return l;
  }
  // Counts as two graphics, the image and the label stretched over it. The Button sits on the
  // image's object, with the text as its child.
  engine::Button& button(const std::string& name, SceneObject& parent, const RectLayout::Placement& p,
                         const std::string& text, glm::vec4 color) {
    engine::UiImage& img = image(name, parent, p, color);
    label("Text", img.object(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}}, text, 34.f,
          TextAlignment::MiddleCenter);
    return img.object().add<engine::Button>();
  }
};

}  // namespace

SamplePage buildSamplePage() {
  Builder b;
  // The pointers gathered here don't own anything; they are good only as long as the scene objects
  // they point to.
  SamplePage page;
  auto& root = SceneObject::create("Menu");
  root.add<engine::Canvas>();
  root.add<engine::CanvasScaler>();
  root.add<engine::RayBlocker>();
  page.canvas = &root;
  const glm::vec4 gold{0.98f, 0.74f, 0.16f, 1.f}, dark{0.1f, 0.12f, 0.17f, 1.f};

  b.image("Backdrop", root, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}}, {0.16f, 0.24f, 0.36f, 1.f});
  auto& bar = b.image("TopBar", root, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 90}},
                      dark);
  b.label("Title", bar.object(), {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .position = {30, 0}, .size = {500, 0}},
          "STUNT RIDER", 52.f, TextAlignment::MiddleLeft, gold);
  // One texture serves the coin and the three ring discs; each image shares ownership, so it
  // outlives this function.
  const std::shared_ptr<engine::Texture> round = disc();
  b.image("Coin", bar.object(), {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .position = {-60, 0}, .size = {50, 50}}, gold)
      .picture = round;
  b.label("Cashtext", bar.object(), {.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .position = {-100, 0}, .size = {300, 0}},
          "12500", 44.f, TextAlignment::MiddleRight);

  auto& panel = b.image("Panel", root, {.position = {0, -20}, .size = {820, 520}}, {0.93f, 0.94f, 0.96f, 1.f});
  SceneObject& p = panel.object();
  b.label("Heading", p, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -20}, .size = {-40, 60}},
          "Level 3 - The Quarry", 44.f, TextAlignment::UpperCenter, dark);

  // The ring is three stacked discs: a grey one, a red one filled to 62%, and a smaller one in the
  // panel's colour that hides the middle. That leaves a band (150 - 110) / 2 = 20 wide. The last
  // disc must keep matching the panel's colour, or the hole shows.
  auto& ringBack = b.image("RingBack", p, {.position = {-270, 90}, .size = {150, 150}}, {0.8f, 0.82f, 0.86f, 1.f});
  ringBack.picture = round;
  page.ring = &b.image("Resumefillimg", ringBack.object(), {.size = {150, 150}}, {0.9f, 0.25f, 0.2f, 1.f});
  page.ring->picture = round;
  page.ring->fillMethod = engine::FillMethod::Radial360;
  page.ring->setFillAmount(0.62f);
  b.image("RingHole", ringBack.object(), {.size = {110, 110}}, {0.93f, 0.94f, 0.96f, 1.f}).picture = round;
  b.label("Resumetimertext", ringBack.object(), {.size = {110, 110}}, "5", 64.f, TextAlignment::MiddleCenter, dark);

  b.label("HealthLabel", p, {.position = {100, 130}, .size = {420, 40}}, "Health", 30.f, TextAlignment::MiddleLeft, dark);
  b.image("HealthBack", p, {.position = {100, 85}, .size = {420, 34}}, {0.8f, 0.82f, 0.86f, 1.f});
  // Same placement as the grey bar behind it, so the unfilled part shows grey: at 0.7, 294 of the
  // 420 units are green.
  auto& health = b.image("HealthBar", p, {.position = {100, 85}, .size = {420, 34}}, {0.3f, 0.75f, 0.35f, 1.f});
  health.fillMethod = engine::FillMethod::Horizontal;
  health.setFillAmount(0.7f);

  page.play = &b.button("PlayBtn", p, {.position = {-260, -40}, .size = {220, 80}}, "Play", {0.2f, 0.65f, 0.3f, 1.f});
  page.garage = &b.button("GarageBtn", p, {.position = {0, -40}, .size = {220, 80}}, "Garage", {0.25f, 0.45f, 0.85f, 1.f});
  engine::Button& shop = b.button("ShopBtn", p, {.position = {260, -40}, .size = {220, 80}}, "Shop", {0.85f, 0.45f, 0.2f, 1.f});
  shop.setInteractable(false);

  auto& field = b.image("NameField", p, {.position = {0, -130}, .size = {560, 60}}, glm::vec4(1.f));
  // The field sits on the background image and shows its text through a separate label, which
  // starts empty and is attached before the text is set.
  page.name = &field.object().add<engine::TextInputField>();
  page.name->textLabel = &b.label("Text", field.object(),
                                  {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-30, 0}}, "", 34.f,
                                  TextAlignment::MiddleLeft, dark);
  page.name->setText("Rider One");

  // Fifteen level tiles in a row that scrolls, with its bar under it.
  auto& viewport = b.image("LevelList", p, {.position = {0, -210}, .size = {760, 70}}, {0.8f, 0.82f, 0.86f, 1.f});
  // The row of tiles is wider than this box, so the mask cuts off what lies outside it.
  viewport.object().add<engine::RectMask>();
  auto& list = viewport.object().add<engine::ScrollView>();
  list.vertical = false;
  // Each tile takes a step of 110, so the row is 1650 wide against a viewport of 760, and just
  // under seven tiles show at a time. This width, the tile positions and the bar's size below all
  // depend on the same 15 and 110.
  SceneObject& content = b.box("Tiles", viewport.object(), {.size = {15 * 110.f, 70}});
  list.content = content.get<RectLayout>();
  for (int i = 0; i < 15; ++i) {
    // A tile is 100 wide and starts 5 into its step, which leaves gaps of 10. Tile1 begins at 5
    // and Tile15 at 1545, ending 5 short of the row's end. The hit-test benchmark looks up
    // Panel/LevelList/Tiles/Tile2 by path, so these names and their nesting have to stay.
    engine::Button& tile = b.button("Tile" + std::to_string(i + 1), content,
                                    {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                     .position = {5 + i * 110.f, 0}, .size = {100, 60}},
                                    std::to_string(i + 1), i < 3 ? gold : glm::vec4(0.55f, 0.57f, 0.62f, 1.f));
    // Same test as for the colour, so the gold tiles are exactly the ones that can be pressed.
    tile.setInteractable(i < 3);
  }
  auto& scroll = b.image("LvlSelectionScroller", p, {.position = {0, -255}, .size = {760, 14}}, {0.8f, 0.82f, 0.86f, 1.f});
  auto& handle = b.image("Handle", scroll.object(), {.size = {0, 0}}, dark);
  auto& scrollBar = scroll.object().add<engine::ScrollBar>();
  scrollBar.handle = handle.object().get<RectLayout>();
  // The handle's share of the bar is the visible share of the row: 760 / 1650, about 0.46.
  scrollBar.setSize(760.f / (15 * 110.f));
  list.horizontalBar = &scrollBar;

  // Copied last, once every part has been counted; the total comes to 55, of which the tiles make
  // 30.
  page.graphics = b.graphics;
  return page;
}

}  // namespace bench_ui
