/*
 * Loads the course file, builds its objects and aims a camera from the spawn point; a file that
 * won't load throws before anything is built.
 */
#include "bench/engine/render/SampleCourse.h"

#include <glm/vec3.hpp>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/common/ContentFolder.h"
#include "game/level/CourseFile.h"
#include "game/scenes/CourseBuilder.h"

namespace bench_render {

game::CourseContents buildSampleCourse() {
  auto file = game::CourseFile::load(game::contentPath("courses/sample.json"));
  if (!file) throw std::runtime_error(file.error());
  engine::SceneObject& course = game::CourseBuilder().build(*file);

  const glm::vec3 start = file->spawn.position;
  engine::SceneObject& cam = engine::SceneObject::create("Camera");
  // With the spawn at the origin, the eye is at (-6, 6.5, -14), aimed slightly down at (0, 0.5,
  // 30).
  cam.transform().setPosition(start + glm::vec3(-6.f, 6.5f, -14.f));
  cam.transform().lookAt(start + glm::vec3(0.f, 0.5f, 30.f));
  cam.add<engine::Camera>().farClip = 500.f;
  return game::CourseContents::of(course);
}

}  // namespace bench_render
