#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

struct State {
  std::vector<SphereCollider*> colliders;
  std::set<std::pair<SphereCollider*, SphereCollider*>> touching;
};

State& S() {
  static State state;
  return state;
}

bool Live(const SphereCollider* c) {
  const SceneObject* o = c->GetSceneObject();
  return c->IsAlive() && c->Enabled() && o && o->ActiveInHierarchy();
}

bool Overlap(const SphereCollider& a, const SphereCollider& b) {
  auto world = [](const SphereCollider& c, Vector3& centre) {
    const Transform* t = c.GetTransform();
    centre = t->TransformPoint(c.Center());
    const Vector3 s = t->LossyScale();
    return c.Radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  };
  Vector3 ca, cb;
  const float ra = world(a, ca);
  const float rb = world(b, cb);
  const Vector3 d = ca - cb;
  return d.x * d.x + d.y * d.y + d.z * d.z <= (ra + rb) * (ra + rb);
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
  std::set<std::pair<SphereCollider*, SphereCollider*>> now;
  std::vector<std::pair<Ref<SphereCollider>, Ref<SphereCollider>>> entered;
  for (SphereCollider* trigger : s.colliders) {
    if (!trigger->IsTrigger() || !Live(trigger)) continue;
    for (SphereCollider* other : s.colliders) {
      if (other == trigger || other->GetSceneObject() == trigger->GetSceneObject() || !Live(other)) continue;
      if (!Overlap(*trigger, *other)) continue;
      now.insert({trigger, other});
      if (!s.touching.contains({trigger, other})) entered.emplace_back(trigger, other);
    }
  }
  s.touching = std::move(now);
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
