#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/detail/StepStorage.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// A collider's sphere in world space, found once a step rather than once a pair.
struct WorldSphere {
  const SceneObject* object = nullptr;
  bool live = false;
  bool trigger = false;  // live and a trigger
  Vector3 centre;
  float radius = 0;
};

// Contacts as bits, a row per trigger's place in the collider list and a bit per other's place.
// Rows are `stride` words apart; every bit past the list's end is clear. A step's entries come
// out of the rows in the order of the places of both sides, and a departure takes its row and
// column out, so last step's contacts are always at the places they are now.
class ContactBits {
 public:
  size_t Stride() const { return stride_; }
  size_t Capacity() const { return stride_ * 64; }
  uint64_t* Row(size_t i) { return words_.data() + i * stride_; }
  const uint64_t* Row(size_t i) const { return words_.data() + i * stride_; }
  void Set(size_t i, size_t j) { Row(i)[j / 64] |= uint64_t{1} << (j % 64); }
  void ClearAll() { std::fill(words_.begin(), words_.end(), 0); }

  // Room for `count` places, keeping what is set.
  void Reserve(size_t count) {
    if (count <= Capacity()) return;
    const size_t stride = (count + 63) / 64;
    std::vector<uint64_t> words(stride * 64 * stride, 0);
    for (size_t i = 0; i < Capacity(); ++i) std::copy_n(Row(i), stride_, words.data() + i * stride);
    words_ = std::move(words);
    stride_ = stride;
  }

  // Takes place `k` out of the first `used`: the later rows and columns move down one. Returns
  // the bits it held.
  size_t Remove(size_t k, size_t used) {
    used = std::min(used, Capacity());
    if (k >= used) return 0;
    size_t dropped = 0;
    for (size_t w = 0; w < stride_; ++w) dropped += static_cast<size_t>(std::popcount(Row(k)[w]));
    std::copy(Row(k + 1), Row(used), Row(k));
    std::fill_n(Row(used - 1), stride_, 0);
    const size_t at = k / 64;
    const unsigned bit = static_cast<unsigned>(k % 64);
    const uint64_t below = (uint64_t{1} << bit) - 1;
    for (size_t i = 0; i + 1 < used; ++i) {
      uint64_t* row = Row(i);
      if ((row[at] >> bit) & 1) ++dropped;
      // The word holding `k` keeps the bits below it and takes the higher ones down one.
      row[at] = (row[at] & below) | ((row[at] >> 1) & ~below);
      for (size_t w = at; w + 1 < stride_; ++w) {
        row[w] |= row[w + 1] << 63;
        row[w + 1] >>= 1;
      }
    }
    return dropped;
  }

  void Swap(ContactBits& other) noexcept {
    words_.swap(other.words_);
    std::swap(stride_, other.stride_);
  }

 private:
  std::vector<uint64_t> words_;
  size_t stride_ = 0;
};

// Lists kept between steps: a steady frame of contacts allocates nothing.
struct State {
  std::vector<SphereCollider*> colliders;
  ContactBits touching;  // last step's
  size_t contacts = 0;   // bits set in `touching`
  ContactBits now;       // this step's, swapped into `touching`
  std::vector<std::pair<Ref<SphereCollider>, Ref<SphereCollider>>> entered;
  std::vector<WorldSphere> spheres;
};

State& S() {
  static State state;
  static const detail::StorageRecord recorded(detail::stepStorage.colliders, state.colliders);
  return state;
}

bool Live(const SphereCollider* c) {
  const SceneObject* o = c->GetSceneObject();
  return c->IsAlive() && c->Enabled() && o && o->ActiveInHierarchy();
}

// A rotation and scale whose matrix entries are all finite.
bool Tame(const Quaternion& q, const Vector3& s) {
  // Sums, so that a NaN or an infinity anywhere fails the test.
  return std::fabs(q.x) + std::fabs(q.y) + std::fabs(q.z) + std::fabs(q.w) <= 8 &&
         std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z) <= 1e30F;
}

WorldSphere WorldOf(SphereCollider* c) {
  WorldSphere w{c->GetSceneObject(), Live(c), false, {}, 0};
  if (!w.live) return w;
  w.trigger = c->IsTrigger();
  const Transform* t = c->GetTransform();
  const Vector3& centre = c->Center();
  Vector3 s;
  // A root sphere on its object's origin sits at the object's position: the matrix would only
  // add zeros to it, as long as its entries are finite (a zero's sign never changes a contact).
  if (centre.x == 0 && centre.y == 0 && centre.z == 0 && !t->Parent() && Tame(t->LocalRotation(), t->LocalScale())) {
    w.centre = t->LocalPosition();
    s = t->LocalScale();
  } else {
    w.centre = t->TransformPoint(centre);
    s = t->LossyScale();
  }
  w.radius = c->Radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return w;
}

// The same either way round: the differences only change sign.
bool Overlap(const WorldSphere& a, const WorldSphere& b) {
  const Vector3 d = a.centre - b.centre;
  return d.x * d.x + d.y * d.y + d.z * d.z <= (a.radius + b.radius) * (a.radius + b.radius);
}

}  // namespace

void TriggerContacts::Register(SphereCollider* collider) { S().colliders.push_back(collider); }

void TriggerContacts::Unregister(SphereCollider* collider) {
  State& s = S();
  for (size_t k = s.colliders.size(); k-- > 0;)
    if (s.colliders[k] == collider) {
      s.contacts -= s.touching.Remove(k, s.colliders.size());
      s.colliders.erase(s.colliders.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

size_t TriggerContacts::ContactCount() { return S().contacts; }

void TriggerContacts::Step() {
  State& s = S();
  // No collider, no contact: a scene without any pays nothing per frame.
  if (s.colliders.empty()) return;
  auto& entered = s.entered;
  entered.clear();
  // Filled in place: the lists keep their room from step to step.
  const size_t count = s.colliders.size();
  s.touching.Reserve(count);
  s.now.Reserve(count);
  s.now.ClearAll();
  s.spheres.resize(count);
  for (size_t i = 0; i < count; ++i) s.spheres[i] = WorldOf(s.colliders[i]);
  // Few colliders take part in a battle at once: every pair is tested, once for both ways round,
  // the cheap tests first. A row's bits gather in a word, written when its 64 places are done.
  const size_t stride = s.now.Stride();
  uint64_t* const bits = s.now.Row(0);
  for (size_t i = 0; i < count; ++i) {
    const WorldSphere a = s.spheres[i];
    if (!a.live) continue;
    uint64_t* const row = bits + i * stride;
    const size_t column = i / 64;
    const uint64_t columnBit = uint64_t{1} << (i % 64);
    uint64_t word = 0;
    for (size_t j = i + 1; j < count; ++j) {
      if (j % 64 == 0) {
        row[j / 64 - 1] |= word;
        word = 0;
      }
      const WorldSphere& b = s.spheres[j];
      // The same object also covers the trigger itself.
      if (!b.live || !(a.trigger || b.trigger) || a.object == b.object || !Overlap(a, b)) continue;
      if (a.trigger) word |= uint64_t{1} << (j % 64);
      if (b.trigger) bits[j * stride + column] |= columnBit;
    }
    if (i + 1 < count) row[(count - 1) / 64] |= word;
  }
  size_t contacts = 0;
  for (size_t w = 0; w < count * stride; ++w) contacts += static_cast<size_t>(std::popcount(bits[w]));
  // Entries in the order of the trigger's place, then the other's.
  for (size_t i = 0; i < count; ++i) {
    if (!s.spheres[i].trigger) continue;
    const uint64_t* now = s.now.Row(i);
    const uint64_t* was = s.touching.Row(i);
    for (size_t w = 0; w < stride; ++w)
      for (uint64_t fresh = now[w] & ~was[w]; fresh != 0; fresh &= fresh - 1)
        entered.emplace_back(s.colliders[i], s.colliders[w * 64 + static_cast<size_t>(std::countr_zero(fresh))]);
  }
  s.touching.Swap(s.now);
  s.contacts = contacts;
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
