/*
 * Builds a car's body out of boxes, wedges, cylinders, capsules and spheres. The style is first
 * looked up as a row of proportions, then the builder function for that style places its shapes
 * through a shared Kit, which carries the plan, the colours and the height of the ground. Most
 * closed cars go through one common builder and may add parts of their own; the others put their
 * shapes together themselves. The optional extras come last, on top of any style. The tail lamps'
 * node is noted in the Kit while the lamps are made and is handed to the caller at the end.
 */
#include "game/scenes/CarBodies.h"

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "game/scenes/ShapeKit.h"

namespace game {

namespace {

using engine::Material;
using engine::Primitive;
using engine::SceneObject;
using glm::vec3;
using namespace shapes;

// The body a builder works on: heights above the ground turned into the car's frame.
struct Kit {
  // These are references, so the node, the plan and the colours must outlive the Kit; build holds
  // them for its whole call.
  SceneObject& body;
  const CarPlan& plan;
  const VehicleColours& colours;
  float ground;  // y of the ground in the car's frame
  // Stays null until lamps runs, so a style's builder has to reach lamps for the car to have tail
  // lamps to hand back.
  SceneObject* tail = nullptr;

  float y(float aboveGround) const { return ground + aboveGround; }
  // A box between two heights above the ground and two z, centred on x.
  SceneObject& slab(const char* name, float fromY, float toY, float backZ, float frontZ, float width, const Material& m,
                    float x = 0.f) {
    // The box is placed by its middle, so the two heights and the two z are averaged for the
    // position and subtracted for the size: from 0.25 to 0.85 gives a middle 0.55 above the ground
    // and a height of 0.6. The lower height and the rearward z go first, or the size turns
    // negative.
    return shape(body, name, Primitive::Box, {x, y((fromY + toY) / 2), (backZ + frontZ) / 2},
                 {width, toY - fromY, frontZ - backZ}, m);
  }
  // A ramp between two z that is `fromY`..`toY` high at its tall end: `risingForward`
  // when the tall end is at the front.
  SceneObject& ramp(const char* name, float fromY, float toY, float backZ, float frontZ, float width, const Material& m,
                    bool risingForward) {
    // Unturned, the wedge has its tall end at the front (+z). Half a turn about y makes it fall
    // towards the front, as noses and windscreens need.
    return shape(body, name, Primitive::Wedge, {0.f, y((fromY + toY) / 2), (backZ + frontZ) / 2},
                 {width, toY - fromY, frontZ - backZ}, m, {0.f, risingForward ? 0.f : 180.f, 0.f});
  }
  Material paintM() const { return paint(colours.paint); }
  Material accentM() const { return paint(colours.accent); }
};

// Lamps at both ends: white at the front (`frontZ` ahead of the middle), red at the
// back; the tail lamps' node is kept.
void lamps(Kit& k, float frontY, float backY, float spread, bool round = false, float frontZ = -1.f) {
  const float half = k.plan.length / 2;
  // A negative `frontZ` means that the caller chose none, and the lamps then sit 1 cm ahead of the
  // front. A position behind the car's middle can therefore not be asked for.
  if (frontZ < 0.f) frontZ = half + 0.01f;
  for (float side : {-1.f, 1.f}) {
    const vec3 at{side * spread, k.y(frontY), frontZ};
    if (round)
      shape(k.body, "HeadLamp", Primitive::Sphere, at, vec3(0.24f, 0.24f, 0.12f), lamp({1.f, 0.97f, 0.85f, 1.f}, 0.9f));
    else
      shape(k.body, "HeadLamp", Primitive::Box, at, {0.34f, 0.12f, 0.04f}, lamp({1.f, 0.97f, 0.85f, 1.f}, 0.9f));
  }
  // Both tail lamps hang on one node, 1 cm behind the tail, so a single pointer reaches the pair.
  // Their own positions are offsets from that node, which is why only x is set.
  SceneObject& tail = node(k.body, "TailLamps", {0.f, k.y(backY), -half - 0.01f});
  for (float side : {-1.f, 1.f})
    shape(tail, "TailLamp", Primitive::Box, {side * spread, 0.f, 0.f}, {0.32f, 0.1f, 0.04f}, lamp({0.9f, 0.08f, 0.06f, 1.f}, 0.5f));
  k.tail = &tail;
}

// Each bumper starts 12 cm inside the body, ends 6 cm beyond it and is 4 cm wider than the car, so
// it shows at the end and on both sides. `height` is measured from the underside, not from the
// ground.
void bumpers(Kit& k, float height, const Material& m) {
  const float half = k.plan.length / 2;
  k.slab("BumperFront", k.plan.bottom, k.plan.bottom + height, half - 0.12f, half + 0.06f, k.plan.width + 0.04f, m);
  k.slab("BumperRear", k.plan.bottom, k.plan.bottom + height, -half - 0.06f, -half + 0.12f, k.plan.width + 0.04f, m);
}

// A closed car: lower body (with a sloping nose of `noseLength`), cabin of glass under a
// painted roof, lamps, bumpers and the accent stripes.
void saloon(Kit& k, float noseLength, bool stripeOverRoof = true) {
  const CarPlan& p = k.plan;
  const float half = p.length / 2, cabinW = p.width * 0.84f;
  const Material body = k.paintM();
  // The box stops where the nose begins. A sedan 4.6 m long with a nose of 0.25 m has its box from
  // -2.3 to 2.05 and its nose from 2.05 to 2.3.
  k.slab("Lower", p.bottom, p.belt, -half, half - noseLength, p.width, body);
  // Without a nose the wedge would have no depth, so it is left out and the box alone reaches the
  // front.
  if (noseLength > 0.f) k.ramp("Nose", p.bottom, p.belt, half - noseLength, half, p.width, body, false);
  // The roof is shorter than the cabin's foot by the slope of both screens. The sedan's cabin runs
  // from -1.15 to 0.9 at the belt, its roof from -1.15 + 0.45 = -0.7 to 0.9 - 0.6 = 0.3.
  const float roofBack = p.cabinBack + p.rearScreen, roofFront = p.cabinFront - p.screen;
  // The glass ends 7 cm below the top of the roof and the roof is 8 cm thick, so the two overlap
  // by 1 cm and no gap shows between them.
  k.slab("Windows", p.belt, p.roof - 0.07f, roofBack, roofFront, cabinW, glass());
  k.slab("Roof", p.roof - 0.08f, p.roof, roofBack - 0.02f, roofFront + 0.02f, cabinW + 0.03f, body);
  // The tall end of each screen meets the glass box, so the windscreen falls towards the front and
  // the rear window rises towards it. A slope of zero, as at the van's rear, leaves the wedge out.
  if (p.screen > 0.f) k.ramp("Windscreen", p.belt, p.roof - 0.05f, roofFront, p.cabinFront, cabinW, glass(), false);
  if (p.rearScreen > 0.f) k.ramp("RearWindow", p.belt, p.roof - 0.05f, p.cabinBack, roofBack, cabinW, glass(), true);
  // On a sloping nose the lamps sit on the slope, half way up it.
  if (noseLength > 0.3f)
    lamps(k, (p.bottom + p.belt) / 2 + 0.04f, p.belt - 0.12f, p.width * 0.32f, false, half - noseLength / 2);
  else
    lamps(k, p.belt - 0.14f, p.belt - 0.12f, p.width * 0.32f);
  bumpers(k, 0.16f, trim());
  // Only stripes follow from here on; a part that every closed car needs belongs above this line.
  if (!k.colours.stripes) return;
  const Material a = k.accentM();
  // The top stripes are slabs 12 mm thick lying on the body. This one stops where the nose starts,
  // since a flat slab cannot follow the slope.
  k.slab("StripeBonnet", p.belt, p.belt + 0.012f, p.cabinFront, half - noseLength, 0.3f, a);
  k.slab("StripeBoot", p.belt, p.belt + 0.012f, -half, p.cabinBack, 0.3f, a);
  if (stripeOverRoof) k.slab("StripeRoof", p.roof, p.roof + 0.012f, roofBack, roofFront, 0.3f, a);
  // A side stripe is 2 cm thick and its middle is 5 mm outside the body's side, so 5 mm is sunk
  // into the body and 15 mm stands out.
  for (float side : {-1.f, 1.f})
    k.slab("StripeSide", p.belt - 0.2f, p.belt - 0.12f, -half + 0.1f, half - noseLength, 0.02f, a,
           side * (p.width / 2 + 0.005f));
}

// `height` is above the ground and the posts start at the belt, so it has to be greater than the
// belt. `z` is the middle of the posts; the blade reaches 22 cm behind it and 18 cm ahead of it.
void rearWing(Kit& k, float height, float width, float z) {
  const Material a = k.accentM();
  for (float side : {-1.f, 1.f})
    k.slab("WingPost", k.plan.belt, height, z - 0.08f, z + 0.08f, 0.06f, trim(), side * width * 0.35f);
  k.slab("Wing", height, height + 0.05f, z - 0.22f, z + 0.18f, width, a);
}

void sports(Kit& k) {
  // A nose over 0.3 m long carries its lamps on the slope. Here they sit at z = 2.15 - 0.45 = 1.7
  // and (0.18 + 0.72) / 2 + 0.04 = 0.49 m above the ground.
  saloon(k, 0.9f);
  k.slab("LipSpoiler", k.plan.belt, k.plan.belt + 0.06f, -k.plan.length / 2, -k.plan.length / 2 + 0.12f,
         k.plan.width * 0.9f, k.accentM());
}

void supercar(Kit& k) {
  saloon(k, 1.3f, false);
  // The wing clears the roof by 5 cm, at 1.08 + 0.05 = 1.13 m, with its posts 0.3 m ahead of the
  // tail.
  rearWing(k, k.plan.roof + 0.05f, k.plan.width * 0.95f, -k.plan.length / 2 + 0.3f);
  for (float side : {-1.f, 1.f})
    k.slab("Intake", k.plan.bottom + 0.1f, k.plan.belt - 0.05f, -0.9f, -0.2f, 0.03f, trim(), side * (k.plan.width / 2 + 0.01f));
}

void muscle(Kit& k) {
  saloon(k, 0.f);
  // These z are fixed and suit this plan only: the cabin's foot is at 0 and the front at 2.4, so
  // the scoop lies on the bonnet. Moving the cabin in the muscle row means moving the scoop here.
  k.slab("Scoop", k.plan.belt, k.plan.belt + 0.14f, 0.9f, 1.6f, 0.6f, trim());
  bumpers(k, 0.14f, chrome());
}

void hatch(Kit& k) {
  saloon(k, 0.35f);
  // In this plan the spoiler runs from -1.65 to -1.35, so it takes in the roof's back edge at
  // -1.42 instead of floating behind it.
  k.slab("RoofSpoiler", k.plan.roof - 0.05f, k.plan.roof + 0.02f, k.plan.cabinBack - 0.05f, k.plan.cabinBack + 0.25f,
         k.plan.width * 0.8f, k.accentM());
}

void suv(Kit& k) {
  saloon(k, 0.2f);
  for (float side : {-1.f, 1.f})
    k.slab("RoofRail", k.plan.roof, k.plan.roof + 0.08f, k.plan.cabinBack + 0.2f, k.plan.cabinFront - 0.5f, 0.05f, trim(),
           side * k.plan.width * 0.38f);
  // The quarter turn about x points the wheel's axis along the car, so that its flat side faces
  // the tail.
  shape(k.body, "SpareWheel", Primitive::Cylinder, {0.f, k.y(k.plan.belt - 0.05f), -k.plan.length / 2 - 0.12f},
        {0.7f, 0.2f, 0.7f}, rubber(), {90.f, 0.f, 0.f});
  k.slab("Guard", k.plan.bottom, k.plan.bottom + 0.35f, k.plan.length / 2 - 0.02f, k.plan.length / 2 + 0.1f,
         k.plan.width * 0.7f, chrome());
}

void rally(Kit& k) {
  saloon(k, 0.35f);
  rearWing(k, k.plan.roof - 0.1f, k.plan.width * 0.9f, -k.plan.length / 2 + 0.2f);
  k.slab("RoofScoop", k.plan.roof, k.plan.roof + 0.1f, 0.f, 0.4f, 0.35f, trim());
  for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
    shape(k.body, "RallyLamp", Primitive::Sphere, {x, k.y(k.plan.belt + 0.05f), k.plan.length / 2 - 0.1f},
          vec3(0.2f, 0.2f, 0.1f), lamp({1.f, 0.85f, 0.3f, 1.f}, 0.9f));
}

void classic(Kit& k) {
  const CarPlan& p = k.plan;
  saloon(k, 0.f);
  // Round wings over each wheel, in the body colour, and chrome bumpers and grille.
  for (float side : {-1.f, 1.f})
    for (float z : {p.wheelBase / 2, -p.wheelBase / 2})
      shape(k.body, "Wing", Primitive::Capsule, {side * (p.width / 2 - 0.05f), k.y(p.belt - 0.12f), z},
            {0.36f, 0.55f, 0.36f}, k.paintM(), {90.f, 0.f, 0.f});
  bumpers(k, 0.12f, chrome());
  // This style has no sloping nose, so the front is upright at half the length and the grille can
  // lie flat on it.
  k.slab("Grille", p.belt - 0.35f, p.belt - 0.05f, p.length / 2, p.length / 2 + 0.03f, 0.6f, chrome());
  lamps(k, p.belt - 0.15f, p.belt - 0.12f, p.width * 0.36f, true);
}

void van(Kit& k) {
  const CarPlan& p = k.plan;
  // A nose of 0.3 m is not over the limit for lamps on the slope, so the van's stay at the very
  // front. The roof stripe is turned off.
  saloon(k, 0.3f, false);
  // The load space: a tall box behind the cab, up to the roof.
  k.slab("LoadBox", p.belt, p.roof, -p.length / 2, p.cabinBack + p.rearScreen, p.width * 0.98f, k.paintM());
  // The bands lie on the load box, whose side is at 0.98 / 2 = 0.49 of the car's width, and not on
  // the slightly wider lower body.
  if (k.colours.stripes)
    for (float side : {-1.f, 1.f})
      k.slab("Band", p.belt + 0.2f, p.belt + 0.45f, -p.length / 2 + 0.1f, p.cabinBack, 0.02f, k.accentM(),
             side * (p.width * 0.49f + 0.005f));
}

void sedan(Kit& k) { saloon(k, 0.25f); }

// An open bed behind the cab: a floor, two sides and a tailgate, and a roll bar.
void bed(Kit& k, float fromZ, float toZ, float floorY, float wallTop) {
  const Material body = k.paintM();
  const float w = k.plan.width;
  k.slab("BedFloor", floorY - 0.05f, floorY, fromZ, toZ, w * 0.96f, trim());
  // The middle of a wall is half its thickness inside the floor's edge, which makes the outer
  // faces flush: on a car 2 m wide, 0.96 - 0.03 = 0.93.
  for (float side : {-1.f, 1.f}) k.slab("BedSide", floorY, wallTop, fromZ, toZ, 0.06f, body, side * (w * 0.48f - 0.03f));
  k.slab("Tailgate", floorY, wallTop, fromZ, fromZ + 0.06f, w * 0.96f, body);
}

// This also makes the monster's body, so positions have to come from the plan, and a change here
// shows on both styles.
void pickup(Kit& k) {
  const CarPlan& p = k.plan;
  const float half = p.length / 2;
  // The cab: the saloon's parts from the cab's back to the nose; then the bed.
  k.slab("Lower", p.bottom, p.belt, p.cabinBack, half - 0.25f, p.width, k.paintM());
  k.ramp("Nose", p.bottom, p.belt, half - 0.25f, half, p.width, k.paintM(), false);
  k.slab("Windows", p.belt, p.roof - 0.07f, p.cabinBack, p.cabinFront - p.screen, p.width * 0.86f, glass());
  k.slab("Roof", p.roof - 0.08f, p.roof, p.cabinBack - 0.02f, p.cabinFront - p.screen + 0.02f, p.width * 0.88f, k.paintM());
  k.ramp("Windscreen", p.belt, p.roof - 0.05f, p.cabinFront - p.screen, p.cabinFront, p.width * 0.86f, glass(), false);
  k.slab("BedBase", p.bottom, p.bottom + 0.35f, -half, p.cabinBack, p.width, k.paintM());
  // The bed's floor is level with the top of the base. On the pickup that is 0.45 + 0.35 = 0.8 m
  // above the ground, with walls up to 1.15 + 0.05 = 1.2 m.
  bed(k, -half, p.cabinBack - 0.05f, p.bottom + 0.35f, p.belt + 0.05f);
  k.slab("RollBar", p.roof - 0.25f, p.roof - 0.15f, p.cabinBack - 0.25f, p.cabinBack - 0.15f, p.width * 0.9f, chrome());
  lamps(k, p.belt - 0.14f, p.belt - 0.1f, p.width * 0.33f);
  bumpers(k, 0.18f, chrome());
  if (k.colours.stripes)
    for (float side : {-1.f, 1.f})
      k.slab("Stripe", p.belt - 0.22f, p.belt - 0.1f, -half + 0.1f, half - 0.3f, 0.02f, k.accentM(), side * (p.width / 2 + 0.005f));
}

void truck(Kit& k) {
  const CarPlan& p = k.plan;
  const float half = p.length / 2;
  // A tall cab over the front axle and a cargo box in the accent colour behind it.
  const float cabBack = p.cabinBack;
  k.slab("Chassis", p.bottom, p.bottom + 0.3f, -half, half, p.width * 0.8f, trim());
  k.slab("Cab", p.bottom + 0.2f, p.belt + 0.4f, cabBack, half, p.width, k.paintM());
  k.slab("CabWindows", p.belt + 0.4f, p.roof - 0.1f, cabBack, half - 0.3f, p.width * 0.96f, glass());
  // The slope is a fixed 0.3 m, the same as the depth left free by the windows; this builder does
  // not read the plan's `screen`, which is zero for the truck.
  k.ramp("Windscreen", p.belt + 0.4f, p.roof - 0.1f, half - 0.3f, half, p.width * 0.96f, glass(), false);
  k.slab("CabRoof", p.roof - 0.1f, p.roof, cabBack, half, p.width, k.paintM());
  // The box rests on the chassis, whose top is also 0.3 m over the underside. It rises half a
  // metre above the cab's roof and leaves a gap of 15 cm behind the cab.
  k.slab("Cargo", p.bottom + 0.3f, p.roof + 0.5f, -half, cabBack - 0.15f, p.width * 1.02f, k.accentM());
  if (k.colours.stripes)
    for (float side : {-1.f, 1.f})
      k.slab("CargoBand", p.roof - 0.2f, p.roof, -half + 0.1f, cabBack - 0.25f, 0.02f, k.paintM(),
             side * (p.width * 0.51f + 0.005f));
  lamps(k, p.bottom + 0.55f, p.bottom + 0.5f, p.width * 0.36f);
  bumpers(k, 0.22f, chrome());
  k.slab("Grille", p.bottom + 0.4f, p.belt + 0.2f, half, half + 0.03f, p.width * 0.55f, chrome());
}

void monster(Kit& k) {
  const CarPlan& p = k.plan;
  // A small pickup body high up on a frame, with shock absorbers down to every wheel.
  k.slab("Frame", p.bottom, p.bottom + 0.2f, -p.length * 0.4f, p.length * 0.4f, p.width * 0.5f, trim());
  // The lean of 35 degrees changes sign with the side, so the left and right absorbers mirror each
  // other.
  for (float side : {-1.f, 1.f})
    for (float z : {p.wheelBase / 2, -p.wheelBase / 2})
      shape(k.body, "Shock", Primitive::Cylinder, {side * p.track * 0.3f, k.y(p.bottom + 0.1f), z}, {0.12f, 0.7f, 0.12f},
            k.accentM(), {0.f, 0.f, side * 35.f});
  // The plan alone lifts the pickup's body, with its underside at 1.05 m instead of 0.45 m. This
  // call also makes the lamps, which the monster does not do itself.
  pickup(k);
}

void buggy(Kit& k) {
  const CarPlan& p = k.plan;
  const float half = p.length / 2;
  const Material cage = k.accentM();
  // A small tub, a roll cage of tubes over the seats and the engine out at the back.
  k.slab("Tub", p.bottom, p.belt, -half * 0.6f, half * 0.7f, p.width * 0.8f, k.paintM());
  // The nose starts where the tub ends, at 0.7 of half the length (1.19 m here), and the engine
  // further down fills the space from the tub's back to the tail in the same way.
  k.ramp("Nose", p.bottom, p.belt, half * 0.7f, half, p.width * 0.7f, k.paintM(), false);
  const float top = p.roof, front = p.cabinFront, back = p.cabinBack;
  for (float side : {-1.f, 1.f}) {
    const float x = side * p.width * 0.36f;
    // A leaning tube reaches less high, so it gets 10 cm more length: 0.95 m at 25 degrees rises
    // about 0.86 m, enough for the 0.85 m from belt to roof.
    shape(k.body, "CageFront", Primitive::Cylinder, {x, k.y((p.belt + top) / 2), front - 0.2f},
          {0.07f, top - p.belt + 0.1f, 0.07f}, cage, {-25.f, 0.f, 0.f});
    shape(k.body, "CageBack", Primitive::Cylinder, {x, k.y((p.belt + top) / 2), back}, {0.07f, top - p.belt, 0.07f}, cage);
    shape(k.body, "CageTop", Primitive::Cylinder, {x, k.y(top), (front + back) / 2 - 0.1f}, {0.07f, front - back, 0.07f},
          cage, {90.f, 0.f, 0.f});
  }
  // The quarter turn about z lays this tube across the car. Its 0.72 of the width is twice the
  // 0.36 at which the side tubes stand, so the two factors must change together.
  shape(k.body, "CageCross", Primitive::Cylinder, {0.f, k.y(top), back}, {0.07f, p.width * 0.72f, 0.07f}, cage,
        {0.f, 0.f, 90.f});
  k.slab("Seat", p.belt, p.belt + 0.45f, back + 0.05f, back + 0.3f, 0.5f, trim());
  k.slab("Engine", p.belt - 0.1f, p.belt + 0.3f, -half, -half * 0.6f, p.width * 0.5f, chrome());
  lamps(k, p.belt - 0.1f, p.belt - 0.05f, p.width * 0.25f, true);
}

void formula(Kit& k) {
  const CarPlan& p = k.plan;
  const float half = p.length / 2;
  const Material body = k.paintM(), a = k.accentM();
  // A narrow cigar between open wheels, wings at both ends and the driver's helmet.
  shape(k.body, "Cigar", Primitive::Capsule, {0.f, k.y(0.33f), -0.1f}, {0.62f, p.length * 0.42f, 0.5f}, body,
        {90.f, 0.f, 0.f});
  // This builder takes neither the underside nor the belt from the plan; apart from the top of the
  // airbox its heights are fixed numbers above the ground, so editing the formula row alone does
  // not raise the body.
  k.ramp("NoseCone", 0.15f, 0.42f, half - 1.3f, half, 0.45f, body, false);
  k.slab("FrontWing", 0.12f, 0.17f, half - 0.45f, half - 0.05f, p.width, a);
  k.slab("Sidepods", 0.13f, 0.5f, -1.0f, 0.4f, p.width * 0.62f, body);
  k.slab("Airbox", 0.5f, p.roof, -1.0f, -0.4f, 0.3f, body);
  rearWing(k, 0.95f, p.width * 0.8f, -half + 0.25f);
  shape(k.body, "Helmet", Primitive::Sphere, {0.f, k.y(0.62f), -0.1f}, vec3(0.3f), paint({1.f, 0.79f, 0.16f, 1.f}));
  lamps(k, 0.2f, 0.45f, 0.12f);
}

// The extra parts of a car's look, on any style.
void extras(Kit& k) {
  const CarPlan& p = k.plan;
  const VehicleColours& c = k.colours;
  const float half = p.length / 2;
  const float top = p.roof;
  // This is higher than the wing a style may have of its own: on the supercar 1.26 m against 1.13
  // m, so the two blades stay apart.
  if (c.has(LookExtra::wing)) rearWing(k, top + 0.18f, p.width * 0.95f, -half + 0.35f);
  if (c.has(LookExtra::scoop)) k.slab("BonnetScoop", p.belt, p.belt + 0.2f, p.cabinFront + 0.1f, p.cabinFront + 0.8f, 0.5f, trim());
  if (c.has(LookExtra::roofLamps)) {
    k.slab("LampBar", top, top + 0.06f, p.cabinFront - p.screen - 0.25f, p.cabinFront - p.screen - 0.1f, p.width * 0.8f, trim());
    // The offsets suit a car 1.8 m wide and scale with the width. On a car 2 m wide the outer
    // lamps stand at 0.45 * 2 / 1.8 = 0.5 m.
    for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
      shape(k.body, "RoofLamp", Primitive::Sphere, {x * p.width / 1.8f, k.y(top + 0.14f), p.cabinFront - p.screen - 0.12f},
            vec3(0.18f, 0.18f, 0.08f), lamp({1.f, 0.85f, 0.3f, 1.f}, 0.9f));
  }
  // The bar starts 8 cm ahead of the body, which leaves 2 cm between it and a bumper, whose front
  // is at 6 cm.
  if (c.has(LookExtra::bullbar)) {
    for (float side : {-1.f, 1.f})
      k.slab("BullbarPost", p.bottom, p.belt + 0.1f, half + 0.08f, half + 0.16f, 0.08f, chrome(), side * p.width * 0.3f);
    k.slab("Bullbar", p.belt, p.belt + 0.1f, half + 0.08f, half + 0.16f, p.width * 0.72f, chrome());
  }
  if (c.has(LookExtra::stacks))
    for (float side : {-1.f, 1.f})
      shape(k.body, "Stack", Primitive::Cylinder, {side * p.width * 0.42f, k.y(top + 0.2f), p.cabinBack - 0.12f},
            {0.16f, top, 0.16f}, chrome());
  // The length is a share of the wheelbase, which keeps a pipe between the axles on short and long
  // cars alike.
  if (c.has(LookExtra::sidePipes))
    for (float side : {-1.f, 1.f})
      shape(k.body, "SidePipe", Primitive::Cylinder, {side * (p.width / 2 + 0.06f), k.y(p.bottom + 0.08f), -0.2f},
            {0.12f, p.wheelBase * 0.55f, 0.12f}, chrome(), {90.f, 0.f, 0.f});
}

}  // namespace

namespace {
// Closed bodies: the tyres stand 4 cm out of the body's sides.
CarPlan withTyresOut(CarPlan p) {
  // A tyre's outer side is at half the track plus half the tyre's width. For the sedan the track
  // becomes 1.8 - 0.22 + 0.08 = 1.66, which puts that side at 0.83 + 0.11 = 0.94 while the body
  // ends at 0.9.
  p.track = p.width - p.wheelWidth + 0.08f;
  return p;
}
}  // namespace

// The body and the wheels both have to be made from this plan to fit each other. The styles listed
// first keep the track of their row; for the others it is worked out from the widths, so the track
// written in their row has no effect.
CarPlan CarPlan::of(CarStyle style) {
  const CarPlan plan = table(style);
  switch (style) {
    case CarStyle::buggy:
    case CarStyle::monster:
    case CarStyle::formula: return plan;
    default: return withTyresOut(plan);
  }
}

// A row fills CarPlan by position, so its numbers must keep the order of the struct's fields. A
// new style needs a row here, a case in build and, if its tyres stand clear of the body, a place
// in the list in `of`.
CarPlan CarPlan::table(CarStyle style) {
  switch (style) {
    //                          length width base  track tyre  bottom belt  roof  cabF   cabB   scr   rear
    case CarStyle::hatch:    return {3.8f, 1.75f, 2.45f, 1.5f, 0.2f, 0.25f, 0.85f, 1.5f, 0.75f, -1.6f, 0.55f, 0.2f};
    case CarStyle::sedan:    return {4.6f, 1.8f, 2.75f, 1.55f, 0.22f, 0.25f, 0.85f, 1.42f, 0.9f, -1.15f, 0.6f, 0.45f};
    case CarStyle::sports:   return {4.3f, 1.9f, 2.5f, 1.62f, 0.26f, 0.18f, 0.72f, 1.18f, 0.35f, -1.2f, 0.7f, 0.6f};
    case CarStyle::muscle:   return {4.8f, 1.95f, 2.85f, 1.65f, 0.3f, 0.22f, 0.85f, 1.32f, 0.f, -1.5f, 0.55f, 0.55f};
    case CarStyle::supercar: return {4.5f, 2.f, 2.65f, 1.7f, 0.3f, 0.14f, 0.62f, 1.08f, 0.6f, -1.2f, 0.9f, 0.8f};
    case CarStyle::suv:      return {4.7f, 1.95f, 2.8f, 1.65f, 0.26f, 0.45f, 1.15f, 1.85f, 1.f, -2.15f, 0.45f, 0.1f};
    case CarStyle::pickup:   return {5.2f, 2.f, 3.2f, 1.7f, 0.28f, 0.45f, 1.15f, 1.9f, 1.2f, -0.3f, 0.4f, 0.f};
    case CarStyle::truck:    return {6.f, 2.3f, 3.6f, 1.9f, 0.32f, 0.55f, 1.4f, 2.5f, 3.f, 1.5f, 0.f, 0.f};
    case CarStyle::monster:  return {4.2f, 2.4f, 2.7f, 2.5f, 0.6f, 1.05f, 1.55f, 2.3f, 0.8f, -0.6f, 0.4f, 0.f};
    case CarStyle::buggy:    return {3.4f, 1.8f, 2.3f, 1.6f, 0.32f, 0.35f, 0.7f, 1.55f, 0.6f, -0.6f, 0.f, 0.f};
    case CarStyle::van:      return {4.9f, 1.95f, 3.f, 1.65f, 0.24f, 0.3f, 1.f, 2.1f, 1.6f, 0.7f, 0.7f, 0.f};
    case CarStyle::rally:    return {4.f, 1.8f, 2.5f, 1.58f, 0.22f, 0.28f, 0.85f, 1.45f, 0.7f, -1.5f, 0.55f, 0.35f};
    case CarStyle::formula:  return {4.6f, 1.8f, 2.9f, 1.55f, 0.36f, 0.1f, 0.45f, 0.95f, 0.6f, -0.8f, 0.2f, 0.2f};
    case CarStyle::classic:  return {4.2f, 1.75f, 2.5f, 1.45f, 0.2f, 0.28f, 0.85f, 1.5f, 0.5f, -1.2f, 0.45f, 0.35f};
  }
  // Reached only by a value that is none of the styles above. The sedan has a row, so this call
  // goes one level deep and ends.
  return table(CarStyle::sedan);
}

void CarBodies::build(SceneObject& body, CarStyle style, const VehicleColours& colours, float groundY,
                      SceneObject*& tailLamps) {
  const CarPlan plan = CarPlan::of(style);
  Kit k{body, plan, colours, groundY};
  switch (style) {
    case CarStyle::hatch: hatch(k); break;
    case CarStyle::sedan: sedan(k); break;
    case CarStyle::sports: sports(k); break;
    case CarStyle::muscle: muscle(k); break;
    case CarStyle::supercar: supercar(k); break;
    case CarStyle::suv: suv(k); break;
    case CarStyle::pickup: pickup(k); break;
    case CarStyle::truck: truck(k); break;
    case CarStyle::monster: monster(k); break;
    case CarStyle::buggy: buggy(k); break;
    case CarStyle::van: van(k); break;
    case CarStyle::rally: rally(k); break;
    case CarStyle::formula: formula(k); break;
    case CarStyle::classic: classic(k); break;
  }
  extras(k);
  tailLamps = k.tail;
}

}  // namespace game
