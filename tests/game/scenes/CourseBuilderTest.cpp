// The course builder: the sample course makes the scene the benchmarks measure, each kind
// makes its shapes, colliders and volumes where they belong, prop hooks get what they need,
// and bad names and settings are reported naming the file and the field.
#include "game/scenes/CourseBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "game/common/ContentFolder.h"
#include "game/level/CourseFile.h"
#include "game/level/CourseProps.h"
#include "game/scenes/CourseContents.h"
#include "game/scenes/CourseMaterials.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::SceneObject;
using game::BuiltPiece;
using game::ContentFields;
using game::CourseBuilder;
using game::CourseFile;
using game::CourseProps;
using game::PieceKind;
using glm::vec3;

// Builds small courses from JSON text and probes the result through the scene objects and the
// physics world. The world is added in the constructor, before any course is built, so that the
// colliders have a world to join.
class CourseBuilding : public testing_support::EngineFixture {
 protected:
  CourseBuilding() : world(engine.addModule<engine::PhysicsWorld>()) {}

  // A course of these pieces (after a finish at pieces[0]), built.
  SceneObject& build(const std::string& pieces, const CourseProps* props = nullptr) {
    // The finish comes first, so the first piece under test is pieces[1], the index that the
    // expected reports and the hook filter rely on. It stands at z 500, far from the spots the
    // rays probe. The name t.json is what the reports begin with.
    auto c = CourseFile::parse(R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 1, -5], "rotation": [0, 90, 0]},
                                   "pieces": [{"kind": "finish", "position": [0, 0, 500]}, )" +
                                   pieces + "]}",
                               "t.json");
    EXPECT_TRUE(c) << c.error();
    // Moved into the fixture, so the course outlives this call together with the scene built from
    // it.
    course = std::move(c.value());
    return props ? CourseBuilder(*props).build(course) : CourseBuilder().build(course);
  }
  // The height of the first solid thing below (x, 50, z).
  float groundAt(float x, float z) {
    // The ray starts at y 50 and goes straight down, so whatever is measured must lie below that
    // height.
    engine::RaycastHit hit;
    EXPECT_TRUE(world.raycast({x, 50.f, z}, {0.f, -1.f, 0.f}, hit)) << "nothing below " << x << ", " << z;
    return hit.point.y;
  }

  engine::PhysicsWorld& world;
  CourseFile course;
};

TEST_F(CourseBuilding, TheSampleCourseBuildsTheSceneTheBenchmarksMeasure) {
  testing_support::LogCapture log;
  const auto file = CourseFile::load(game::contentPath("courses/sample.json"));
  ASSERT_TRUE(file) << file.error();
  SceneObject& root = CourseBuilder().build(*file);
  // A silent log means that each setting in the sample was known and accepted.
  EXPECT_TRUE(log.lines().empty()) << log.all();

  const auto c = game::CourseContents::of(root);
  EXPECT_EQ(c.meshes, 400);
  // With the 28 volumes counted below, this leaves 273 colliders that are solid.
  EXPECT_EQ(c.solids + c.volumes, 301) << "the ground and 300 more static colliders";
  EXPECT_EQ(c.volumes, 28);
  EXPECT_EQ(c.bodies, 100) << "the wall's bricks";
  EXPECT_EQ(c.suns, 1);
  EXPECT_EQ(c.pointLights, 2);
  EXPECT_EQ(c.emitters, 4);
  const auto* env = root.get<engine::Environment>();
  ASSERT_NE(env, nullptr);
  EXPECT_EQ(env->fogStart, 40.f);
  EXPECT_EQ(env->fogEnd, 260.f);
  // The root has no parent here, so the spawn's world position equals the one in the file.
  EXPECT_EQ(root.findChild("Spawn")->transform().position(), file->spawn.position);

  // The dust keeps about 200 particles in the air once it has filled up.
  runSeconds(3.0);
  // Emitters start empty, so the count is taken after 3 s and summed over all four. It may differ
  // from 200 by 25, as emission and lifetimes need not line up with the moment of counting.
  int particles = 0;
  std::vector<engine::ParticleEmitter*> emitters;
  root.getAllInChildren(emitters);
  for (auto* e : emitters) particles += e->particleCount();
  EXPECT_NEAR(particles, 200, 25);
}

TEST_F(CourseBuilding, SolidPiecesStandWhereTheirShapesAreDrawn) {
  // The pieces stand far enough apart for one vertical ray to meet a single piece and the ground.
  // The ground reaches 50 to each side, so it also lies below the last ball at x -40.
  build(R"({"kind": "ground", "size": [100, 1, 100]},
           {"kind": "road", "position": [0, 0.05, 0], "size": [8, 0.1, 40]},
           {"kind": "ramp", "position": [20, 1, 0], "size": [6, 2, 8]},
           {"kind": "box", "position": [-20, 1.5, 0], "size": [3, 3, 3]},
           {"kind": "decoration", "position": [-30, 2, 0], "size": [4, 4, 4], "settings": {"shape": "Sphere", "solid": true}},
           {"kind": "decoration", "position": [-40, 2, 0], "size": [4, 4, 4], "settings": {"shape": "Sphere"}})");
  runFrames(2);  // a physics step
  // The ground is 1 thick, yet its surface is at 0: its top and not its middle lies at the piece's
  // height.
  EXPECT_NEAR(groundAt(30.f, 30.f), 0.f, 1e-3f) << "the ground's top";
  // The road is placed by its middle: 0.05 plus half of its 0.1 thickness gives 0.1.
  EXPECT_NEAR(groundAt(0.f, 0.f), 0.1f, 1e-3f) << "the road's top";
  EXPECT_NEAR(groundAt(20.f, -4.f), 0.f, 1e-3f) << "the ramp's foot (its front is flat on the ground)";
  // The ramp is 8 long and runs from z -4 to 4, rising 2. At z 2 it has covered 6 of 8, and 6 / 8
  // * 2 = 1.5.
  EXPECT_NEAR(groundAt(20.f, 2.f), 1.5f, 1e-3f) << "three quarters up the ramp";
  EXPECT_NEAR(groundAt(-20.f, 0.f), 3.f, 1e-3f) << "the box's top";
  // Centre 2 plus radius 2. The ray goes through the middle, where the ball is highest.
  EXPECT_NEAR(groundAt(-30.f, 0.f), 4.f, 1e-3f) << "the solid ball's top";
  EXPECT_NEAR(groundAt(-40.f, 0.f), 0.f, 1e-3f) << "a decoration that is not solid stops nothing";
}

// Each kind's volume: its tag, where it sits, and the parts a prop will move.
TEST_F(CourseBuilding, EachKindMakesItsVolumeAndPartsForItsProps) {
  testing_support::LogCapture log;  // the lone star is not the course's count
  // One row for each kind with something for a prop to use. An empty tag means that no volume is
  // expected, as with the pendulum.
  const struct {
    const char* piece;
    const char* tag;
    bool volumeIsRoot;  // otherwise a child of the root (the ring's RotateAngle turns the parent)
    std::size_t parts;
    bool partsKinematic;
  } cases[] = {
      {R"({"kind": "star"})", "Star", true, 0, false},
      {R"({"kind": "savePoint"})", "Savepoint", true, 0, false},
      {R"({"kind": "trigger", "tag": "Camerachange"})", "Camerachange", true, 0, false},
      {R"({"kind": "box", "tag": "woodenbox"})", "woodenbox", true, 0, false},  // breaks instead of stopping
      {R"({"kind": "ring"})", "Ring", false, 0, false},
      {R"({"kind": "platform"})", "MovingObj", false, 0, false},
      {R"({"kind": "finish"})", "Finishcam", false, 0, false},  // hiding the volume leaves the gate
      {R"({"kind": "ball"})", "MovingSphere", false, 1, true},  // the ball waits for its volume
      {R"({"kind": "wall"})", "Walltrigger", false, 100, true},  // bricks wait for the wall trigger
      {R"({"kind": "pendulum"})", "", false, 1, true},             // the weight is moved, not its volume
  };
  for (const auto& c : cases) {
    CourseProps props;
    std::vector<std::function<void()>> checks;
    int seen = 0;
    // A hook is set on all kinds, so the same code serves each row without a kind of its own in
    // the table.
    for (int k = 0; k < game::enumCount<PieceKind>(); ++k)
      props.onKind(PieceKind(k), [&](BuiltPiece& b, ContentFields&) {
        // In the finish row the fixture's own finish at pieces[0] calls the hook too, and it must
        // not be counted.
        if (b.piece.where != "pieces[1]") return;
        // Counted before the assertions, since a failed ASSERT leaves only this hook and the count
        // below should still say that it ran.
        ++seen;
        if (*c.tag) {
          ASSERT_NE(b.volume, nullptr) << c.piece;
          EXPECT_EQ(b.volume->tag(), c.tag) << c.piece;
          EXPECT_TRUE(b.volume->get<engine::Collider>()->isTrigger()) << c.piece;
          // Compares identity: either the volume is the root itself or, checked next, a direct
          // child of it.
          EXPECT_EQ(b.volume == &b.root, c.volumeIsRoot) << c.piece;
          if (!c.volumeIsRoot) {
            EXPECT_EQ(b.volume->parent(), &b.root) << c.piece;
          }
        } else {
          EXPECT_EQ(b.volume, nullptr) << c.piece;
        }
        // The count is asserted first, so a missing part cannot slip through the loop, which would
        // simply run fewer times.
        ASSERT_EQ(b.parts.size(), c.parts) << c.piece;
        for (SceneObject* part : b.parts) {
          ASSERT_NE(part->get<engine::RigidBody>(), nullptr) << c.piece;
          EXPECT_EQ(part->get<engine::RigidBody>()->isKinematic(), c.partsKinematic) << c.piece;
        }
      });
    build(c.piece, &props);
    // Without this, a hook that was never called would let the row pass with nothing checked.
    EXPECT_EQ(seen, 1) << c.piece;
  }
}

TEST_F(CourseBuilding, AWallLaysItsRowsAlongXAndItsColumnsUp) {
  SceneObject& root = build(R"({"kind": "wall", "position": [10, 0, 5], "size": [1, 0.5, 0.5],
                                "settings": {"Rows": 2, "Columns": 3, "gap": 0, "brickMass": 4}})");
  SceneObject* wall = root.findChild("Wall");
  ASSERT_NE(wall, nullptr);
  std::vector<vec3> at;
  // The wall's children include its trigger as well, so the bricks are picked out by name.
  for (SceneObject* b : wall->children())
    if (b->name() == "Brick") {
      at.push_back(b->transform().position());
      EXPECT_EQ(b->get<engine::RigidBody>()->mass(), 4.f);
    }
  // The order matters too: a whole column is laid before the next row begins. The coordinates are
  // exact in binary, so they can be compared without a tolerance.
  const std::vector<vec3> expected{{9.5f, 0.25f, 5.f}, {9.5f, 0.75f, 5.f}, {9.5f, 1.25f, 5.f},
                                   {10.5f, 0.25f, 5.f}, {10.5f, 0.75f, 5.f}, {10.5f, 1.25f, 5.f}};
  EXPECT_EQ(at, expected);
}

// A field counts as known once something has read it. The builder and the hooks read from the same
// record, and what is left over afterwards is reported with its full path.
TEST_F(CourseBuilding, PropHooksReadTheirSettingsAndWhatNobodyReadsIsReported) {
  testing_support::LogCapture log;
  CourseProps props;
  float swing = 0.f, spin = 0.f;
  // This hook reads pendulum_dist but leaves pendulumtime alone, which earns the first report.
  props.onKind(PieceKind::pendulum, [&](BuiltPiece& b, ContentFields& s) {
    s.read("pendulum_dist", swing);
    EXPECT_EQ(b.parts.at(0)->name(), "Weight");
  });
  // A prop's hook gets the fields under its own name in props, apart from the piece's settings, so
  // axis is reported under props.RotateScript.
  props.onProp("RotateScript", [&](BuiltPiece& b, ContentFields& s) {
    s.read("speed", spin);
    EXPECT_EQ(b.root.name(), "Pendulum");
  });
  build(R"({"kind": "pendulum", "settings": {"length": 4, "pendulum_dist": 30, "pendulumtime": 2},
            "props": {"RotateScript": {"speed": 90, "axis": 1}, "Wobble": {}}})",
        &props);
  EXPECT_EQ(swing, 30.f);
  EXPECT_EQ(spin, 90.f);
  // The three are pendulumtime, axis and Wobble, for which no hook is set. The setting length is
  // not among them, because the builder reads it without any hook.
  EXPECT_EQ(log.lines().size(), 3u) << log.all();
  EXPECT_TRUE(log.contains("t.json: pieces[1].settings.pendulumtime: not a field of this record")) << log.all();
  EXPECT_TRUE(log.contains("t.json: pieces[1].props.RotateScript.axis: not a field of this record")) << log.all();
  EXPECT_TRUE(log.contains("t.json: pieces[1].props.Wobble: no such prop")) << log.all();
}

TEST_F(CourseBuilding, BadSettingsAndMaterialsAreReportedAndTheirDefaultsStandIn) {
  // Each row has one bad value, the beginning of its report and a check that the default took its
  // place. Where the report lists the allowed names, only the first is written out, so the rest of
  // the list may grow.
  const struct {
    const char* piece;
    const char* report;
    std::function<void(SceneObject&)> check;  // on the piece's root
  } cases[] = {
      {R"({"kind": "box", "material": "chrome"})", "t.json: pieces[1].material: \"chrome\" is not one of grass,",
       [](SceneObject& o) { EXPECT_EQ(o.get<engine::MeshRenderer>()->material().texture, game::CourseMaterials::find("wood", vec3(1.f))->texture); }},
      {R"({"kind": "wall", "settings": {"Rows": 0}})", "t.json: pieces[1].settings.Rows: must be from 1 to 100",
       [](SceneObject& o) { EXPECT_EQ(o.children().size(), 101u) << "10 x 10 bricks and the trigger"; }},
      {R"({"kind": "light", "settings": {"type": "lamp"}})", "t.json: pieces[1].settings.type: \"lamp\" is not one of sun, point",
       [](SceneObject& o) { EXPECT_EQ(o.get<engine::Light>()->type, engine::Light::Type::Point); }},
      {R"({"kind": "light", "settings": {"color": "orange"}})", "t.json: pieces[1].settings.color: \"orange\" is not a colour",
       [](SceneObject& o) { EXPECT_EQ(o.get<engine::Light>()->color, vec3(1.f, 241.f / 255.f, 214.f / 255.f)); }},
      {R"({"kind": "decoration", "settings": {"shape": "Cone", "solid": true}})",
       "t.json: pieces[1].settings.shape: \"Cone\" is not one of Box,",
       [](SceneObject& o) { EXPECT_NE(o.get<engine::BoxCollider>(), nullptr); }},
      {R"({"kind": "effect", "settings": {"maxParticles": -1, "rate": 5}})",
       "t.json: pieces[1].settings.maxParticles: must be from 0 to 10000",
       [](SceneObject& o) {
         // Compared with a freshly made emitter, so the test keeps up if the default changes.
         EXPECT_EQ(o.get<engine::ParticleEmitter>()->maxParticles, engine::ParticleEmitter{}.maxParticles);
         // The good field beside the bad one is still applied.
         EXPECT_EQ(o.get<engine::ParticleEmitter>()->rate, 5.f);
       }},
  };
  for (const auto& c : cases) {
    testing_support::LogCapture log;
    SceneObject& root = build(c.piece);
    EXPECT_TRUE(log.contains(c.report)) << c.piece << "\n" << log.all();
    // Pieces are added in file order, so the one under test is the root's last child, after the
    // spawn and the finish.
    SceneObject* piece = root.children().back();
    c.check(*piece);
  }
}

TEST_F(CourseBuilding, LightsAndEffectsTakeTheirSettings) {
  SceneObject& root = build(R"({"kind": "light", "name": "Sun", "rotation": [90, 0, 0],
                                "settings": {"type": "sun", "color": "#FF8000", "intensity": 0.5}},
                               {"kind": "effect", "settings": {"rate": 40, "startColor": "#FFFFFF80", "gravity": 1}})");
  const auto* sun = root.findChild("Sun")->get<engine::Light>();
  EXPECT_EQ(sun->type, engine::Light::Type::Directional);
  // Hex 80 is 128, so the green part is 128 / 255, a little over one half.
  EXPECT_EQ(sun->color, vec3(1.f, 128.f / 255.f, 0.f));
  EXPECT_EQ(sun->intensity, 0.5f);
  // A turn of 90 degrees about x tips the forward axis from level to straight down, which is how a
  // sun is aimed.
  EXPECT_NEAR(root.findChild("Sun")->transform().forward().y, -1.f, 1e-5f) << "shining straight down";
  const auto* dust = root.findChild("Effect")->get<engine::ParticleEmitter>();
  EXPECT_EQ(dust->rate, 40.f);
  // Eight hex digits carry an alpha at the end; with six, as for the sun above, there is none to
  // read.
  EXPECT_EQ(dust->startColor, glm::vec4(1.f, 1.f, 1.f, 128.f / 255.f));
  EXPECT_EQ(dust->gravity, 1.f);
}

TEST_F(CourseBuilding, TheCourseHangsBelowItsParentWithTheSpawnAndOneLookPerMaterial) {
  SceneObject& level = SceneObject::create("Level3");
  // The parent is moved away from the origin, so that a course built in world space instead of
  // below its parent would show.
  level.transform().setPosition({100.f, 0.f, 0.f});
  auto c = CourseFile::parse(R"({"reward": 1, "stars": 0, "spawn": {"position": [0, 1, -5], "rotation": [0, 90, 0]},
      "pieces": [{"kind": "finish"}, {"kind": "ground", "size": [50, 1, 50]}, {"kind": "ground", "position": [0, 0, 50]}]})",
                             "t.json");
  ASSERT_TRUE(c);
  SceneObject& root = CourseBuilder().build(*c, &level);
  EXPECT_EQ(root.parent(), &level);
  const engine::Transform& spawn = root.findChild("Spawn")->transform();
  // The file's (0, 1, -5) is local to the level: 0 + 100 gives x 100, and the other two are
  // unchanged.
  EXPECT_EQ(spawn.position(), vec3(100.f, 1.f, -5.f));
  EXPECT_NEAR(spawn.eulerAngles().y, 90.f, 1e-3f);
  // Two pieces of grass share one texture, each repeating it by its own size.
  const auto grounds = root.children();
  // The two grounds come last in the file, so they are the last two children. One has its size
  // written out and the other takes the default.
  const auto& a = grounds[grounds.size() - 2]->get<engine::MeshRenderer>()->material();
  const auto& b = grounds.back()->get<engine::MeshRenderer>()->material();
  EXPECT_EQ(a.texture, b.texture);
  // Were the repeat kept with the shared texture, the two grounds would have the same scale and
  // one of them would look stretched.
  EXPECT_NE(a.textureScale, b.textureScale);
}

// Walks the comma-separated text that the error reports quote, so a name offered to a course
// author cannot be one that find() refuses.
TEST(CourseMaterialNames, EveryListedNameIsAMaterial) {
  std::stringstream names(game::CourseMaterials::names());
  std::string name;
  int count = 0;
  // Skipping white space before each name drops the blank after a comma, which would otherwise
  // become part of the name and make the lookup fail.
  while (std::getline(names >> std::ws, name, ',')) {
    EXPECT_TRUE(game::CourseMaterials::find(name, vec3(1.f)).has_value()) << name;
    ++count;
  }
  // Guards against an empty or badly split list, for which the loop would check next to nothing.
  EXPECT_GT(count, 10);
  // The same name serves as the bad material in the settings test, which depends on it staying
  // unknown.
  EXPECT_FALSE(game::CourseMaterials::find("chrome", vec3(1.f)).has_value());
}

}  // namespace
