/*
 * Builds the game's UI as trees of scene objects: box makes an object with its rectangle, rounded
 * and label put a graphic on one, and pressable, pill and panel stack these into finished parts.
 * Siblings are created back to front, shadow first, then shape, then icon and text, so the order
 * of calls decides what covers what. Shadows, labels and icons give up presses, which then reach
 * the button or panel under them. The functions return the component or object that the caller
 * goes on to fill or change.
 */
#include "game/common/UiKit.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RayBlocker.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiImage.h"
#include "game/common/ButtonLook.h"

namespace game::ui {
namespace {

using engine::SceneObject;

constexpr float kPill = 1e6f;  // a corner radius that always makes a pill or a disc

engine::RoundedBox& rounded(SceneObject& parent, std::string name, const Placement& p, glm::vec4 color,
                            float radius = look::kCornerRadius, float softness = 0.f) {
  engine::RoundedBox& b = box(parent, std::move(name), p).add<engine::RoundedBox>();
  b.color = color;
  b.cornerRadius = radius;
  b.softness = softness;
  return b;
}

engine::TextLabel& label(SceneObject& parent, std::string name, std::string_view text, const Placement& p, float size,
                         engine::TextAlignment alignment, glm::vec4 color, bool bold) {
  engine::TextLabel& l = box(parent, std::move(name), p).add<engine::TextLabel>();
  l.setText(text);
  l.fontSize = size;
  l.alignment = alignment;
  l.color = color;
  l.bold = bold;
  // Bold text is titles, amounts and button labels, which stay on one line; the light text from
  // text() wraps in its rectangle.
  l.wrap = !bold;
  l.raycastTarget = false;  // presses go to the button or panel under it
  return l;
}

// A soft shadow under a shape filling `parent`, with that corner radius.
void shadow(SceneObject& parent, float radius) {
  Placement s = kFill;
  s.position = look::kShadowOffset;
  // The shadow is offset and blurred past the shape's edge, and a press out there must not count
  // as one on the button.
  rounded(parent, "Shadow", s, look::kShadow, radius, look::kShadowSoftness).raycastTarget = false;
}

// A button: an object of the placement holding its shadow and its shape (filling it), with
// its operation and its pressed and disabled looks, which then move and fade the whole.
engine::Button& pressable(SceneObject& parent, std::string name, const Placement& p, glm::vec4 fill,
                          const engine::Operation& op, const engine::OperationArg& arg, float radius = kPill) {
  SceneObject& o = box(parent, std::move(name), p);
  // Built before the shape, so that it lies behind it.
  shadow(o, radius);
  engine::RoundedBox& shape = rounded(o, "Shape", kFill, fill, radius);
  auto& b = o.add<engine::Button>();
  // The pressed tint goes to the shape alone; the shadow keeps its colour.
  b.setTargetGraphic(&shape);
  b.pressedTint = {look::kPressedShade, look::kPressedShade, look::kPressedShade, 1.f};
  b.disabledTint = glm::vec4(1.f);  // ButtonLook fades the whole button instead
  b.onClick(op, arg);
  o.add<ButtonLook>();
  return b;
}

engine::Button& pill(SceneObject& parent, std::string name, std::string_view text, Placement p, engine::Operation op,
                     const engine::OperationArg& arg, Icon shape, glm::vec4 fill, glm::vec4 ink) {
  // With equal vertical anchors size.y is the height itself, so 0 can stand for the kit's height.
  // With stretched anchors it is added to the parent's span, where 0 is a real value and is left
  // alone.
  const bool fixedHeight = p.anchorMin.y == p.anchorMax.y;
  if (fixedHeight && p.size.y == 0.f) p.size.y = look::kButtonHeight;
  engine::Button& button = pressable(parent, std::move(name), p, fill, op, arg);
  // The icon and the label sit side by side, centred together.
  const float height = fixedHeight ? p.size.y : look::kButtonHeight;
  // A stretched pill's real height is not known here, so its icon is sized from the kit's button
  // height. A pill 100 units high gets a 42-unit icon.
  const float iconSize = shape == Icon::None ? 0.f : height * 0.42f;
  const float gap = shape == Icon::None ? 0.f : 12.f;
  float textWidth = 0.f;
  // Without a bold font the text width stays 0, and the icon and gap alone are centred.
  if (const engine::FontAtlas* font = engine::UiFont::bold())
    textWidth = engine::TextLayout(*font, text, look::kButtonTextSize, 0.f).width();
  // The left end of the centred group, measured from the button's middle. With a 42-unit icon, a
  // gap of 12 and text 146 wide the group is 200 wide: left is -100, the icon's centre -79 and the
  // text's centre 27.
  const float left = -(iconSize + gap + textWidth) / 2.f;
  SceneObject& o = button.object();
  if (shape != Icon::None) icon(o, shape, {.position = {left + iconSize / 2.f, 0.f}, .size = {iconSize, iconSize}}, ink);
  // The rectangle is 4 units wider than the measured text, 2 on each side, so the centred text
  // does not shift.
  label(o, "Text", text,
        {.anchorMin = {0.5f, 0.f}, .anchorMax = {0.5f, 1.f}, .position = {left + iconSize + gap + textWidth / 2.f, 0.f},
         .size = {textWidth + 4.f, 0.f}},
        look::kButtonTextSize, engine::TextAlignment::MiddleCenter, ink, true);
  return button;
}

}  // namespace

SceneObject& screen(std::string name, int sortOrder, SceneObject* parent) {
  SceneObject& o = SceneObject::create(std::move(name), parent);
  o.add<engine::Canvas>().sortOrder = sortOrder;
  // A landscape game: the reference's height fills the screen, a wider screen gets more
  // room at the sides, where pages anchor what belongs to the edges.
  auto& scaler = o.add<engine::CanvasScaler>();
  scaler.referenceResolution = look::kReference;
  // 1 matches the height alone: a 3200 x 1440 screen is scaled by 2 against the 720 reference and
  // has 1600 units across instead of 1280.
  scaler.matchWidthOrHeight = 1.f;
  o.add<engine::RayBlocker>();
  return o;
}

SceneObject& box(SceneObject& parent, std::string name, const Placement& p) {
  SceneObject& o = SceneObject::create(std::move(name), &parent);
  engine::RectLayout::on(o).place(p);
  return o;
}

engine::RoundedBox& shape(SceneObject& parent, std::string name, const Placement& p, glm::vec4 color,
                          float cornerRadius) {
  return rounded(parent, std::move(name), p, color, cornerRadius);
}

engine::UiImage& dimmer(SceneObject& parent) {
  // Build it before the popup's panel: it fills the parent, and as a later sibling it would cover
  // the panel and take its presses.
  engine::UiImage& d = box(parent, "Dimmer", kFill).add<engine::UiImage>();
  d.color = look::kDimmer;
  return d;
}

SceneObject& panel(SceneObject& parent, const Placement& p, std::string name) {
  SceneObject& o = box(parent, std::move(name), p);
  shadow(o, look::kCornerRadius);
  // The rim is a full-size box of which the smaller body leaves only the edge showing.
  rounded(o, "Rim", kFill, look::kRim);
  const float inset = look::kRimWidth;
  // With stretched anchors the size is added to the parent's, so a rim of 2 makes the body 4 units
  // smaller each way, 2 on each side. The corner radius shrinks by the same inset, which keeps the
  // rim equally wide round the corners.
  rounded(o, "Body", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {-2.f * inset, -2.f * inset}},
          look::kPanel, look::kCornerRadius - inset);
  // The shadow, rim and body are already children of this object, so contents added later come on
  // top of them.
  return o;
}

engine::TextLabel& title(SceneObject& panel, std::string_view text) {
  // The width leaves a close button's size plus 16 units free at each side. The close button
  // reaches its size plus 14 in from the right edge, so the centred title stays 2 units clear of
  // it.
  return label(panel, "Title", text,
               {.anchorMin = {0.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {0.5f, 1.f}, .position = {0.f, -26.f},
                .size = {-2.f * look::kCloseButtonSize - 32.f, 52.f}},
               look::kTitleSize, engine::TextAlignment::MiddleCenter, look::kWhite, true);
}

engine::TextLabel& text(SceneObject& parent, std::string name, std::string_view text, const Placement& p, float size,
                        engine::TextAlignment alignment, glm::vec4 color) {
  return label(parent, std::move(name), text, p, size, alignment, color, false);
}

engine::Button& primaryButton(SceneObject& parent, std::string name, std::string_view label, const Placement& p,
                              engine::Operation op, engine::OperationArg arg, Icon icon) {
  return pill(parent, std::move(name), label, p, std::move(op), arg, icon, look::kOrange, look::kWhite);
}

engine::Button& secondaryButton(SceneObject& parent, std::string name, std::string_view label, const Placement& p,
                                engine::Operation op, engine::OperationArg arg, Icon icon) {
  return pill(parent, std::move(name), label, p, std::move(op), arg, icon, look::kWhite, look::kNavy);
}

engine::Button& roundButton(SceneObject& parent, std::string name, Icon shape, const Placement& p, engine::Operation op,
                            engine::OperationArg arg, bool primary) {
  engine::Button& button = pressable(parent, std::move(name), p, primary ? look::kOrange : look::kWhite, op, arg);
  // Anchors at 22 % and 78 % with no added size make the icon 56 % of the button whatever its
  // size: 56 units in a button of 100.
  icon(button.object(), shape, {.anchorMin = {0.22f, 0.22f}, .anchorMax = {0.78f, 0.78f}, .size = {0.f, 0.f}},
       primary ? look::kWhite : look::kNavy);
  return button;
}

engine::Button& tileButton(SceneObject& parent, std::string name, const Placement& p, glm::vec4 color,
                           engine::Operation op, engine::OperationArg arg) {
  return pressable(parent, std::move(name), p, color, op, arg, look::kCornerRadius);
}

engine::Button& closeButton(SceneObject& panel, engine::Operation op) {
  const float s = look::kCloseButtonSize;
  // The position is that of the button's centre: half its size plus 14 in from the corner leaves a
  // 14-unit margin to both edges.
  const Placement p{.anchorMin = {1.f, 1.f}, .anchorMax = {1.f, 1.f}, .position = {-s / 2.f - 14.f, -s / 2.f - 14.f},
                    .size = {s, s}};
  engine::Button& button = pressable(panel, "CloseBtn", p, look::kRed, op, {});
  icon(button.object(), Icon::Close, {.anchorMin = {0.3f, 0.3f}, .anchorMax = {0.7f, 0.7f}, .size = {0.f, 0.f}});
  return button;
}

IconImage& icon(SceneObject& parent, Icon shape, const Placement& p, glm::vec4 color) {
  IconImage& i = box(parent, "Icon", p).add<IconImage>();
  i.icon = shape;
  i.color = color;
  i.raycastTarget = false;
  return i;
}

SceneObject& coin(SceneObject& parent, const Placement& p) {
  engine::RoundedBox& disc = rounded(parent, "Coin", p, look::kGold, kPill);
  disc.raycastTarget = false;
  // The ring, star and glint are children of the disc, placed by fractions of its rectangle, so
  // the coin keeps its look at any size.
  SceneObject& c = disc.object();
  icon(c, Icon::Ring, {.anchorMin = {0.08f, 0.08f}, .anchorMax = {0.92f, 0.92f}, .size = {0.f, 0.f}}, look::kGoldDark);
  icon(c, Icon::Star, {.anchorMin = {0.3f, 0.3f}, .anchorMax = {0.7f, 0.7f}, .size = {0.f, 0.f}}, look::kGoldDark);
  // Comes last, over the ring and star. As y goes up, 58 to 78 % puts it in the upper left of the
  // coin.
  rounded(c, "Glint", {.anchorMin = {0.2f, 0.58f}, .anchorMax = {0.4f, 0.78f}, .size = {0.f, 0.f}},
          look::rgb(0xFFFFFF, 0.85f), kPill)
      .raycastTarget = false;
  return c;
}

engine::TextLabel& cashDisplay(SceneObject& page) {
  // Anchors and pivot are both the top-right corner, so the position is the gap between the page's
  // corner and the panel's own.
  const Placement bar{.anchorMin = {1.f, 1.f}, .anchorMax = {1.f, 1.f}, .pivot = {1.f, 1.f},
                      .position = {-look::kMargin, -look::kMargin + 4.f}, .size = {236.f, 60.f}};
  SceneObject& cash = panel(page, bar, "Cash");
  coin(cash, {.anchorMin = {0.f, 0.5f}, .anchorMax = {0.f, 0.5f}, .position = {30.f, 0.f}, .size = {48.f, 48.f}});
  // The rectangle spans 52 to 224 of the bar's 236 units, so right-aligned digits end 12 units
  // from the edge and a longer amount grows toward the coin. It reads 0 until the caller sets it.
  return label(cash, "Cashtext", "0", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .position = {20.f, 0.f},
                                       .size = {-64.f, 0.f}},
               look::kCashTextSize, engine::TextAlignment::MiddleRight, look::kWhite, true);
}

engine::TextLabel& pageTitle(SceneObject& page, std::string_view text) {
  const Placement p{.anchorMin = {0.5f, 1.f}, .anchorMax = {0.5f, 1.f}, .pivot = {0.5f, 1.f},
                    .position = {0.f, -look::kMargin}, .size = {640.f, 64.f}};
  Placement under = p;
  // The shadow is the same text 3 units lower in 35 % black, built first so that the white title
  // covers it. The white label is the one returned.
  under.position += glm::vec2(0.f, -3.f);
  label(page, "TitleShadow", text, under, look::kTitleSize + 8.f, engine::TextAlignment::MiddleCenter,
        look::rgb(0x000000, 0.35f), true);
  return label(page, "Title", text, p, look::kTitleSize + 8.f, engine::TextAlignment::MiddleCenter, look::kWhite, true);
}

engine::Button& backButton(SceneObject& page, engine::Operation op) {
  const float s = look::kRoundButtonSize * 0.84f;
  // Anchored and pivoted at the top left, so the button's own corner keeps its distance from the
  // page's corner when the size factor changes.
  return roundButton(page, "BackBtn", Icon::ArrowLeft,
                     {.anchorMin = {0.f, 1.f}, .anchorMax = {0.f, 1.f}, .pivot = {0.f, 1.f},
                      .position = {look::kMargin, -look::kMargin + 6.f}, .size = {s, s}},
                     std::move(op));
}

engine::UiImage& meter(SceneObject& parent, std::string name, const Placement& p, glm::vec4 color) {
  engine::RoundedBox& track = rounded(parent, std::move(name), p, look::rgb(0x0A1020, 0.6f), kPill);
  track.raycastTarget = false;
  // The bar lies inside the track, 3 units in from each edge: a track 20 high holds a bar 14 high.
  engine::UiImage& bar =
      box(track.object(), "Bar", {.anchorMin = {0.f, 0.f}, .anchorMax = {1.f, 1.f}, .size = {-6.f, -6.f}})
          .add<engine::UiImage>();
  bar.color = color;
  // The fill amount cuts the drawn part and leaves the rectangle alone: 0.25 shows the left
  // quarter of the bar.
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillOrigin = engine::FillOrigin::Left;
  bar.raycastTarget = false;
  return bar;
}

}  // namespace game::ui
