#include "bench/engine/render/SampleCourse.h"

#include <glm/vec3.hpp>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace bench_render {
namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::Primitive;
using engine::SceneObject;

constexpr int kMeshes = 400;

class CourseBuilder {
 public:
  SampleCourseCounts counts;

  SceneObject& mesh(const char* name, Primitive shape, glm::vec3 position, glm::vec3 scale, Material material,
                    glm::vec3 euler = glm::vec3(0.f)) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition(position);
    o.transform().setLocalScale(scale);
    o.transform().setEulerAngles(euler);
    o.add<MeshRenderer>(shape, std::move(material));
    ++counts.meshes;
    return o;
  }
  bool full() const { return counts.meshes >= kMeshes; }
};

Material colour(float r, float g, float b) { return Material(glm::vec4(r, g, b, 1.f)); }

}  // namespace

SampleCourseCounts buildSampleCourse() {
  CourseBuilder b;
  engine::Random random(42);

  SceneObject& world = SceneObject::create("World");
  auto& env = world.add<engine::Environment>();
  env.fogStart = 40.f;
  env.fogEnd = 260.f;

  SceneObject& sun = SceneObject::create("Sun");
  sun.transform().setEulerAngles({50.f, 30.f, 0.f});
  sun.add<engine::Light>(engine::Light::Type::Directional, glm::vec3(1.f, 0.96f, 0.88f), 0.85f);

  SceneObject& cam = SceneObject::create("Camera");
  cam.transform().setPosition({-6.f, 7.f, -14.f});
  cam.transform().lookAt({0.f, 1.f, 30.f});
  cam.add<engine::Camera>().farClip = 500.f;

  Material grass(glm::vec4(1.f), engine::Texture::checker(8, 16, {92, 140, 70, 255}, {80, 124, 60, 255},
                                                          engine::Texture::Filter::Linear));
  grass.textureScale = glm::vec2(40.f);
  b.mesh("Ground", Primitive::Plane, {0, 0, 150}, {400, 1, 400}, grass);

  Material road(glm::vec4(1.f), engine::Texture::checker(2, 32, {70, 70, 76, 255}, {84, 84, 90, 255},
                                                         engine::Texture::Filter::Linear));
  road.textureScale = glm::vec2(1.f, 40.f);
  b.mesh("Road", Primitive::Box, {0, 0.05f, 150}, {8, 0.1f, 320}, road);

  // Ramps, rings and walls along the road, every 40 m.
  for (int i = 0; i < 7; ++i) {
    const float z = 20.f + 40.f * float(i);
    b.mesh("Ramp", Primitive::Wedge, {0, 1.f, z}, {6, 2, 8}, colour(0.85f, 0.55f, 0.15f));
    b.mesh("Ring", Primitive::Torus, {0, 5.f, z + 12.f}, {6, 6, 6}, colour(0.9f, 0.15f, 0.15f));
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 6; ++col)
        b.mesh("Brick", Primitive::Box, {-3.f + float(col) * 1.02f + 0.5f, 0.3f + float(row) * 0.52f, z + 26.f},
               {1.f, 0.5f, 0.5f}, colour(0.7f, 0.32f, 0.25f));
  }

  // Lamp posts with their lights.
  for (float side : {-1.f, 1.f}) {
    const glm::vec3 base(side * 6.f, 0.f, 12.f + (side > 0 ? 10.f : 0.f));
    b.mesh("LampPost", Primitive::Cylinder, base + glm::vec3(0, 2.f, 0), {0.25f, 4.f, 0.25f}, colour(0.3f, 0.3f, 0.32f));
    Material glow = colour(1.f, 0.9f, 0.6f);
    glow.emission = glm::vec3(1.f, 0.85f, 0.5f);
    SceneObject& lamp = b.mesh("Lamp", Primitive::Sphere, base + glm::vec3(0, 4.3f, 0), glm::vec3(0.6f), glow);
    auto& light = lamp.add<engine::Light>(engine::Light::Type::Point, glm::vec3(1.f, 0.8f, 0.5f), 1.2f);
    light.range = 14.f;
    ++b.counts.pointLights;
  }

  // Dust under four spots on the road: 4 x 25 a second x 2 s = 200 particles.
  for (int i = 0; i < 4; ++i) {
    SceneObject& dust = SceneObject::create("Dust");
    dust.transform().setPosition({float(i % 2) * 4.f - 2.f, 0.2f, 6.f + 5.f * float(i)});
    auto& e = dust.add<engine::ParticleEmitter>();
    e.rate = 25.f;
    e.startLifetime = 2.f;
    e.startSize = 0.4f;
    e.startSpeed = 1.5f;
    e.spreadAngle = 35.f;
    e.growth = 2.f;
    e.startColor = {0.78f, 0.7f, 0.55f, 0.7f};
    ++b.counts.emitters;
  }

  // Props beside the road until the course holds its 400 meshes.
  constexpr Primitive kProps[] = {Primitive::Cylinder, Primitive::Sphere, Primitive::Capsule, Primitive::Box};
  const glm::vec3 propColours[] = {{0.2f, 0.45f, 0.8f}, {0.9f, 0.8f, 0.2f}, {0.9f, 0.9f, 0.9f}, {0.55f, 0.4f, 0.25f}};
  for (int i = 0; !b.full(); ++i) {
    const float side = (i % 2 == 0) ? -1.f : 1.f;
    const float x = side * random.range(6.f, 24.f);
    const float z = random.range(-5.f, 300.f);
    const std::size_t kind = std::size_t(i % 4);
    const float size = random.range(0.6f, 1.6f);
    const glm::vec3 c = propColours[kind];
    b.mesh("Prop", kProps[kind], {x, size * (kind == 2 ? 1.f : 0.5f), z}, glm::vec3(size), colour(c.r, c.g, c.b),
           {0.f, random.range(0.f, 360.f), 0.f});
  }
  return b.counts;
}

}  // namespace bench_render
