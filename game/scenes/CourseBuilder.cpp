/*
 * Turns a parsed course into scene objects: a root with sky and fog, the spawn pose, then the
 * pieces in their listed order. One reader of a piece's settings goes to the piece builder and on
 * to the hooks of its kind, while each prop gets a reader of its own. Fields left unread are
 * reported last, so new code that reads settings must run before that.
 */
#include "game/scenes/CourseBuilder.h"

#include "engine/core/Log.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/level/CourseFile.h"
#include "game/level/CourseProps.h"
#include "game/scenes/CoursePieces.h"

namespace game {

namespace {

using glm::vec3;

// Splits 0xRRGGBB into channels from 0 to 1: 0xBFE3FF holds 191, 227 and 255, which gives about
// 0.75, 0.89 and 1.
constexpr vec3 rgb(unsigned hex) {
  return vec3(float((hex >> 16) & 0xFF), float((hex >> 8) & 0xFF), float(hex & 0xFF)) / 255.f;
}

// The sky, ambient light and haze of each light preset; the haze takes the horizon's colour.
void applyEnvironment(engine::Environment& env, const CourseEnvironment& course) {
  switch (course.light) {
    case CourseLight::noon:
      env.skyTop = rgb(0x3E8EDE), env.skyHorizon = rgb(0xBFE3FF), env.ground = rgb(0x3F8F35);
      env.ambient = {0.34f, 0.37f, 0.42f};
      break;
    case CourseLight::evening:
      env.skyTop = rgb(0x2C3E73), env.skyHorizon = rgb(0xF5A35C), env.ground = rgb(0x3A4A2A);
      env.ambient = {0.32f, 0.26f, 0.24f};
      break;
    case CourseLight::overcast:
      env.skyTop = rgb(0x7D8894), env.skyHorizon = rgb(0xC7CDD3), env.ground = rgb(0x4F6B45);
      env.ambient = {0.42f, 0.43f, 0.45f};
      break;
  }
  // This has to follow the switch, which sets the horizon.
  env.fogColor = env.skyHorizon;
  env.fogStart = course.fogStart;
  env.fogEnd = course.fogEnd;
}

}  // namespace

engine::SceneObject& CourseBuilder::build(const CourseFile& course, engine::SceneObject* parent) const {
  engine::SceneObject& root = engine::SceneObject::create("Course", parent);
  // Every hook runs once the whole course is made, whether or not a scene is being built.
  engine::SceneRuntime::BuildScope scope(root.runtime());
  applyEnvironment(root.add<engine::Environment>(), course.environment);
  engine::SceneObject& spawn = engine::SceneObject::create("Spawn", &root);
  spawn.transform().setLocalPosition(course.spawn.position);
  spawn.transform().setLocalEulerAngles(course.spawn.rotation);

  // Used when the builder was made without props, so the loop needs no null checks.
  static const CourseProps kNoProps;
  const CourseProps& props = props_ ? *props_ : kNoProps;
  for (const CoursePiece& piece : course.pieces) {
    ContentFields settings = piece.settings.fields();
    BuiltPiece built = buildCoursePiece(piece, root, settings, course.file);
    for (const CourseProps::Hook& hook : props.kindHooks(piece.kind)) hook(built, settings);
    for (const PieceProp& prop : piece.props) {
      const CourseProps::Hook* hook = props.propHook(prop.name);
      // An unknown prop is skipped alone; the piece stays and its other props still run.
      if (!hook) {
        engine::Log::report(engine::LogLevel::Error, course.file + ": " + prop.settings.path() + ": no such prop");
        continue;
      }
      ContentFields fields = prop.settings.fields();
      (*hook)(built, fields);
      fields.reportUnknownFields();
    }
    settings.reportUnknownFields();
  }
  return root;
}

}  // namespace game
