/*
 * Owns the Bullet world and keeps it in line with the scene's bodies, colliders and wheels. A step
 * carries scene moves into Bullet, rebuilds colliders whose scale or parent changed, runs the
 * wheels, notes the velocities, simulates, writes moved dynamic bodies back and then delivers
 * contacts. A solid collider that joins a body becomes a child of its compound shape; other
 * colliders get a collision object of their own and are listed as followers. Entries store their
 * own index in these lists, so each removal must correct the index of the entry moved into the
 * gap.
 */
#include "engine/physics/internal/WorldImpl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/internal/PoseSync.h"
#include "engine/physics/internal/QueryCallbacks.h"
#include "engine/physics/internal/ShapeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics_detail {
namespace {

constexpr float kFarQuery = 100000.f;  // how far an unlimited query reaches
constexpr float kMinQueryRadius = 0.001f;
// Passes over a body's wheels when solving their springs and their grip together.
constexpr int kWheelIterations = 4;

// One bit per layer: layer 3 gives 8. The layer must be 0 to 31, which layerOf ensures, and the
// shift is unsigned because layer 31 lands on the sign bit.
int groupOf(int layer) { return int(std::uint32_t{1} << layer); }

// Constant-time removal that gives up the order: taking slot 1 out of [a, b, c] leaves [a, c]. The
// caller must correct any index stored in the element that moved.
template <class T>
void swapRemove(std::vector<T>& v, std::size_t slot) {
  if (slot + 1 != v.size()) v[slot] = std::move(v.back());
  v.pop_back();
}

// Friction of a new contact point: the product of the two colliders' own.
bool combineFriction(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                     const btCollisionObjectWrapper* w1, int, int index1) {
  const ColliderEntry* a = resolveCollider(w0->getCollisionObject(), index0);
  const ColliderEntry* b = resolveCollider(w1->getCollisionObject(), index1);
  // Our Bullet objects all carry friction 1, since one compound can hold colliders with different
  // values. 0.5 and 0.4 give 0.2, while 5 and 4 are capped at 10. If either side is not resolved,
  // Bullet's own value stays.
  if (a && b) cp.m_combinedFriction = std::min(a->friction * b->friction, 10.f);
  return true;
}

// What OverlapFilter needs to know about one object. The defaults describe an object that is not
// ours, which pairs with nothing.
struct Side {
  bool ours = false;
  int layer = 0;
  Mobility mobility = Mobility::Static;
  bool trigger = false;
  const BodyEntry* body = nullptr;
};

// A compound answers as one solid with its body's layer, because triggers do not become its
// children. A kinematic body counts as Moving, so it pairs with dynamic bodies but not with static
// solids.
Side sideOf(const btBroadphaseProxy* proxy) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (const ColliderEntry* e = colliderEntryOf(o)) return {true, e->layer, e->mobility, e->trigger, e->body};
  if (const BodyEntry* b = bodyEntryOf(o))
    return {true, b->layer, b->rb->isKinematicObject() ? Mobility::Moving : Mobility::Dynamic, false, b};
  return {};
}

// The rotation that turns +y onto a unit direction.
glm::quat upTo(const glm::vec3& dir) {
  const glm::vec3 up(0.f, 1.f, 0.f);
  const float c = glm::dot(up, dir);
  // Near both ends the cross product below shrinks to zero and could not be normalised. For
  // straight down, a half turn about x does the job.
  if (c > 0.99999f) return glm::quat(1.f, 0.f, 0.f, 0.f);
  if (c < -0.99999f) return glm::angleAxis(3.14159265f, glm::vec3(1.f, 0.f, 0.f));
  return glm::angleAxis(std::acos(c), glm::normalize(glm::cross(up, dir)));
}

// An upright-or-tilted capsule between two points, for the queries.
struct QueryCapsule {
  // The points are the centres of the two round ends, so the full length is segment plus two
  // radii. Points at y 0.5 and 1.5 give segment 1 and middle 1. Equal points give a ball with no
  // rotation, and the radius is kept at a millimetre or more.
  QueryCapsule(const glm::vec3& p1, const glm::vec3& p2, float radius)
      : segment(glm::length(p2 - p1)),
        middle((p1 + p2) * 0.5f),
        rotation(segment > 1e-6f ? upTo((p2 - p1) / segment) : glm::quat(1.f, 0.f, 0.f, 0.f)),
        shape(std::max(radius, kMinQueryRadius), segment) {}
  // Keep this first: members are initialised in the order they are declared, and rotation and
  // shape read segment.
  float segment;
  glm::vec3 middle;
  glm::quat rotation;
  btCapsuleShape shape;
};

}  // namespace

// Which pairs of Bullet objects are looked at: layers that collide, never two triggers,
// never a body with its own parts, a trigger with anything when one of the two moves, and
// two solids only when one is a dynamic body.
class OverlapFilter : public btOverlapFilterCallback {
 public:
  explicit OverlapFilter(const CollisionMatrix& matrix) : matrix_(matrix) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Side a = sideOf(p0);
    const Side b = sideOf(p1);
    if (!a.ours || !b.ours) return false;
    if (a.trigger && b.trigger) return false;
    // The null test matters: two colliders without a body both hold null here and must still be
    // able to meet.
    if (a.body && a.body == b.body) return false;
    if (!matrix_.collides(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return a.mobility != Mobility::Static || b.mobility != Mobility::Static;
    return a.mobility == Mobility::Dynamic || b.mobility == Mobility::Dynamic;
  }

 private:
  const CollisionMatrix& matrix_;
};

WorldImpl::WorldImpl(PhysicsWorld& owner)
    : owner_(owner), contacts_([this](const ColliderEntry& e, const glm::vec3& p) { return velocityAt(e, p); }) {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  // The dispatcher and the world keep raw pointers to the objects built before them, so those must
  // outlive them.
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  world_->setGravity(btVector3(0.f, -9.81f, 0.f));
  // Static colliders sleep and we update their bounds when they move.
  world_->setForceUpdateAllAabbs(false);
  filter_ = std::make_unique<OverlapFilter>(matrix_);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  // This is a global of Bullet, shared by every world in the process. Bullet calls it just for
  // contacts where an object has CF_CUSTOM_MATERIAL_CALLBACK, hence that flag on bodies and on
  // colliders with their own object.
  gContactAddedCallback = combineFriction;
}

WorldImpl::~WorldImpl() {
  // Components that outlive the world must not point into it.
  for (WheelCollider* w : wheels_) {
    w->body_ = nullptr;
    w->registered_ = false;
  }
  for (auto& e : colliders_) {
    e->collider->entry_ = nullptr;
    // Children of a compound have no object of their own; they leave the world with their body
    // below.
    if (e->object) world_->removeCollisionObject(e->object.get());
  }
  for (auto& b : bodies_) {
    b->body->entry_ = nullptr;
    if (b->inBullet) world_->removeRigidBody(b->rb.get());
  }
}

// Callers keep the unchecked number in rawLayer and ask again when it changes, so a bad layer is
// not reported on every step.
int WorldImpl::layerOf(const SceneObject& o) const {
  const int layer = o.layer();
  if (LayerMask::isValidLayer(layer)) return layer;
  Log::report(LogLevel::Warning, "physics: '" + o.name() + "' is on layer " + std::to_string(layer) +
                                     ", outside 0-31; it collides as layer 0");
  return 0;
}

BodyEntry* WorldImpl::nearestBody(const SceneObject& from, const BodyEntry* except) const {
  // The search starts at the object itself, so a body on the same object wins over one further up.
  // Bodies without an entry or on their way out are passed over, which lets removeBody find the
  // next owner.
  for (const SceneObject* o = &from; o; o = o->parent())
    if (const RigidBody* b = o->get<RigidBody>(); b && b->entry_ && b->entry_ != except && !b->entry_->leaving)
      return b->entry_;
  return nullptr;
}

// Bullet drops the object's proxy and pairs and makes a new proxy, so OverlapFilter is asked again
// about its neighbours. Without a handle the object is not in the world and there is nothing to
// renew.
void WorldImpl::refreshProxy(btCollisionObject& o) {
  if (o.getBroadphaseHandle()) world_->refreshBroadphaseProxy(&o);
}

void WorldImpl::setGravity(const glm::vec3& g) {
  world_->setGravity(toBt(g));
  // Bullet hands new gravity to active bodies only. This loop also reaches the sleeping ones,
  // which would otherwise wake with the old value.
  for (auto& b : bodies_)
    if (b->body->useGravity_ && !b->body->kinematic_) b->rb->setGravity(toBt(g));
}

void WorldImpl::setLayersCollide(int a, int b, bool collide) {
  if (matrix_.collides(a, b) == collide) return;
  matrix_.setCollides(a, b, collide);
  // Pairs are sorted out when Bullet meets them: let it meet these objects again.
  for (auto& body : bodies_)
    if (body->layer == a || body->layer == b) refreshProxy(*body->rb);
  // Followers are exactly the colliders with their own object. Children of a compound pair through
  // their body's layer, handled above.
  for (ColliderEntry* e : followers_)
    if (e->layer == a || e->layer == b) refreshProxy(*e->object);
}

// ---- colliders ----------------------------------------------------------------------

void WorldImpl::addCollider(Collider& c) {
  if (c.entry_) return;
  auto owned = std::make_unique<ColliderEntry>();
  ColliderEntry& e = *owned;
  e.world = this;
  e.collider = &c;
  e.rawLayer = c.object().layer();
  e.layer = layerOf(c.object());
  e.trigger = c.isTrigger();
  e.friction = c.friction();
  e.id = nextId_++;
  e.slot = colliders_.size();
  c.entry_ = &e;
  colliders_.push_back(std::move(owned));
  // The entry is listed before it is built because dropEntry relies on its slot. A failed build
  // leaves entry_ null, so later calls for this collider return at once.
  if (!buildCollider(e, nearestBody(c.object()))) dropEntry(e);
}

// The entry must already be out of Bullet, or never have got in. Its slot is copied first because
// the removal destroys e.
void WorldImpl::dropEntry(ColliderEntry& e) {
  e.collider->entry_ = nullptr;
  const std::size_t slot = e.slot;
  swapRemove(colliders_, slot);  // deletes the entry
  if (slot < colliders_.size()) colliders_[slot]->slot = slot;
}

// Returns false before anything has been put into the world, so the caller can drop the entry
// without taking it out.
bool WorldImpl::buildCollider(ColliderEntry& e, BodyEntry* body) {
  Collider& c = *e.collider;
  e.shapeDesc = c.shape();
  const Pose pose = worldPoseOf(c.transform(), e.shapeDesc.center);
  BuiltShape built = buildShape(e.shapeDesc, pose.scale);
  if (!built.shape) {
    Log::report(LogLevel::Warning, "physics: the collider of '" + c.object().name() + "' is left out: " + built.problem);
    return false;
  }
  e.shape = std::move(built.shape);
  e.meshData = std::move(built.meshData);
  e.volume = built.volume;
  e.inertiaPerKg = built.inertiaPerKg;
  // Bullet's no-response flag applies to a whole object, so a trigger cannot sit inside a solid
  // compound. It still records the body, which keeps OverlapFilter from pairing the two.
  if (body && !e.trigger && c.joinsBody()) {
    attachChild(e, *body, pose);
  } else {
    e.body = body;
    addOwnObject(e, pose);
  }
  return true;
}

void WorldImpl::attachChild(ColliderEntry& e, BodyEntry& body, const Pose& shapePose) {
  const Transform& frame = body.body->transform();
  const auto inBody = poseInAncestor(e.collider->transform(), frame, worldPoseOf(frame).scale, e.shapeDesc.center);
  e.body = &body;
  e.mobility = Mobility::Dynamic;
  // For a child, synced is the pose in the body's frame; for a collider with its own object it is
  // the world pose. Code that compares or writes it must know which case it has.
  e.synced = inBody ? *inBody : shapePose;
  // The index is the same in the compound and in body.children, so both must grow and shrink
  // together.
  e.childIndex = body.compound->getNumChildShapes();
  body.compound->addChildShape(toBt(e.synced.position - body.com, e.synced.rotation), e.shape.get());
  body.children.push_back(&e);
  updateBodyMass(body, true);
}

// With four children, removing index 1 moves child 3 to index 1 in Bullet's list. swapRemove does
// the same to ours, and the moved child's childIndex is then corrected.
void WorldImpl::detachChild(ColliderEntry& e) {
  BodyEntry& body = *e.body;
  const std::size_t i = std::size_t(e.childIndex);
  body.compound->removeChildShapeByIndex(e.childIndex);  // Bullet moves its last child into the gap
  swapRemove(body.children, i);
  if (i < body.children.size()) body.children[i]->childIndex = int(i);
  e.childIndex = -1;
  e.body = nullptr;
  updateBodyMass(body, true);
}

void WorldImpl::addOwnObject(ColliderEntry& e, const Pose& shapePose) {
  // A collider that rides on a body counts as Moving even if the body is not, so Bullet treats it
  // as kinematic and keeps it awake.
  e.mobility = e.body || e.collider->movesItself() ? Mobility::Moving : Mobility::Static;
  auto o = std::make_unique<btCollisionObject>();
  o->setCollisionShape(e.shape.get());
  o->setWorldTransform(toBt(shapePose.position, shapePose.rotation));
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= e.mobility == Mobility::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
  o->setCollisionFlags(flags);
  o->setFriction(1.f);
  o->setRestitution(0.f);
  o->setUserIndex(kColliderTag);
  o->setUserPointer(&e);
  // A sleeping static object is skipped against sleeping bodies.
  o->forceActivationState(e.mobility == Mobility::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  // The mask lets everything through because layer rules belong to OverlapFilter, which Bullet
  // asks instead of comparing group and mask.
  world_->addCollisionObject(o.get(), groupOf(e.layer), -1);
  e.synced = shapePose;
  e.object = std::move(o);
  e.followerSlot = followers_.size();
  followers_.push_back(&e);
  // Riders are not in the compound, so this list is how removeBody finds them.
  if (e.body) e.body->riders.push_back(&e);
}

void WorldImpl::removeOwnObject(ColliderEntry& e) {
  // Bullet holds a raw pointer to the object, so it must leave the world before it is destroyed
  // below.
  world_->removeCollisionObject(e.object.get());
  const std::size_t slot = e.followerSlot;
  swapRemove(followers_, slot);
  if (slot < followers_.size()) followers_[slot]->followerSlot = slot;
  if (e.body) std::erase(e.body->riders, &e);
  e.object.reset();
  e.body = nullptr;
}

void WorldImpl::removeCollider(Collider& c) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  takeOut(*e);
  dropEntry(*e);
}

// A childIndex of zero or more marks a child of a compound; otherwise the entry has its own
// object. Both paths clear e.body, so a caller that still needs it must save it first.
void WorldImpl::takeOut(ColliderEntry& e) {
  if (e.childIndex >= 0)
    detachChild(e);
  else
    removeOwnObject(e);
}

void WorldImpl::forgetCollider(Collider& c) {
  removeCollider(c);
  contacts_.forget(&c);
  // The queue holds raw pointers, and the next rebuildQueued would follow one to a collider that
  // may be gone.
  std::erase(rebuildQueue_, &c);
}

void WorldImpl::rebuildCollider(Collider& c) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  if (e->trigger != c.isTrigger()) {
    // A solid turned trigger (or back) is another thing to the world: it joins afresh.
    removeCollider(c);
    if (c.isActive()) addCollider(c);
    return;
  }
  // Same collider, same pairs: only its shape is built again.
  BodyEntry* body = e->body;
  // The body was saved above because takeOut clears it. The entry and its id stay, unless the new
  // shape cannot be built.
  takeOut(*e);
  if (!buildCollider(*e, body)) dropEntry(*e);
}

// Brings an entry with its own object to its transform. False means the scale no longer fits the
// built shape and the caller must rebuild; the stamp is not renewed then, so the next call checks
// again.
bool WorldImpl::syncPose(ColliderEntry& e) {
  const int raw = e.collider->object().layer();
  if (raw != e.rawLayer) {
    e.rawLayer = raw;
    e.layer = layerOf(e.collider->object());
    refreshProxy(*e.object);
  }
  // Most colliders never move: while their transforms stand, their pose does.
  const Transform& t = e.collider->transform();
  if (e.syncedStamp.matches(t)) return true;
  Pose pose = worldPoseOf(t, e.shapeDesc.center);
  if (!sameScale(pose.scale, e.synced.scale)) return false;
  pose.scale = e.synced.scale;  // the size the shape was built at
  e.syncedStamp.take(t);
  // A changed stamp does not prove a move: a parent and child may have cancelled out, or an object
  // may be back where it was.
  if (pose == e.synced) return true;
  e.object->setWorldTransform(toBt(pose.position, pose.rotation));
  // Bullet skips the bounds of sleeping static objects here, so without this call pairs and rays
  // would still use the old place.
  world_->updateSingleAabb(e.object.get());
  e.synced = pose;
  return true;
}

void WorldImpl::syncCollider(ColliderEntry& e) {
  if (e.object && !syncPose(e)) rebuildCollider(*e.collider);
}

// Taking a collider out and adding it again makes addCollider look up its nearest body afresh. The
// list must be the caller's own copy, since this changes children, riders and followers.
void WorldImpl::rehome(const std::vector<Collider*>& colliders) {
  for (Collider* c : colliders) {
    removeCollider(*c);
    if (c->isActive()) addCollider(*c);
  }
}

void WorldImpl::rebuildQueued() {
  // Taken out first: never iterate what the work may change.
  std::vector<Collider*> queue;
  queue.swap(rebuildQueue_);
  rehome(queue);
  // If the work queued more colliders, swapping the cleared list in would lose them.
  if (rebuildQueue_.empty()) {
    queue.clear();
    rebuildQueue_.swap(queue);  // keep the capacity
  }
}

// ---- bodies -------------------------------------------------------------------------

void WorldImpl::addBody(RigidBody& b) {
  if (b.entry_) return;
  auto owned = std::make_unique<BodyEntry>();
  BodyEntry& e = *owned;
  e.world = this;
  e.body = &b;
  e.rawLayer = b.object().layer();
  e.layer = layerOf(b.object());
  e.compound = std::make_unique<btCompoundShape>(false, 0);
  // The inertia of 1 is a placeholder; updateBodyMode below sets the real mass, inertia and centre
  // before the body joins the world.
  btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, e.compound.get(), btVector3(1, 1, 1));
  info.m_friction = 1.f;
  info.m_restitution = 0.f;
  e.rb = std::make_unique<btRigidBody>(info);
  e.rb->setUserIndex(kBodyTag);
  e.rb->setUserPointer(&e);
  e.rb->setCollisionFlags(e.rb->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  e.rb->setFlags(0);  // no gyroscopic terms: they do not mix with frozen rotations
  e.written = worldPoseOf(b.transform());
  e.slot = bodies_.size();
  // This must be set before the search below, because nearestBody ignores a body without an entry.
  b.entry_ = &e;
  bodies_.push_back(std::move(owned));
  updateBodyMode(e);
  // removeBody saved these from a dynamic body, so one that is taken out and put back keeps its
  // motion.
  e.rb->setLinearVelocity(toBt(b.velocity_));
  e.rb->setAngularVelocity(toBt(b.angularVelocity_));

  // Colliders and wheels already in the world below this object now belong to it.
  std::vector<Collider*> found;
  b.object().getAllInChildren<Collider>(found);
  // Colliders below a nested body have that one as their nearest and stay with it. Those not in
  // the world are left alone.
  std::erase_if(found, [&](Collider* c) { return !c->entry_ || nearestBody(c->object()) != &e; });
  rehome(found);
  std::vector<WheelCollider*> wheels;
  b.object().getAllInChildren<WheelCollider>(wheels);
  for (WheelCollider* w : wheels)
    if (w->registered_ && w->body_ != &e && nearestBody(w->object()) == &e) {
      removeWheel(*w);
      addWheel(*w);
    }
}

void WorldImpl::removeBody(RigidBody& b) {
  BodyEntry* e = b.entry_;
  if (!e) return;
  btRigidBody& rb = *e->rb;
  if (!b.kinematic_) {
    b.velocity_ = toGlm(rb.getLinearVelocity());
    b.angularVelocity_ = toGlm(rb.getAngularVelocity());
  }
  // From here nearestBody passes this body over, and detaching its parts no longer recomputes its
  // mass or wakes it. The entry itself must live until its parts have left the compound.
  e->leaving = true;
  b.entry_ = nullptr;
  if (e->inBullet) world_->removeRigidBody(&rb);
  e->inBullet = false;
  // Its colliders and wheels go to the next body up, or stand on their own.
  std::vector<Collider*> parts;
  for (ColliderEntry* c : e->children) parts.push_back(c->collider);
  for (ColliderEntry* c : e->riders) parts.push_back(c->collider);
  rehome(parts);
  // A copy, because removeWheel erases from the list being walked.
  const std::vector<WheelCollider*> wheels = e->wheels;
  for (WheelCollider* w : wheels) {
    removeWheel(*w);
    addWheel(*w);
  }
  const std::size_t slot = e->slot;
  swapRemove(bodies_, slot);
  if (slot < bodies_.size()) bodies_[slot]->slot = slot;
}

// Works out centre of mass and inertia from the children, then shifts the compound so that its
// origin is that centre. Any change to children, mass, constraints or kinematic state has to come
// through here, or shape, inertia and pose disagree.
void WorldImpl::updateBodyMass(BodyEntry& e, bool shapeChanged) {
  if (e.leaving) return;
  RigidBody& b = *e.body;
  btRigidBody& rb = *e.rb;
  massParts_.clear();
  for (const ColliderEntry* c : e.children)
    massParts_.push_back({c->synced.position, c->synced.rotation, c->volume, c->inertiaPerKg});
  const glm::vec3 oldCom = e.com;
  e.com = b.customCenterOfMass_ ? b.centerOfMass_ : centroidOf(massParts_);
  // All children move when the centre does. A collider at height 2 with the centre at 0.5 sits at
  // 1.5 in the compound.
  for (std::size_t i = 0; i < e.children.size(); ++i) {
    const Pose& p = e.children[i]->synced;
    e.compound->updateChildTransform(int(i), toBt(p.position - e.com, p.rotation), false);
  }
  e.compound->recalculateLocalAabb();

  glm::vec3 inertia = inertiaOf(massParts_, b.mass_, e.com);
  // Bullet turns an inertia of zero into an inverse of zero, so no torque can spin the body about
  // that axis.
  if (freezes(b.constraints_, BodyConstraints::FreezeRotationX)) inertia.x = 0.f;
  if (freezes(b.constraints_, BodyConstraints::FreezeRotationY)) inertia.y = 0.f;
  if (freezes(b.constraints_, BodyConstraints::FreezeRotationZ)) inertia.z = 0.f;
  if (b.kinematic_)
    rb.setMassProps(0.f, btVector3(0, 0, 0));
  else
    rb.setMassProps(b.mass_, toBt(inertia));
  // Bullet marks a massless body static; ours stay bodies that can be moved.
  rb.setCollisionFlags(rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);

  // The body's frame sits at its centre of mass; the object stays where it is.
  const Pose pose = worldPoseOf(b.transform());
  const btVector3 newCom = toBt(pose.position + pose.rotation * e.com);
  // The linear velocity belongs to the centre of mass, so a new centre on a spinning body needs
  // the velocity of that point. Spin (0, 0, 2) and a shift of (1, 0, 0) add (0, 2, 0). The old
  // centre is read here, before the transform below replaces it.
  if (e.inBullet && e.com != oldCom && !b.kinematic_) {
    const btVector3 shift = newCom - rb.getCenterOfMassPosition();
    rb.setLinearVelocity(rb.getLinearVelocity() + rb.getAngularVelocity().cross(shift));
  }
  rb.setCenterOfMassTransform(btTransform(toBt(pose.rotation), newCom));
  e.written = pose;
  rb.updateInertiaTensor();

  // Fast bodies are swept so they do not pass through thin walls.
  btVector3 lo, hi;
  e.compound->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 extent = (hi - lo) * btScalar(0.5);
  const float smallest = e.children.empty() ? 0.f : std::min({extent.x(), extent.y(), extent.z()});
  // A threshold of 0 turns sweeping off, as for a body without children. A smallest half extent of
  // 0.1 sweeps a ball of radius 0.08 once a step moves the body further than 0.1.
  rb.setCcdMotionThreshold(b.kinematic_ ? 0.f : smallest);
  rb.setCcdSweptSphereRadius(smallest * 0.8f);
  if (shapeChanged && e.inBullet) {
    refreshProxy(rb);
    world_->updateSingleAabb(&rb);
    rb.activate(true);  // a sleeping body may now overlap something, or stand on nothing
  }
}

void WorldImpl::updateActivation(BodyEntry& e) {
  const RigidBody& b = *e.body;
  btRigidBody& rb = *e.rb;
  // Force is needed because Bullet's plain setter will not leave DISABLE_DEACTIVATION. Wheels
  // count because their forces come from our code, and a sleeping body would not answer them.
  if (b.kinematic_ || !e.wheels.empty() || !b.sleepingAllowed_)
    rb.forceActivationState(DISABLE_DEACTIVATION);
  else if (rb.getActivationState() == DISABLE_DEACTIVATION)
    rb.forceActivationState(ACTIVE_TAG);
  rb.activate(true);
}

void WorldImpl::updateBodyMode(BodyEntry& e) {
  const RigidBody& b = *e.body;
  btRigidBody& rb = *e.rb;
  int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb.setCollisionFlags(flags);
  // The flag stops Bullet from writing the world's gravity over the zero set below, both when the
  // body is added and when gravity changes.
  rb.setFlags(b.useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
  rb.setGravity(b.useGravity_ && !b.kinematic_ ? world_->getGravity() : btVector3(0, 0, 0));
  // Comes after setGravity, because setting the mass turns the stored acceleration into the force
  // Bullet applies.
  updateBodyMass(e);
  if (b.kinematic_) {
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
  }
  updateActivation(e);
  if (!e.inBullet) {
    // Added last, since Bullet sorts static from other bodies on joining and OverlapFilter reads
    // the kinematic flag.
    world_->addRigidBody(&rb, groupOf(e.layer), -1);
    e.inBullet = true;
  } else {
    refreshProxy(rb);  // kinematic and dynamic bodies pair with different things
  }
}

void WorldImpl::teleportBody(BodyEntry& e) {
  const Pose pose = worldPoseOf(e.body->transform());
  // Bullet's frame sits at the centre of mass: an unrotated object at height 5 with its centre at
  // 1 puts the body at 6. writeBodiesOut does the reverse.
  const btTransform t(toBt(pose.rotation), toBt(pose.position + pose.rotation * e.com));
  if (e.body->kinematic_) {
    e.rb->setWorldTransform(t);  // the next step works out the velocity of the move
  } else {
    e.rb->setCenterOfMassTransform(t);
    e.rb->activate(true);
  }
  if (e.inBullet) world_->updateSingleAabb(e.rb.get());
  e.written = pose;
}

// ---- wheels -------------------------------------------------------------------------

void WorldImpl::addWheel(WheelCollider& w) {
  if (w.registered_) return;
  w.registered_ = true;
  wheels_.push_back(&w);
  w.body_ = nearestBody(w.object());
  // A wheel without a body stays registered, so that addBody can claim it later.
  if (w.body_) {
    w.body_->wheels.push_back(&w);
    updateActivation(*w.body_);
  }
}

void WorldImpl::removeWheel(WheelCollider& w) {
  if (!w.registered_) return;
  if (BodyEntry* b = w.body_) {
    std::erase(b->wheels, &w);
    // Losing its last wheel may let the body sleep again; a body that is leaving is already out of
    // Bullet.
    if (!b->leaving) updateActivation(*b);
  }
  w.body_ = nullptr;
  w.registered_ = false;
  std::erase(wheels_, &w);
}

// ---- the step -----------------------------------------------------------------------

void WorldImpl::syncBodiesIn(float dt) {
  for (auto& owned : bodies_) {
    BodyEntry& e = *owned;
    RigidBody& b = *e.body;
    btRigidBody& rb = *e.rb;
    if (const int raw = b.object().layer(); raw != e.rawLayer) {
      e.rawLayer = raw;
      e.layer = layerOf(b.object());
      refreshProxy(rb);
    }
    // Moved by hand, or by a moving parent: the body goes there.
    if (!e.writtenStamp.matches(b.transform())) {
      const Pose now = worldPoseOf(b.transform());
      // The stamp also fails when just a scale changed, and then the body is not disturbed.
      if (now.position != e.written.position || now.rotation != e.written.rotation) teleportBody(e);
      e.written.scale = now.scale;
      e.writtenStamp.take(b.transform());
    }
    const Pose& pose = e.written;
    // Parts that were scaled, and parts on objects below the body that moved against it.
    bool partsMoved = false;
    for (std::size_t i = 0; i < e.children.size(); ++i) {
      ColliderEntry& c = *e.children[i];
      // A collider on the body's own object cannot move against it, so its scale is all there is
      // to check.
      if (&c.collider->object() == &b.object()) {
        if (!sameScale(pose.scale, c.synced.scale)) rebuildQueue_.push_back(c.collider);
        continue;
      }
      auto p = poseInAncestor(c.collider->transform(), b.transform(), pose.scale, c.shapeDesc.center);
      if (!p || !sameScale(p->scale, c.synced.scale)) {
        // Queued, not rebuilt here, because a rebuild would change the children this loop walks.
        rebuildQueue_.push_back(c.collider);  // re-parented away, or scaled
        continue;
      }
      if (p->position == c.synced.position && p->rotation == c.synced.rotation) continue;
      p->scale = c.synced.scale;  // the size the shape was built at
      c.synced = *p;
      e.compound->updateChildTransform(int(i), toBt(p->position - e.com, p->rotation), false);
      partsMoved = true;
    }
    if (partsMoved) e.compound->recalculateLocalAabb();
    if (b.kinematic_ || !rb.isActive()) continue;
    // Dividing cannot reverse the motion however large the drag: speed 10 with drag 2 and dt 0.02
    // becomes 10 / 1.04 = 9.62.
    if (b.drag_ > 0.f) rb.setLinearVelocity(rb.getLinearVelocity() / (1.f + b.drag_ * dt));
    if (b.angularDrag_ > 0.f) rb.setAngularVelocity(rb.getAngularVelocity() / (1.f + b.angularDrag_ * dt));
    if (b.constraints_ != BodyConstraints::None) {
      // No spin about a frozen axis (its inertia is infinite; this clears what was there).
      const btMatrix3x3& axes = rb.getWorldTransform().getBasis();
      btVector3 w = rb.getAngularVelocity();
      for (int i = 0; i < 3; ++i)
        if (freezes(b.constraints_, BodyConstraints(1 << i))) {
          const btVector3 axis = axes.getColumn(i);
          // Takes away the part of the spin along this axis. On an unrotated body with y frozen,
          // (1, 2, 3) becomes (1, 0, 3).
          w -= axis * axis.dot(w);
        }
      rb.setAngularVelocity(w);
    }
  }
}

void WorldImpl::syncFollowersIn() {
  // Rebuilding changes followers_, so misfits are queued and handled after the loop.
  for (ColliderEntry* e : followers_)
    if (!syncPose(*e)) rebuildQueue_.push_back(e->collider);
}

void WorldImpl::runWheels(float dt) {
  for (auto& owned : bodies_) {
    BodyEntry& e = *owned;
    if (e.wheels.empty()) continue;
    // Each wheel is given an equal share: 1200 kg on four wheels is 300 kg each.
    const float sprung = e.body->mass_ / float(e.wheels.size());
    for (WheelCollider* w : e.wheels) w->beginStep(owner_, *e.body, sprung, dt);
    // The passes go round all wheels instead of finishing one at a time, because they act on the
    // same body. Grip begins once the springs have had all their passes.
    for (int i = 0; i < kWheelIterations; ++i)
      for (WheelCollider* w : e.wheels) w->solveSuspension(*e.body);
    for (WheelCollider* w : e.wheels) w->beginGrip(*e.body, dt);
    for (int i = 0; i < kWheelIterations; ++i)
      for (WheelCollider* w : e.wheels) w->solveGrip(*e.body);
    for (WheelCollider* w : e.wheels) w->finishStep(dt);
  }
}

void WorldImpl::writeBodiesOut() {
  for (auto& owned : bodies_) {
    BodyEntry& e = *owned;
    const bool active = e.rb->isActive();
    const bool moved = active || e.wasActive;  // the step that sent it to sleep still moved it
    e.wasActive = active;
    if (e.body->kinematic_ || !moved) continue;
    const btTransform& t = e.rb->getWorldTransform();
    const glm::quat rot = toGlm(t.getRotation());
    e.written = writeWorldPose(e.body->transform(), toGlm(t.getOrigin()) - rot * e.com, rot);
    // Taken after the write, so that the next syncBodiesIn does not mistake our own change for a
    // move by hand.
    e.writtenStamp.take(e.body->transform());
  }
}

glm::vec3 WorldImpl::velocityAt(const ColliderEntry& e, const glm::vec3& p) const {
  if (const BodyEntry* b = e.body) {
    // A kinematic body's velocity comes from its move, which Bullet works out during the step. A
    // dynamic body uses the values noted before the step, because the solver has since changed
    // them by the impact.
    if (b->rb->isKinematicObject()) return toGlm(b->rb->getVelocityInLocalPoint(toBt(p) - b->rb->getCenterOfMassPosition()));
    return b->preLinear + glm::cross(b->preAngular, p - b->preCom);
  }
  if (const auto* mover = dynamic_cast<const CharacterMover*>(e.collider)) return mover->velocity();
  return glm::vec3(0.f);
}

void WorldImpl::step(float dt) {
  ++steps_;
  syncBodiesIn(dt);
  syncFollowersIn();
  if (!rebuildQueue_.empty()) rebuildQueued();
  runWheels(dt);
  // Noted after the wheels have acted and before Bullet solves contacts, so velocityAt can give
  // the speed of approach.
  for (auto& owned : bodies_) {
    BodyEntry& e = *owned;
    e.preLinear = toGlm(e.rb->getLinearVelocity());
    e.preAngular = toGlm(e.rb->getAngularVelocity());
    e.preCom = toGlm(e.rb->getCenterOfMassPosition());
  }
  // With zero substeps Bullet takes one step of exactly dt and does not split or interpolate, so
  // the caller decides the step size.
  world_->stepSimulation(dt, 0, dt);
  writeBodiesOut();
  // Handlers run from here on, after the step, from a record of it.
  contacts_.update(*dispatcher_);
  contacts_.deliver();
}

// ---- queries ------------------------------------------------------------------------

bool WorldImpl::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                        const QueryFilter& filter) const {
  const float len = glm::length(direction);
  // Written as negations so that NaN is refused too. On every false return hit is left untouched.
  if (!(len > 1e-12f) || !(maxDistance > 0.f)) return false;
  const glm::vec3 dir = direction / len;
  const float reach = std::isfinite(maxDistance) ? maxDistance : kFarQuery;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + dir * reach);
  RayQuery query(filter, from, to);
  broadphase_->rayTest(from, to, query);
  if (!query.hit) return false;
  // The fraction is a share of reach, not of maxDistance, which may be infinite: 0.25 of a reach
  // of 20 is 5.
  hit.distance = query.fraction * reach;
  hit.point = origin + dir * hit.distance;
  hit.normal = glm::normalize(toGlm(query.normal));
  hit.collider = query.hit->collider;
  hit.rigidBody = query.hit->body ? query.hit->body->body : nullptr;
  return true;
}

bool WorldImpl::capsuleCast(const glm::vec3& p1, const glm::vec3& p2, float radius, const glm::vec3& direction,
                            RaycastHit& hit, float maxDistance, const QueryFilter& filter) const {
  const float len = glm::length(direction);
  if (!(len > 1e-12f) || !(maxDistance > 0.f)) return false;
  const glm::vec3 dir = direction / len;
  const float reach = std::isfinite(maxDistance) ? maxDistance : kFarQuery;
  const QueryCapsule capsule(p1, p2, radius);
  SweepCallback cb(filter, toBt(dir));
  // Both ends use the same rotation, so the capsule slides without turning.
  world_->convexSweepTest(&capsule.shape, toBt(capsule.middle, capsule.rotation),
                          toBt(capsule.middle + dir * reach, capsule.rotation), cb);
  if (!cb.hit) return false;
  // This is how far the capsule travels before it touches, not the distance from its middle to the
  // hit point.
  hit.distance = cb.m_closestHitFraction * reach;
  hit.point = toGlm(cb.point);
  hit.normal = glm::normalize(toGlm(cb.normal));
  hit.collider = cb.hit->collider;
  hit.rigidBody = cb.hit->body ? cb.hit->body->body : nullptr;
  return true;
}

glm::vec3 WorldImpl::capsulePenetration(const glm::vec3& p1, const glm::vec3& p2, float radius,
                                        const QueryFilter& filter) const {
  QueryCapsule capsule(p1, p2, radius);
  // The probe lives on the stack and is not added to the world; contactTest just compares it with
  // what is there.
  btCollisionObject probe;
  probe.setCollisionShape(&capsule.shape);
  probe.setWorldTransform(toBt(capsule.middle, capsule.rotation));
  PenetrationCallback cb(filter, &probe);
  world_->contactTest(&probe, cb);
  // The move that takes the capsule out of its deepest overlap: depth 0.1 with an upward normal
  // gives (0, 0.1, 0). Shallower overlaps may remain after it, and zero means none was found.
  return cb.depth > 0.f ? toGlm(cb.normal) * cb.depth : glm::vec3(0.f);
}

}  // namespace engine::physics_detail
