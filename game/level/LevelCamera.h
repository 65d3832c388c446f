#pragma once

namespace engine {
class SceneObject;
}

namespace game {

class CheckVehilcestatusnow;

// Every call the level makes into its camera rig, in one place: the run controller's
// hand-over of the camera to the vehicle, the return to a save point, and the camera
// steps of the course triggers. The rig itself (Camfollow, with its views and shots) is
// not in yet; until it is, the car package's follow camera (CarCamera) stands in: it
// chases the vehicle from behind and knows no views, so the view and shot calls change
// nothing yet and the rig never holds the camera still. When the rig comes, these calls
// become the rig's (each says which) and nothing else of the level changes.
struct LevelCamera {
  // There is a camera to call (the trigger rules skip their camera steps without one).
  static bool exists();

  // The hand-over when the level starts (rig: Targetobj and _Thisrigidobj from the
  // vehicle, height and distance from the record, Followobj detached and followed,
  // Targetobj <- Campos, Lookobj <- Lookobject, the long and top view points when set).
  static void followVehicle(CheckVehilcestatusnow& record);
  // The camera jumps to the vehicle, put back on its save point (rig: moved to its
  // position).
  static void moveToVehicle(engine::SceneObject& vehicle);

  // The course triggers' steps (rig: Changecameranow(); FinishCam() then Targetobj <- the
  // vehicle; Camview <- view (1 long, 3 top, -1 normal); height <- metres).
  static void changeCameraNow();
  static void finishCam(engine::SceneObject& vehicle);
  static void setView(int camview);
  static void setHeight(float metres);
  // The rig holds the camera still (rig: dontfollownow): a crash volume does nothing then.
  static bool dontFollowNow();
};

}  // namespace game
