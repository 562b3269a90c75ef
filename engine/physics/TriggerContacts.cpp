#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <cmath>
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
  bool live = false;
  Vector3 centre;
  float radius = 0;
};

using Pair = std::pair<SphereCollider*, SphereCollider*>;

// Lists, not node sets, and kept between steps: a steady frame of contacts allocates nothing.
struct State {
  std::vector<SphereCollider*> colliders;
  std::vector<Pair> touching;  // sorted
  std::vector<Pair> now;       // this step's contacts, swapped into `touching`
  std::vector<WorldSphere> spheres;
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
  WorldSphere w{c, Live(c), {}, 0};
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
  std::erase_if(s.touching, [collider](const auto& p) { return p.first == collider || p.second == collider; });
}

size_t TriggerContacts::ContactCount() { return S().touching.size(); }

void TriggerContacts::Step() {
  State& s = S();
  // No collider, no contact: a scene without any pays nothing per frame.
  if (s.colliders.empty()) {
    s.touching.clear();
    return;
  }
  std::vector<std::pair<Ref<SphereCollider>, Ref<SphereCollider>>> entered;
  s.now.clear();
  s.spheres.clear();
  for (SphereCollider* c : s.colliders) s.spheres.push_back(WorldOf(c));
  for (const WorldSphere& t : s.spheres) {
    SphereCollider* trigger = t.collider;
    if (!trigger->IsTrigger() || !t.live) continue;
    for (const WorldSphere& o : s.spheres) {
      SphereCollider* other = o.collider;
      if (other == trigger || other->GetSceneObject() == trigger->GetSceneObject() || !o.live) continue;
      if (!Overlap(t, o)) continue;
      s.now.emplace_back(trigger, other);
      if (!std::binary_search(s.touching.begin(), s.touching.end(), Pair{trigger, other}))
        entered.emplace_back(trigger, other);
    }
  }
  std::sort(s.now.begin(), s.now.end());
  std::swap(s.touching, s.now);
  // Handlers may destroy either side; each call checks both are still there.
  for (auto& [trigger, other] : entered) {
    if (!trigger || !other) continue;
    for (Component* c : trigger->GetSceneObject()->GetComponents<Component>()) {
      if (!trigger || !other) break;
      if (auto* handler = dynamic_cast<ITriggerEnterHandler*>(c)) handler->OnTriggerEnter(*other);
    }
  }
}

}  // namespace engine
