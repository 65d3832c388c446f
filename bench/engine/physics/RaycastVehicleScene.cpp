/*
 * Runs a comparable two-wheeler on Bullet's raycast vehicle, in a Bullet world of its own beside
 * the engine's. The constructor wires floor, chassis and vehicle together; each step then turns
 * the rider's target speed into a force on the back wheel and advances the world. The world keeps
 * raw pointers to these parts, so Parts owns them and the destructor unhooks them first.
 */
#include "bench/engine/physics/RaycastVehicleScene.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

#include "bench/engine/physics/CourseScene.h"

namespace physics_bench {

// Declaration order matters: the world is built from the four members above it, and members are
// destroyed in reverse.
struct RaycastVehicleScene::Parts {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Bullet takes half sizes, so this is a floor of 1000 by 1 by 1000 m.
  btBoxShape floorShape{btVector3(500, 0.5, 500)};
  // A static rigid body: the raycast vehicle stands only on rigid bodies.
  btRigidBody floor{btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floorShape)};
  btBoxShape bodyShape{btVector3(0.2f, 0.25f, 0.7f)};
  btCompoundShape chassisShape;
  std::unique_ptr<btRigidBody> chassis;
  btRaycastVehicle::btVehicleTuning tuning;
  std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
};

RaycastVehicleScene::RaycastVehicleScene() : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  p.world.setGravity(btVector3(0, -9.81f, 0));
  p.floor.setCollisionShape(&p.floorShape);
  p.floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
  p.world.addRigidBody(&p.floor);
  // Same box, same centre of mass 0.2 m below the object's origin.
  p.chassisShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.55f, 0)), &p.bodyShape);
  btVector3 inertia;
  p.chassisShape.calculateLocalInertia(250, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(250, nullptr, &p.chassisShape, inertia);
  // A Bullet body's origin is its centre of mass: 0.45 m start height less 0.2 m gives 0.25. The
  // box then sits at 0.25 + 0.55 = 0.8 m, as 0.45 + 0.35 does on the other side.
  info.m_startWorldTransform.setOrigin(btVector3(0, 0.25f, 0));
  p.chassis = std::make_unique<btRigidBody>(info);
  // Keeps Bullet from putting the chassis to sleep, after which engine force would no longer move
  // it.
  p.chassis->setActivationState(DISABLE_DEACTIVATION);
  p.chassis->setAngularFactor(btVector3(1, 1, 0));  // no roll, as our frozen roll
  p.world.addRigidBody(p.chassis.get());
  // Each of the two wheels carries half of 250 kg, so 35000 / 125 = 280, and the damping is 32.
  p.tuning.m_suspensionStiffness = 35000.f / 125.f;  // Bullet's stiffness is per kilogram carried
  p.tuning.m_suspensionDamping = 4000.f / 125.f;
  p.tuning.m_suspensionCompression = 4000.f / 125.f;
  p.raycaster = std::make_unique<btDefaultVehicleRaycaster>(&p.world);
  p.vehicle = std::make_unique<btRaycastVehicle>(p.tuning, p.chassis.get(), p.raycaster.get());
  p.vehicle->setCoordinateSystem(0, 1, 2);
  const btVector3 down(0, -1, 0), axle(-1, 0, 0);
  // The wheel mounts are relative to the centre of mass, so 0.2 m up is the height of the object's
  // origin. The order of the calls gives the indices: 0 front, 1 back.
  p.vehicle->addWheel(btVector3(0, 0.2f, 0.75f), down, axle, 0.2f, 0.3f, p.tuning, true);
  p.vehicle->addWheel(btVector3(0, 0.2f, -0.75f), down, axle, 0.2f, 0.3f, p.tuning, false);
  p.world.addAction(p.vehicle.get());
}

// The vehicle and chassis are destroyed before the world, which would otherwise still point to
// them.
RaycastVehicleScene::~RaycastVehicleScene() {
  Parts& p = *parts_;
  p.world.removeAction(p.vehicle.get());
  p.world.removeRigidBody(p.chassis.get());
  p.world.removeRigidBody(&p.floor);
}

float RaycastVehicleScene::speed() const { return parts_->vehicle->getCurrentSpeedKmHour() / 3.6f; }

void RaycastVehicleScene::recenter() {
  Parts& p = *parts_;
  p.chassis->setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.25f, 0)));
  p.chassis->setLinearVelocity(btVector3(0, 0, 0));
  p.chassis->setAngularVelocity(btVector3(0, 0, 0));
  step_ = 0;
}

void RaycastVehicleScene::step() {
  Parts& p = *parts_;
  // The same rider as on our side: hold about 5 m/s, turning round every 10 s.
  const float force = std::clamp((riderTargetSpeed(step_++) - speed()) * 400.f, -600.f, 600.f) / 0.3f;
  // The force is the rider's torque divided by the 0.3 m wheel radius, at most 600 / 0.3 = 2000 N.
  p.vehicle->applyEngineForce(force, 1);
  // With 0 substeps Bullet makes exactly one step of the given length, with no leftover time
  // carried over.
  p.world.stepSimulation(0.02f, 0, 0.02f);
}

}  // namespace physics_bench
