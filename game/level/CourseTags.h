#pragma once

#include <array>
#include <string_view>

namespace game::tags {

// The tags the course logic keys on, matched exactly (case included). Trigger volumes the
// vehicle enters:
inline constexpr std::string_view kCamerachange = "Camerachange";
inline constexpr std::string_view kFinishcam = "Finishcam";
inline constexpr std::string_view kRampstart = "Rampstart";
inline constexpr std::string_view kLongview2 = "Longview2";
inline constexpr std::string_view kLongview = "Longview";
inline constexpr std::string_view kTopView = "TopView";
inline constexpr std::string_view kNormalView = "NormalView";
inline constexpr std::string_view kMovingObj = "MovingObj";
inline constexpr std::string_view kMoveExit = "MoveExit";
inline constexpr std::string_view kMovingSphere = "MovingSphere";
inline constexpr std::string_view kRing = "Ring";
inline constexpr std::string_view kRampend = "Rampend";
inline constexpr std::string_view kWalltrigger = "Walltrigger";  // matched as part of a name or tag
inline constexpr std::string_view kCrash = "Crash";
inline constexpr std::string_view kStar = "Star";
inline constexpr std::string_view kSavepoint = "Savepoint";
inline constexpr std::string_view kWoodenbox = "woodenbox";
// Volumes only the rider on foot reacts to:
inline constexpr std::string_view kCheckVehicle = "CheckVehicle";
inline constexpr std::string_view kGetVehicle = "GetVehicle";
inline constexpr std::string_view kCharacterForward = "CharacterForward";
inline constexpr std::string_view kCharacterReverse = "CharacterReverse";
inline constexpr std::string_view kCharacterLeft = "CharacterLeft";
inline constexpr std::string_view kCharacterRight = "CharacterRight";
// A solid object the vehicle hits: a target, counted on each hit.
inline constexpr std::string_view kMakeKinematicfalse = "MakeKinematicfalse";

// The volumes' tags, for checking what a course file gives its trigger volumes.
inline constexpr std::array<std::string_view, 23> kTriggerTags{
    kCamerachange,  kFinishcam,   kRampstart,    kLongview2,        kLongview,         kTopView,
    kNormalView,    kMovingObj,   kMoveExit,     kMovingSphere,     kRing,             kRampend,
    kWalltrigger,   kCrash,       kStar,         kSavepoint,        kWoodenbox,        kCheckVehicle,
    kGetVehicle,    kCharacterForward, kCharacterReverse, kCharacterLeft, kCharacterRight};

// Whether course logic reacts to a volume with this tag (a misspelt tag would do nothing,
// silently).
constexpr bool isTriggerTag(std::string_view tag) {
  for (std::string_view t : kTriggerTags)
    if (t == tag) return true;
  return false;
}

}  // namespace game::tags
