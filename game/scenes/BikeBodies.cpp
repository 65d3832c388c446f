/*
 * Assembles the visible parts of a motorbike from primitive shapes, one function per outline, with
 * dirt and supermoto sharing one. build wraps the frame and colours in a Kit, lets the style's
 * function place its parts through it, adds the optional extras and hands back the two grip nodes.
 * Fixed parts go on the body node, in root axes; parts that turn with the handlebar go on the
 * steering node, measured from the front axle. Mixing up the two origins puts a part in the wrong
 * place.
 */
#include "game/scenes/BikeBodies.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/scene/SceneObject.h"
#include "game/scenes/ShapeKit.h"

namespace game {

namespace {

using engine::Material;
using engine::Primitive;
using engine::SceneObject;
using glm::vec3;
using namespace shapes;

constexpr vec3 kNoTurn{0.f};

// What the style functions share while one bike is built. It keeps references to the caller's
// frame and colours, so it must not outlive the build call; the grips stay null until bar() runs.
struct Kit {
  const BikeBodies::Frame& f;
  const VehicleColours& c;
  SceneObject* leftGrip = nullptr;
  SceneObject* rightGrip = nullptr;

  // A part of the visible body, placed in the root's axes at rest.
  SceneObject& part(const char* name, Primitive p, vec3 at, vec3 size, const Material& m, vec3 euler = kNoTurn) {
    // Taking off the body's origin turns root axes into body axes. With an origin of {0, -0.4,
    // -0.72}, a part at {0, 0.22, 0} lands at {0, 0.62, 0.72} on the body.
    return shape(f.body, name, p, at - f.bodyOrigin, size, m, euler);
  }
  // A part that turns with the handlebar, placed from the front axle.
  SceneObject& steered(const char* name, Primitive p, vec3 at, vec3 size, const Material& m, vec3 euler = kNoTurn) {
    // No origin is taken off here: the steering node already sits on the front axle, so y is the
    // height above the wheel's middle.
    return shape(f.steer, name, p, at, size, m, euler);
  }
  Material body() const { return paint(c.paint); }
  Material accent() const { return paint(c.accent); }

  // Two fork legs from the axle up to the bars, raked back by `rake` degrees.
  void forks(float length, float rake) {
    // The shape is placed by its middle, so the middle moves half a length along the raked line to
    // keep the lower end on the axle. For 0.62 at 12 degrees it lies at y 0.303, z -0.064, and the
    // top at about y 0.606, z -0.129.
    for (float side : {-1.f, 1.f})
      steered(side < 0 ? "ForkL" : "ForkR", Primitive::Box,
              {side * 0.09f, length / 2 * std::cos(glm::radians(rake)), -length / 2 * std::sin(glm::radians(rake))},
              {0.04f, length, 0.05f}, chrome(), {-rake, 0.f, 0.f});
  }
  // The handlebar at a height and width above the front axle, with its grips.
  void bar(float height, float width, float back) {
    // Each style function calls this once, which is what gives the bike its hand points. The grips
    // are bare nodes at the bar's ends: a width of 0.7 puts them at x -0.35 and 0.35. They hang on
    // the steering node, so they follow the bar as it turns.
    steered("Bar", Primitive::Box, {0.f, height, -back}, {width, 0.04f, 0.04f}, trim());
    leftGrip = &node(f.steer, "GripL", {-width / 2, height, -back});
    rightGrip = &node(f.steer, "GripR", {width / 2, height, -back});
  }
  void headlamp(vec3 at, float size) {
    steered("Headlamp", Primitive::Sphere, at, vec3(size, size, size * 0.6f), lamp({1.f, 0.97f, 0.85f, 1.f}, 0.9f));
  }
  // Centred half a wheelbase back and one wheelbase long, so it runs from the root to the rear
  // axle: from 0 to -0.72 for a wheelbase of 0.72.
  void swingarm() { part("Swingarm", Primitive::Box, {0.f, 0.f, -f.wheelBase / 2}, {0.16f, 0.06f, f.wheelBase}, chrome()); }
  void stripe(vec3 at, vec3 size) {
    if (c.stripes) part("Stripe", Primitive::Box, at, size, accent());
  }
};

void street(Kit& k) {
  k.part("Frame", Primitive::Box, {0.f, 0.22f, 0.f}, {0.2f, 0.26f, 1.05f}, k.body());
  k.part("Tank", Primitive::Box, {0.f, 0.45f, 0.18f}, {0.3f, 0.2f, 0.45f}, k.body());
  // A stripe is sunk slightly into its surface so no gap shows. The tank's top is at 0.45 + 0.1 =
  // 0.55 and the stripe spans 0.549 to 0.561; it is also 0.01 longer than the tank. Move the tank
  // and the stripe must move with it.
  k.stripe({0.f, 0.555f, 0.18f}, {0.08f, 0.012f, 0.46f});
  k.part("Seat", Primitive::Box, {0.f, 0.42f, -0.28f}, {0.26f, 0.08f, 0.5f}, rubber());
  k.part("Engine", Primitive::Box, {0.f, 0.05f, 0.05f}, {0.28f, 0.26f, 0.36f}, chrome());
  k.swingarm();
  k.forks(0.62f, 12.f);
  k.bar(0.62f, 0.7f, 0.16f);
  k.headlamp({0.f, 0.5f, 0.02f}, 0.14f);
}

// One outline for two styles: `supermoto` swaps the colours of the frame and side plates and
// lowers the front fender.
void dirt(Kit& k, bool supermoto) {
  k.part("Frame", Primitive::Box, {0.f, 0.25f, 0.f}, {0.12f, 0.3f, 1.f}, supermoto ? rubber() : k.accent());
  k.part("Tank", Primitive::Box, {0.f, 0.52f, 0.22f}, {0.26f, 0.18f, 0.35f}, k.body());
  k.part("Seat", Primitive::Box, {0.f, 0.6f, -0.2f}, {0.24f, 0.07f, 0.78f}, rubber());
  k.part("Engine", Primitive::Box, {0.f, 0.05f, 0.1f}, {0.24f, 0.24f, 0.3f}, chrome());
  k.swingarm();
  for (float side : {-1.f, 1.f})
    k.part("SidePlate", Primitive::Box, {side * 0.14f, 0.47f, -0.32f}, {0.02f, 0.2f, 0.34f}, supermoto ? k.accent() : k.body());
  k.part("RearFender", Primitive::Box, {0.f, 0.66f, -0.78f}, {0.18f, 0.03f, 0.5f}, k.body(), {-18.f, 0.f, 0.f});
  // Measured from the axle, so `radius` is the top of the tyre. The fender's middle sits 0.06
  // above it on a supermoto and 0.22 on a dirt bike, whatever the wheel size.
  const float fenderY = supermoto ? k.f.radius + 0.06f : k.f.radius + 0.22f;
  k.steered("FrontFender", Primitive::Box, {0.f, fenderY, 0.02f}, {0.18f, 0.03f, 0.52f}, k.body());
  k.steered("NumberPlate", Primitive::Box, {0.f, 0.62f, 0.04f}, {0.28f, 0.24f, 0.02f}, k.accent());
  k.forks(0.82f, 14.f);
  k.bar(0.82f, 0.82f, 0.12f);
  k.headlamp({0.f, 0.6f, 0.07f}, 0.1f);
}

void sport(Kit& k) {
  k.part("Frame", Primitive::Box, {0.f, 0.22f, 0.f}, {0.22f, 0.26f, 1.f}, trim());
  // The fairing rises from its nose over the front wheel towards the rider.
  k.part("Fairing", Primitive::Wedge, {0.f, 0.4f, 0.46f}, {0.5f, 0.56f, 0.7f}, k.body(), {0.f, 180.f, 0.f});
  k.part("Screen", Primitive::Wedge, {0.f, 0.74f, 0.24f}, {0.34f, 0.14f, 0.28f}, glass(), {0.f, 180.f, 0.f});
  k.part("Tank", Primitive::Box, {0.f, 0.52f, 0.02f}, {0.34f, 0.2f, 0.36f}, k.body());
  k.stripe({0.f, 0.625f, 0.02f}, {0.1f, 0.012f, 0.37f});
  k.part("Seat", Primitive::Box, {0.f, 0.48f, -0.32f}, {0.26f, 0.07f, 0.34f}, rubber());
  k.part("TailHump", Primitive::Wedge, {0.f, 0.52f, -0.64f}, {0.28f, 0.22f, 0.44f}, k.body(), {0.f, 180.f, 0.f});
  k.part("BellyPan", Primitive::Box, {0.f, 0.f, 0.15f}, {0.4f, 0.2f, 0.62f}, k.accent());
  // These lamps belong to the body and do not turn with the bar. Their z of 0.81 is the fairing's
  // front edge, 0.46 + 0.35.
  for (float side : {-1.f, 1.f})
    k.part("Headlamp", Primitive::Box, {side * 0.09f, 0.36f, 0.81f}, {0.12f, 0.06f, 0.03f}, lamp({1.f, 0.97f, 0.85f, 1.f}, 0.9f));
  k.swingarm();
  k.forks(0.56f, 18.f);
  k.bar(0.55f, 0.56f, 0.14f);
}

void chopper(Kit& k) {
  k.part("Frame", Primitive::Box, {0.f, 0.12f, -0.05f}, {0.16f, 0.14f, 1.5f}, trim());
  k.part("Tank", Primitive::Sphere, {0.f, 0.44f, 0.28f}, {0.3f, 0.26f, 0.58f}, k.body());
  // The tank is a sphere that falls away towards its ends, so this stripe is shorter than the
  // tank, 0.4 against 0.58.
  k.stripe({0.f, 0.575f, 0.28f}, {0.06f, 0.012f, 0.4f});
  k.part("Seat", Primitive::Box, {0.f, 0.3f, -0.32f}, {0.32f, 0.08f, 0.45f}, rubber());
  // The tilt also shifts the foot of the V: -28 gives z -0.034 and leans back, 28 gives z 0.134
  // and leans forward.
  for (float tilt : {-28.f, 28.f})
    k.part("Cylinder", Primitive::Cylinder, {0.f, 0.12f, 0.05f + tilt * 0.003f}, {0.15f, 0.38f, 0.15f}, chrome(), {tilt, 0.f, 0.f});
  k.part("SissyBar", Primitive::Box, {0.f, 0.62f, -0.62f}, {0.04f, 0.55f, 0.04f}, chrome());
  k.part("RearFender", Primitive::Box, {0.f, 0.34f, -k.f.wheelBase - 0.05f}, {0.32f, 0.04f, 0.55f}, k.body());
  k.swingarm();
  k.forks(1.05f, 30.f);
  // The risers bridge the gap between forks and bar. The raked forks end near y 0.91, z -0.53; the
  // risers span 0.78 to 1.18, and 1.18 at z -0.5 is where the bar goes.
  for (float side : {-1.f, 1.f})
    k.steered("Riser", Primitive::Box, {side * 0.22f, 0.98f, -0.5f}, {0.04f, 0.4f, 0.04f}, chrome());
  k.bar(1.18f, 0.64f, 0.5f);
  k.headlamp({0.f, 0.75f, -0.2f}, 0.2f);
}

void cruiser(Kit& k) {
  const Material leather = paint({0.48f, 0.29f, 0.16f, 1.f});
  k.part("Frame", Primitive::Box, {0.f, 0.15f, 0.f}, {0.2f, 0.2f, 1.3f}, trim());
  k.part("Tank", Primitive::Box, {0.f, 0.46f, 0.22f}, {0.36f, 0.2f, 0.5f}, k.body());
  k.stripe({0.f, 0.565f, 0.22f}, {0.1f, 0.012f, 0.5f});
  k.part("Seat", Primitive::Box, {0.f, 0.36f, -0.3f}, {0.42f, 0.1f, 0.52f}, leather);
  k.part("Engine", Primitive::Box, {0.f, 0.08f, 0.08f}, {0.34f, 0.3f, 0.4f}, chrome());
  // Turned 90 degrees to lie along the bike. Its middle is 0.02 below the top of the tyre and its
  // width of 0.3 exceeds the 0.2 rear tyre, so it wraps the wheel; both follow the radius and
  // wheelbase.
  k.part("RearFender", Primitive::Capsule, {0.f, k.f.radius - 0.02f, -k.f.wheelBase}, {0.3f, 0.36f, 0.3f}, k.body(),
         {90.f, 0.f, 0.f});
  for (float side : {-1.f, 1.f})
    k.part("Saddlebag", Primitive::Box, {side * 0.3f, 0.24f, -0.78f}, {0.2f, 0.32f, 0.46f}, leather);
  k.swingarm();
  k.steered("FrontFender", Primitive::Capsule, {0.f, k.f.radius - 0.02f, 0.f}, {0.28f, 0.34f, 0.28f}, k.body(), {90.f, 0.f, 0.f});
  k.steered("Windshield", Primitive::Box, {0.f, 0.98f, -0.06f}, {0.52f, 0.42f, 0.02f}, glass(), {-10.f, 0.f, 0.f});
  k.forks(0.72f, 22.f);
  k.bar(0.76f, 0.9f, 0.24f);
  k.headlamp({0.f, 0.56f, 0.f}, 0.2f);
}

// The one style without forks or a swingarm: the stem carries the bar instead. The stem turns
// while the shield in front of it stays with the body.
void scooter(Kit& k) {
  k.part("Floor", Primitive::Box, {0.f, -0.04f, 0.f}, {0.36f, 0.08f, 0.72f}, trim());
  k.part("Shield", Primitive::Box, {0.f, 0.32f, 0.42f}, {0.5f, 0.72f, 0.12f}, k.body());
  // This stripe lies on an upright face, so its thin side is z: the shield's front is at 0.42 +
  // 0.06 = 0.48 and the stripe spans 0.479 to 0.491.
  k.stripe({0.f, 0.32f, 0.485f}, {0.1f, 0.7f, 0.012f});
  k.part("RearBody", Primitive::Capsule, {0.f, 0.26f, -0.42f}, {0.5f, 0.34f, 0.46f}, k.body(), {90.f, 0.f, 0.f});
  k.part("Seat", Primitive::Box, {0.f, 0.52f, -0.36f}, {0.32f, 0.08f, 0.52f}, rubber());
  k.steered("Stem", Primitive::Box, {0.f, 0.5f, -0.04f}, {0.1f, 0.7f, 0.1f}, k.body());
  k.steered("BarCover", Primitive::Box, {0.f, 0.88f, -0.05f}, {0.3f, 0.1f, 0.14f}, k.body());
  k.bar(0.88f, 0.62f, 0.06f);
  k.headlamp({0.f, 0.88f, 0.04f}, 0.12f);
}

void tourer(Kit& k) {
  k.part("Frame", Primitive::Box, {0.f, 0.2f, 0.f}, {0.24f, 0.28f, 1.1f}, trim());
  k.part("Fairing", Primitive::Wedge, {0.f, 0.5f, 0.45f}, {0.72f, 0.66f, 0.6f}, k.body(), {0.f, 180.f, 0.f});
  k.part("Screen", Primitive::Wedge, {0.f, 1.f, 0.24f}, {0.56f, 0.36f, 0.3f}, glass(), {0.f, 180.f, 0.f});
  k.part("Tank", Primitive::Box, {0.f, 0.54f, 0.02f}, {0.4f, 0.22f, 0.36f}, k.body());
  k.part("Seat", Primitive::Box, {0.f, 0.5f, -0.3f}, {0.36f, 0.1f, 0.62f}, rubber());
  for (float side : {-1.f, 1.f})
    k.part("Pannier", Primitive::Box, {side * 0.34f, 0.32f, -0.72f}, {0.22f, 0.36f, 0.5f}, k.body());
  k.part("TopBox", Primitive::Box, {0.f, 0.76f, -0.86f}, {0.46f, 0.3f, 0.4f}, k.body());
  // The stripe is on the lid of the top box, whose top is at 0.76 + 0.15 = 0.91, and not on the
  // tank as on the other road styles.
  k.stripe({0.f, 0.915f, -0.86f}, {0.12f, 0.012f, 0.41f});
  for (float side : {-1.f, 1.f})
    k.part("Headlamp", Primitive::Box, {side * 0.12f, 0.45f, 0.76f}, {0.16f, 0.08f, 0.03f}, lamp({1.f, 0.97f, 0.85f, 1.f}, 0.9f));
  k.swingarm();
  k.forks(0.66f, 16.f);
  k.bar(0.72f, 0.72f, 0.2f);
}

void cafe(Kit& k) {
  k.part("Frame", Primitive::Box, {0.f, 0.2f, 0.f}, {0.18f, 0.24f, 1.f}, trim());
  k.part("Tank", Primitive::Box, {0.f, 0.5f, 0.08f}, {0.3f, 0.17f, 0.62f}, k.body());
  k.stripe({0.f, 0.59f, 0.08f}, {0.08f, 0.012f, 0.63f});
  k.part("Seat", Primitive::Box, {0.f, 0.45f, -0.36f}, {0.26f, 0.07f, 0.34f}, rubber());
  k.part("Cowl", Primitive::Box, {0.f, 0.5f, -0.6f}, {0.26f, 0.16f, 0.2f}, k.accent());
  k.part("Engine", Primitive::Box, {0.f, 0.05f, 0.05f}, {0.32f, 0.3f, 0.4f}, chrome());
  k.swingarm();
  k.forks(0.6f, 14.f);
  // Lower than the fork tops, which reach about 0.58, for a crouched reach; the street bar sits
  // just above its forks.
  k.bar(0.52f, 0.56f, 0.12f);
  k.headlamp({0.f, 0.5f, 0.1f}, 0.22f);
}

// The extra parts of a bike's look, on any style.
void extras(Kit& k) {
  // The tests are independent, so a look can carry several extras at once. The bags follow the
  // wheelbase; the other places are fixed numbers and are not fitted to the style.
  const float wb = k.f.wheelBase;
  if (k.c.has(LookExtra::screen))
    k.steered("TallScreen", Primitive::Box, {0.f, 0.95f, -0.02f}, {0.42f, 0.4f, 0.02f}, glass(), {-15.f, 0.f, 0.f});
  if (k.c.has(LookExtra::bags))
    for (float side : {-1.f, 1.f})
      k.part("Bag", Primitive::Box, {side * 0.3f, 0.3f, -wb + 0.05f}, {0.18f, 0.3f, 0.4f}, k.accent());
  // The roll changes sign with the side, so both outer tips point up by 12 degrees.
  if (k.c.has(LookExtra::wing))
    for (float side : {-1.f, 1.f})
      k.part("Winglet", Primitive::Box, {side * 0.3f, 0.45f, 0.55f}, {0.14f, 0.03f, 0.18f}, k.accent(), {0.f, 0.f, side * 12.f});
  if (k.c.has(LookExtra::sidePipes))
    for (float side : {-1.f, 1.f})
      k.part("HighPipe", Primitive::Cylinder, {side * 0.17f, 0.42f, -0.45f}, {0.08f, 0.5f, 0.08f}, chrome(), {70.f, 0.f, 0.f});
}

}  // namespace

// This is half the distance between the axles: 0.95 for the chopper puts them 1.9 m apart.
// BikeTemplate derives the axle places, the body's turning point and the record's length from it,
// so a change here moves them together. Street, sport and cafe take the default.
float BikeBodies::wheelBase(BikeStyle style) {
  switch (style) {
    case BikeStyle::chopper: return 0.95f;
    case BikeStyle::cruiser: return 0.85f;
    case BikeStyle::tourer: return 0.8f;
    case BikeStyle::scooter: return 0.6f;
    case BikeStyle::dirt:
    case BikeStyle::supermoto: return 0.74f;
    default: return 0.72f;
  }
}

// Roughly follows the seats built above: the chopper's is at 0.3 against the street bike's 0.42,
// hence -0.12. Change a seat's height and this needs a matching change, or the rider floats or
// sinks.
float BikeBodies::riderLift(BikeStyle style) {
  switch (style) {
    case BikeStyle::dirt:
    case BikeStyle::supermoto: return 0.16f;
    case BikeStyle::scooter: return 0.1f;
    case BikeStyle::sport:
    case BikeStyle::tourer: return 0.06f;
    case BikeStyle::chopper: return -0.12f;
    case BikeStyle::cruiser: return -0.06f;
    default: return 0.f;
  }
}

// Both grip pointers are overwritten. A style value outside the switch builds extras alone and
// yields null grips, which BikeTemplate checks for.
void BikeBodies::build(const Frame& frame, BikeStyle style, const VehicleColours& colours, SceneObject*& leftGrip,
                       SceneObject*& rightGrip) {
  Kit k{frame, colours};
  switch (style) {
    case BikeStyle::street: street(k); break;
    case BikeStyle::dirt: dirt(k, false); break;
    case BikeStyle::supermoto: dirt(k, true); break;
    case BikeStyle::sport: sport(k); break;
    case BikeStyle::chopper: chopper(k); break;
    case BikeStyle::cruiser: cruiser(k); break;
    case BikeStyle::scooter: scooter(k); break;
    case BikeStyle::tourer: tourer(k); break;
    case BikeStyle::cafe: cafe(k); break;
  }
  extras(k);
  leftGrip = k.leftGrip;
  rightGrip = k.rightGrip;
}

}  // namespace game
