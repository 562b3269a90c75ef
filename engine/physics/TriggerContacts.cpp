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

// The live spheres of a step side by side, in the order of their places: the pair loop reads
// only what it compares.
struct LiveSpheres {
  std::vector<float> x, y, z, radius;
  std::vector<const SceneObject*> object;
  std::vector<uint32_t> place;
  std::vector<uint8_t> trigger;
  size_t count = 0;

  void Room(size_t n) {
    if (x.size() >= n) return;
    x.resize(n);
    y.resize(n);
    z.resize(n);
    radius.resize(n);
    object.resize(n);
    place.resize(n);
    trigger.resize(n);
  }
  void Add(const WorldSphere& w, size_t at) {
    x[count] = w.centre.x;
    y[count] = w.centre.y;
    z[count] = w.centre.z;
    radius[count] = w.radius;
    object[count] = w.object;
    place[count] = static_cast<uint32_t>(at);
    trigger[count] = w.trigger ? 1 : 0;
    ++count;
  }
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

  // Takes place `k` out of the first `used`: the later rows and columns move down one.
  void Remove(size_t k, size_t used) {
    used = std::min(used, Capacity());
    if (k >= used) return;
    std::copy(Row(k + 1), Row(used), Row(k));
    std::fill_n(Row(used - 1), stride_, 0);
    const size_t at = k / 64;
    const unsigned bit = static_cast<unsigned>(k % 64);
    const uint64_t below = (uint64_t{1} << bit) - 1;
    for (size_t i = 0; i + 1 < used; ++i) {
      uint64_t* row = Row(i);
      // The word holding `k` keeps the bits below it and takes the higher ones down one.
      row[at] = (row[at] & below) | ((row[at] >> 1) & ~below);
      for (size_t w = at; w + 1 < stride_; ++w) {
        row[w] |= row[w + 1] << 63;
        row[w + 1] >>= 1;
      }
    }
  }

  size_t Count() const {
    size_t count = 0;
    for (uint64_t word : words_) count += static_cast<size_t>(std::popcount(word));
    return count;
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
  ContactBits now;       // this step's, swapped into `touching`
  std::vector<std::pair<Ref<SphereCollider>, Ref<SphereCollider>>> entered;
  std::vector<uint8_t> trigger;  // by place: live and a trigger
  LiveSpheres live;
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
  const SceneObject* o = w.object;
  const Transform* t = o->GetTransform();
  const Vector3& centre = c->Center();
  Vector3 s;
  // A root sphere on its object's origin sits at the object's position: the matrix would only
  // add zeros to it, as long as its entries are finite (a zero's sign never changes a contact).
  const SceneObject* parent = o->Parent();
  const bool root = !parent || !parent->GetTransform();
  if (centre.x == 0 && centre.y == 0 && centre.z == 0 && root && Tame(t->LocalRotation(), t->LocalScale())) {
    w.centre = t->LocalPosition();
    s = t->LocalScale();
  } else {
    w.centre = t->TransformPoint(centre);
    s = t->LossyScale();
  }
  w.radius = c->Radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return w;
}

// Sets the contact bits of every touching pair of live spheres, a pair tested once for both
// sides. With `kOneWord`, every row is a single word.
template <bool kOneWord>
void TestPairs(const LiveSpheres& live, uint64_t* bits, size_t stride) {
  const size_t n = live.count;
  const float* const xs = live.x.data();
  const float* const ys = live.y.data();
  const float* const zs = live.z.data();
  const float* const rs = live.radius.data();
  const SceneObject* const* const objects = live.object.data();
  const uint32_t* const places = live.place.data();
  const uint8_t* const triggers = live.trigger.data();
  for (size_t a = 0; a < n; ++a) {
    const float ax = xs[a], ay = ys[a], az = zs[a], ar = rs[a];
    const SceneObject* const ao = objects[a];
    const bool at = triggers[a] != 0;
    const size_t i = places[a];
    uint64_t* const row = bits + (kOneWord ? i : i * stride);
    const size_t column = kOneWord ? 0 : i / 64;
    const uint64_t columnBit = uint64_t{1} << (i % 64);
    for (size_t b = a + 1; b < n; ++b) {
      const float dx = ax - xs[b], dy = ay - ys[b], dz = az - zs[b];
      const float r = ar + rs[b];
      if (!(dx * dx + dy * dy + dz * dz <= r * r)) continue;
      const bool bt = triggers[b] != 0;
      // The same object also covers the trigger itself.
      if (!(at || bt) || objects[b] == ao) continue;
      const size_t j = places[b];
      if (at) row[kOneWord ? 0 : j / 64] |= uint64_t{1} << (j % 64);
      if (bt) bits[(kOneWord ? j : j * stride) + column] |= columnBit;
    }
  }
}

}  // namespace

void TriggerContacts::Register(SphereCollider* collider) { S().colliders.push_back(collider); }

void TriggerContacts::Unregister(SphereCollider* collider) {
  State& s = S();
  for (size_t k = s.colliders.size(); k-- > 0;)
    if (s.colliders[k] == collider) {
      s.touching.Remove(k, s.colliders.size());
      s.colliders.erase(s.colliders.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Counted when asked rather than at each step: the bits past the list's end are clear.
size_t TriggerContacts::ContactCount() { return S().touching.Count(); }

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
  s.trigger.resize(count);
  LiveSpheres& live = s.live;
  live.Room(count);
  live.count = 0;
  for (size_t i = 0; i < count; ++i) {
    const WorldSphere w = WorldOf(s.colliders[i]);
    s.trigger[i] = w.trigger ? 1 : 0;
    if (w.live) live.Add(w, i);
  }
  // Few colliders take part in a battle at once: every pair of live spheres is tested, once for
  // both ways round (the differences only change sign).
  const size_t stride = s.now.Stride();
  uint64_t* const bits = s.now.Row(0);
  if (stride == 1) TestPairs<true>(live, bits, 1);
  else TestPairs<false>(live, bits, stride);
  // Only a live trigger's row holds bits. Entries in the order of the trigger's place, then the
  // other's; the lists read here do not change while entries are added.
  const uint64_t* const was = s.touching.Row(0);
  const uint8_t* const triggers = s.trigger.data();
  SphereCollider* const* const colliders = s.colliders.data();
  for (size_t i = 0; i < count; ++i) {
    if (!triggers[i]) continue;
    const uint64_t* const now = bits + i * stride;
    const uint64_t* const before = was + i * stride;
    for (size_t w = 0; w < stride; ++w)
      for (uint64_t fresh = now[w] & ~before[w]; fresh != 0; fresh &= fresh - 1)
        entered.emplace_back(colliders[i], colliders[w * 64 + static_cast<size_t>(std::countr_zero(fresh))]);
  }
  s.touching.Swap(s.now);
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
