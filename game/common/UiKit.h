#pragma once

#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/input/Operation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextLayout.h"
#include "game/common/IconImage.h"
#include "game/common/Look.h"

namespace engine {
class Button;
class RoundedBox;
class TextLabel;
class UiImage;
}  // namespace engine

// The UI kit: the parts every page, popup and HUD panel is built from, with the game's look
// (Look.h) in one place. A page's layout is one short builder function of these calls:
//
//   RatePage& RatePage::build(engine::SceneObject& canvas) {
//     auto& page = ui::page<RatePage>(canvas);
//     ui::dimmer(page.object());
//     auto& panel = ui::panel(page.object(), {.size = {640, 420}});
//     ui::title(panel, "Rate us");
//     ui::closeButton(panel, STUNT_OPERATION(&page, RatePage, Close));
//     ui::primaryButton(panel, "RateBtn", "RATE", {.position = {0, -140}, .size = {300, 0}},
//                       STUNT_OPERATION(&page, RatePage, RateClick));
//     return page;
//   }
//
// Placements are the rect layout's, in UI units of the 1280 x 720 reference with y up;
// a button's height is the kit's when its placement's height is 0. Buttons carry their
// operation, so scripts press them by name (`press RatePage.RateClick`).
namespace game::ui {

using Placement = engine::RectLayout::Placement;

// The whole of the parent.
inline constexpr Placement kFill{.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {0.f, 0.f}};

// A screen canvas at the reference size (it keeps its proportions on any screen) that takes
// presses; later canvases and higher orders are on top.
engine::SceneObject& screen(std::string name, int sortOrder = 0, engine::SceneObject* parent = nullptr);

// A page of class P filling `parent` (a screen, or a page it belongs to), on an object named
// after its class.
template <class P>
P& page(engine::SceneObject& parent) {
  auto& o = engine::SceneObject::create(std::string(engine::typeName<P>()), &parent);
  engine::RectLayout::on(o).place(kFill);
  return o.add<P>();
}

// An empty rectangle, for grouping.
engine::SceneObject& box(engine::SceneObject& parent, std::string name, const Placement& p);

// A rounded rectangle of one colour (a bar, a tile, a badge).
engine::RoundedBox& shape(engine::SceneObject& parent, std::string name, const Placement& p, glm::vec4 color,
                          float cornerRadius = look::kCornerRadius);

// Darkens everything behind a popup and takes the presses meant for it.
engine::UiImage& dimmer(engine::SceneObject& parent);

// A panel: navy, 90 % opaque, rounded, with a light rim and a soft drop shadow. Returns the
// panel's inside, where its contents go.
engine::SceneObject& panel(engine::SceneObject& parent, const Placement& p, std::string name = "Panel");

// The panel's title, bold and white along its top.
engine::TextLabel& title(engine::SceneObject& panel, std::string_view text);

// Text in its rectangle: body size, light, wrapped; `size` and `alignment` when asked.
engine::TextLabel& text(engine::SceneObject& parent, std::string name, std::string_view text, const Placement& p,
                        float size = look::kBodySize,
                        engine::TextAlignment alignment = engine::TextAlignment::UpperLeft,
                        glm::vec4 color = look::kMutedText);

// Pill buttons with a label and an optional icon before it: primary (orange, white text),
// secondary (white, navy text). Pressed: 8 % darker and 96 %; not interactable: 40 %.
engine::Button& primaryButton(engine::SceneObject& parent, std::string name, std::string_view label,
                              const Placement& p, engine::Operation op, engine::OperationArg arg = {},
                              Icon icon = Icon::None);
engine::Button& secondaryButton(engine::SceneObject& parent, std::string name, std::string_view label,
                                const Placement& p, engine::Operation op, engine::OperationArg arg = {},
                                Icon icon = Icon::None);
// A round button holding an icon (settings, back, pause), a finger wide unless sized.
engine::Button& roundButton(engine::SceneObject& parent, std::string name, Icon icon, const Placement& p,
                            engine::Operation op, engine::OperationArg arg = {}, bool primary = false);
// A tile that is a button: a rounded rectangle of one colour (a level on a list, a picture
// that can be pressed); its contents go on the returned button's object.
engine::Button& tileButton(engine::SceneObject& parent, std::string name, const Placement& p, glm::vec4 color,
                           engine::Operation op, engine::OperationArg arg = {});
// The close button at the panel's top-right corner.
engine::Button& closeButton(engine::SceneObject& panel, engine::Operation op);

// An icon in its colour.
IconImage& icon(engine::SceneObject& parent, Icon shape, const Placement& p, glm::vec4 color = look::kWhite);
// A gold coin with its ring and glint, in a square rectangle.
engine::SceneObject& coin(engine::SceneObject& parent, const Placement& p);

// The cash display at the top right of a page: a gold coin and the amount. Returns the
// amount's label (a page's `Cashtext`).
engine::TextLabel& cashDisplay(engine::SceneObject& page);

// A page's title along the top of the screen, bold and white with a soft shadow.
engine::TextLabel& pageTitle(engine::SceneObject& page, std::string_view text);
// The way back at the top left of a page: a round button with the left arrow.
engine::Button& backButton(engine::SceneObject& page, engine::Operation op);
// A meter: a dark rounded track with a bar in `color` that fills it from the left by the
// image's fill amount (0..1). Returns the bar.
engine::UiImage& meter(engine::SceneObject& parent, std::string name, const Placement& p, glm::vec4 color);

}  // namespace game::ui
