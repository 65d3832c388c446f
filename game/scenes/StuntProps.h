#pragma once

namespace game {

class CourseProps;

// The stunt props of the course files, added to the course builder's hooks. Settings are
// read under the component's own field names; enumerations by the names of their values
// ("r_type": "Pendulum", "axis": "X", "direction": "anticlockwise"); times must not be
// below 0. A field left out keeps the component's default, except where noted.
//
// By piece kind, from the piece's "settings" -- the props the course triggers call:
//   ring       RotateAngle on the root (angleX, angleY, angleZ, timeValue)
//   platform   moveObject2 on the root (TargetPos: the piece's own position when left out,
//              so a platform without one stays put; speed, waitTime)
//   ball       MovingSphere on its volume, its SphereObstacle the ball
//   wall       Wallsetup on its volume, its Allbricks the bricks
//   box        tagged "woodenbox": PlayEffects on its volume, hiding the "Crate" and showing
//              its remains (planks that fall and a burst of chips)
//   pendulum   RotatePendulumObject on the root (r_type, axis, pendulum_dist,
//              pendumum_time, speed), so "r_type": "Pendulum" makes it swing
// By name, from a piece's "props" ({"RotateScript": {"VAl": [0, 90, 0]}}):
//   MoveObject (speed, delayTime), RotatePendulumObject (as above), RotateScript
//   (counterwise, VAl), Rotateobject (speed, direction), RotateObject (RoteationSpeed,
//   mb_ZAxis), RotateObjectDirections (RoteationSpeed, X, Y, Z), ObjectRotateTo (xSpeed,
//   ySpeed, zSpeed), Disableit (timetodisable) and CreateWall (Rows, Columns, Createwallnow,
//   Wallobj: "Props/Brick" when left out) on the piece's root; CreateWall's _wallsetupref
//   is its volume's Wallsetup (given one when it has none), so a "Walltrigger" piece
//   releases the wall it builds. MaterialOffsetChange (scrollSpeed, Xaxis, Yaxis,
//   DownToTop) and savePointCube go on the piece's first drawn object, Parachute on the
//   object of its body; a piece without one is reported and gets none.
void addStuntProps(CourseProps& props);

}  // namespace game
