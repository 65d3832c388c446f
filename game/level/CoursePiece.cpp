#include "game/level/CoursePiece.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using glm::vec3;

constexpr PieceBody kNoBody{};
constexpr PieceBody kStill{BodyType::fixed, 10.f, true, 0.f};
constexpr PieceBody kMoved(float mass) { return {BodyType::kinematic, mass, true, 0.f}; }

// Per kind, in PieceKind order: object name, size, material, takes a tag, has a volume of
// its own, takes a body, and the body it has when the file gives none.
constexpr std::array<PieceKindDefaults, enumCount<PieceKind>()> kDefaults{{
    {"Ground", vec3(200.f, 1.f, 200.f), "grass", true, false, false, kNoBody},
    {"Road", vec3(8.f, 0.1f, 100.f), "asphalt", true, false, false, kNoBody},
    {"Ramp", vec3(6.f, 2.f, 8.f), "stunt", true, false, false, kNoBody},
    {"Box", vec3(1.f), "wood", true, false, true, kStill},
    {"Wall", vec3(0.5f, 0.25f, 0.25f), "brick", true, true, false, kNoBody},  // the size of one brick
    {"Ring", vec3(5.f), "stunt", true, true, false, kNoBody},
    {"Platform", vec3(6.f, 0.5f, 6.f), "metal", true, true, true, kMoved(100.f)},
    {"Pendulum", vec3(1.5f), "danger", true, false, true, kMoved(50.f)},  // the size of the weight
    {"Ball", vec3(2.f), "danger", true, true, true, kMoved(50.f)},
    {"Star", vec3(1.5f), "gold", false, false, false, kNoBody},  // the size of its volume
    {"Savepoint", vec3(8.f, 4.f, 1.f), "savepoint", false, false, false, kNoBody},
    {"Finish", vec3(10.f, 5.f, 1.f), "finish", true, true, false, kNoBody},
    {"Trigger", vec3(4.f, 4.f, 1.f), "", true, false, false, kNoBody},
    {"Light", vec3(1.f), "", true, false, false, kNoBody},
    {"Decoration", vec3(1.f), "metal", true, false, true, kStill},
    {"Effect", vec3(1.f), "", true, false, false, kNoBody},
}};

const nlohmann::json& emptyRecord() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

}  // namespace

PieceSettings::PieceSettings() : record_(std::shared_ptr<const nlohmann::json>(), &emptyRecord()) {}

PieceSettings::PieceSettings(const nlohmann::json& record, std::string file, std::string path)
    : record_(std::make_shared<const nlohmann::json>(record)), file_(std::move(file)), path_(std::move(path)) {}

const PieceKindDefaults& defaultsOf(PieceKind kind) { return kDefaults[std::size_t(kind)]; }

}  // namespace game
