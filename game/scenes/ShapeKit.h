#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Material.h"
#include "engine/render/Primitive.h"

namespace engine {
class SceneObject;
}

namespace game::shapes {

// The helpers the vehicle templates build their bodies with, out of primitive shapes.

// An empty node at a local place and turn (Euler degrees).
engine::SceneObject& node(engine::SceneObject& parent, const char* name, glm::vec3 at, glm::vec3 euler = glm::vec3(0.f));
// A shape on a node of its own, so its size never reaches the parts hung below its parent.
engine::SceneObject& shape(engine::SceneObject& parent, const char* name, engine::Primitive p, glm::vec3 at,
                           glm::vec3 size, const engine::Material& m, glm::vec3 euler = glm::vec3(0.f));

engine::Material paint(glm::vec4 colour);
// A lamp: its colour, glowing by itself.
engine::Material lamp(glm::vec4 colour, float glow = 1.f);
// Tinted glass, tyres, dark trim and bright metal.
engine::Material glass();
engine::Material rubber();
engine::Material trim();
engine::Material chrome();

}  // namespace game::shapes
