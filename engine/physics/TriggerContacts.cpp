#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// A collider's sphere in world space, found once a step rather than once a pair.
struct WorldSphere {
  SphereCollider* collider = nullptr;
  const SceneObject* object = nullptr;
  bool live = false;
  Vector3 centre;
  float radius = 0;
};

// A contact with the places of both sides in the collider list at the step that found it.
struct Contact {
  SphereCollider* trigger = nullptr;
  SphereCollider* other = nullptr;
  size_t triggerAt = 0;
  size_t otherAt = 0;
};

// Lists, not node sets, and kept between steps: a steady frame of contacts allocates nothing.
// A step finds its contacts in the order of the places of both sides, so while no collider has
// left (joining ones go last and move none) last step's contacts are looked up by walking them
// once alongside; after one has left, by their colliders.
struct State {
  std::vector<SphereCollider*> colliders;
  uint64_t departures = 0;          // colliders unregistered so far
  std::vector<Contact> touching;    // last step's, in the order found
  uint64_t touchingDepartures = 0;  // `departures` when they were found
  std::vector<Contact> now;         // this step's, swapped into `touching`
  std::vector<std::pair<Ref<SphereCollider>, Ref<SphereCollider>>> entered;
  std::vector<WorldSphere> spheres;
  std::vector<size_t> triggers;  // places of this step's live triggers
};

State& S() {
  static State state;
  return state;
}

bool Live(const SphereCollider* c) {
  const SceneObject* o = c->GetSceneObject();
  return c->IsAlive() && c->Enabled() && o && o->ActiveInHierarchy();
}

WorldSphere WorldOf(SphereCollider* c) {
  WorldSphere w{c, c->GetSceneObject(), Live(c), {}, 0};
  if (!w.live) return w;
  const Transform* t = c->GetTransform();
  w.centre = t->TransformPoint(c->Center());
  const Vector3 s = t->LossyScale();
  w.radius = c->Radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return w;
}

bool Overlap(const WorldSphere& a, const WorldSphere& b) {
  const Vector3 d = a.centre - b.centre;
  return d.x * d.x + d.y * d.y + d.z * d.z <= (a.radius + b.radius) * (a.radius + b.radius);
}

}  // namespace

void TriggerContacts::Register(SphereCollider* collider) { S().colliders.push_back(collider); }

void TriggerContacts::Unregister(SphereCollider* collider) {
  State& s = S();
  std::erase(s.colliders, collider);
  std::erase_if(s.touching, [collider](const Contact& c) { return c.trigger == collider || c.other == collider; });
  ++s.departures;
}

size_t TriggerContacts::ContactCount() { return S().touching.size(); }

void TriggerContacts::Step() {
  State& s = S();
  // No collider, no contact: a scene without any pays nothing per frame.
  if (s.colliders.empty()) {
    s.touching.clear();
    return;
  }
  auto& entered = s.entered;
  entered.clear();
  s.now.clear();
  s.triggers.clear();
  // Filled in place: the lists keep their room from step to step.
  const size_t count = s.colliders.size();
  s.spheres.resize(count);
  for (size_t i = 0; i < count; ++i) {
    SphereCollider* c = s.colliders[i];
    s.spheres[i] = WorldOf(c);
    if (s.spheres[i].live && c->IsTrigger()) s.triggers.push_back(i);
  }
  const bool placesHold = s.touchingDepartures == s.departures;
  size_t cursor = 0;
  auto wasTouching = [&](SphereCollider* trigger, SphereCollider* other, size_t ti, size_t oi) {
    if (!placesHold)
      return std::any_of(s.touching.begin(), s.touching.end(),
                         [&](const Contact& c) { return c.trigger == trigger && c.other == other; });
    while (cursor < s.touching.size() && (s.touching[cursor].triggerAt < ti ||
                                          (s.touching[cursor].triggerAt == ti && s.touching[cursor].otherAt < oi)))
      ++cursor;
    return cursor < s.touching.size() && s.touching[cursor].triggerAt == ti && s.touching[cursor].otherAt == oi;
  };
  // Few colliders take part in a battle at once: every pair is tested, the cheap tests first.
  for (const size_t ti : s.triggers) {
    const WorldSphere& t = s.spheres[ti];
    SphereCollider* trigger = t.collider;
    for (size_t oi = 0; oi < count; ++oi) {
      const WorldSphere& o = s.spheres[oi];
      // The same object also covers the trigger itself.
      if (!o.live || o.object == t.object || !Overlap(t, o)) continue;
      SphereCollider* other = o.collider;
      s.now.push_back({trigger, other, ti, oi});
      if (!wasTouching(trigger, other, ti, oi)) entered.emplace_back(trigger, other);
    }
  }
  std::swap(s.touching, s.now);
  s.touchingDepartures = s.departures;
  // Handlers may destroy either side or any component; each call checks both sides and its
  // own component are still there. The handlers are collected first, a few without allocating.
  constexpr size_t kInline = 8;
  for (auto& [trigger, other] : entered) {
    if (!trigger || !other) continue;
    std::array<Ref<Component>, kInline> first;
    std::vector<Ref<Component>> more;
    size_t count = 0;
    for (Component* c : trigger->GetSceneObject()->Components()) {
      if (!c->IsAlive() || !detail::ComponentAs<ITriggerEnterHandler>(c)) continue;
      if (count < kInline) first[count] = Ref<Component>(c);
      else more.emplace_back(c);
      ++count;
    }
    for (size_t i = 0; i < count && trigger && other; ++i) {
      const Ref<Component>& c = i < kInline ? first[i] : more[i - kInline];
      if (c) detail::ComponentAs<ITriggerEnterHandler>(c.Get())->OnTriggerEnter(*other);
    }
  }
  entered.clear();
}

}  // namespace engine
