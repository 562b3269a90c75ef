#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/HierarchyVersion.h"
#include "engine/SceneObject.h"
#include "engine/detail/NestedScratch.h"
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

constexpr size_t kLanes = 4;
// Lists of up to this many places are read and tested in one pass.
constexpr size_t kFew = 32;
using Floats = float __attribute__((vector_size(kLanes * sizeof(float))));
using Ints = int32_t __attribute__((vector_size(kLanes * sizeof(int32_t))));
using Words = uint32_t __attribute__((vector_size(kLanes * sizeof(uint32_t))));

template <class V, class T>
V Load(const T* at) {
  V v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
Floats Splat(float v) { return Floats{v, v, v, v}; }
Ints Splat(int32_t v) { return Ints{v, v, v, v}; }

// Lane k of a comparison's result as bit k.
unsigned LaneBits(Ints m) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(m)));
#else
  return static_cast<unsigned>((m[0] & 1) | (m[1] & 2) | (m[2] & 4) | (m[3] & 8));
#endif
}

// The spheres of a step by place, in whole lanes of four, read a lane at a time by the pair loop:
// x, y, z, radius and the object's instance id (no two live objects share one; kept as its bits)
// one after the other, `lanes` places each, a whole lane more than the list: a lane read from any
// place of the list stays in its part. A sphere that is not live, and every place past the list's
// end, has a NaN centre: it touches nothing.
class Spheres {
 public:
  void Room(size_t lanes) {
    lanes_ = lanes;
    if (block_.size() < kParts * lanes) block_.resize(kParts * lanes);
  }
  static void Set(float* block, size_t lanes, size_t at, const WorldSphere& w) {
    float* const b = block + at;
    b[0] = w.centre.x;
    b[lanes] = w.centre.y;
    b[2 * lanes] = w.centre.z;
    b[3 * lanes] = w.radius;
    const int32_t id = w.object->GetInstanceID();
    std::memcpy(b + 4 * lanes, &id, sizeof id);
  }
  static void SetNone(float* block, size_t at) { block[at] = std::numeric_limits<float>::quiet_NaN(); }
  float* Block() { return block_.data(); }
  const float* Block() const { return block_.data(); }
  size_t Lanes() const { return lanes_; }

 private:
  static constexpr size_t kParts = 5;
  std::vector<float> block_;
  size_t lanes_ = 0;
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
  // Clears the rows that may hold bits, from `from` on: the rows before it are to be written.
  void ClearRowsFrom(size_t from) {
    if (from < written_) std::fill(Row(from), Row(written_), 0);
    written_ = from;
  }
  // The rows up to `count` are written from here on.
  void Written(size_t count) { written_ = std::max(written_, count); }

  // Room for `count` places, keeping what is set.
  void Reserve(size_t count) {
    if (count <= Capacity()) return;
    const size_t stride = (count + 63) / 64;
    std::vector<uint64_t> words(stride * 64 * stride, 0);
    for (size_t i = 0; i < Capacity(); ++i) std::copy_n(Row(i), stride_, words.data() + i * stride);
    words_ = std::move(words);
    stride_ = stride;
  }

  // Back to a word a row once the list fits the few again, keeping what is set (every bit past
  // the list's end is clear), so that a crowd once past a word does not slow every later step.
  void Narrow() {
    if (stride_ <= 1) return;
    std::vector<uint64_t> words(64);
    for (size_t i = 0; i < words.size(); ++i) words[i] = Row(i)[0];
    words_ = std::move(words);
    stride_ = 1;
    written_ = std::min(written_, Capacity());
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
    std::swap(written_, other.written_);
  }

 private:
  std::vector<uint64_t> words_;
  size_t stride_ = 0;
  size_t written_ = 0;  // no row from here on holds a bit
};

// What was read for a place of the few, bit for bit: the fields its sphere is made from that can
// be written without a stamp (a copy of values onto a live component writes the collider's
// directly, and the transform's carry none). Kept as the step compares them, four words at a
// time: the rotation, its last part with the scale, the centre with the radius.
struct alignas(16) Seen {
  uint32_t rotation[4];
  uint32_t scale[4];  // the rotation's w, then the scale's parts
  uint32_t shape[4];  // the centre's parts, then the radius
  uint32_t flags;     // enabled, and a trigger
};

// A place read by its position alone while its values stay.
struct Plain {
  Seen seen;
  const SphereCollider* collider;
  const Transform* transform;
  size_t place;
  // The centre the pairs were last tested at, as bits, with the axes the live places all shared
  // then left clear; the last part clear.
  Ints base{};
};

// The few places' spheres, kept from step to step in whole aligned lanes as the pair loop reads
// them, with what they were read from.
// - A place's object side (the collider alive, its object there and active, which object, at a
//   root or not, its transform) moves only with the hierarchy's version: when that moved, the
//   sides are compared with what was read. The list changes only when a collider is made or
//   freed: that reads every place again.
// - A collider's fields and its transform's rotation and scale are compared at each step with
//   what was read; a place whose values are all the same keeps its radius, flags and kind, and
//   only its position is read.
// - A sphere off its object's origin, on a parent or under a wild pose is read in full at each
//   step: its parents' poses carry no stamp either.
struct alignas(16) FewPlaces {
  float x[kFew], y[kFew], z[kFew], radius[kFew];  // a NaN x where no live sphere is
  uint32_t column[kFew];
  uint32_t touched[kFew];   // a step's rows, each of the places before it
  uint32_t same[kFew];      // the other places on the place's object
  const SceneObject* object[kFew];
  Seen seen[kFew];
  const Transform* transform[kFew];
  // The live places read by their position alone, then those whose collider is off; both are
  // compared with what was read at each step.
  Plain plain[kFew];
  size_t plainCount = 0;
  size_t offCount = 0;      // after the plain ones
  uint32_t objectLive = 0;  // the collider alive, on an object active in the hierarchy
  uint32_t roots = 0;       // ... whose object is at a root
  uint32_t live = 0;        // ... and enabled: its sphere is in x to radius
  uint32_t full = 0;        // live and read in full at each step
  uint32_t triggers = 0;    // live and a trigger
  uint64_t version = 0;     // the hierarchy's version the object sides were read at; 0: not read
  // The centres the pairs were last tested at, while no place has been read again since: the
  // rows of that test stand for as long as every live sphere moves by one displacement.
  float baseX[kFew], baseY[kFew], baseZ[kFew];
  // The axes on which every live place held one finite value at that test, as lanes of ones, and
  // each plain place's `base`: made once a step after that test was kept.
  Ints sharedAxes{};
  bool based = false;
  bool basesKept = false;
  bool kept = false;  // the last step kept the rows: this one most likely needs no position
  // Kept, and every live place plain and none off: the next step may be told by LookAtPlain
  // alone, while the hierarchy's version stands. Cleared with `based` and `kept`.
  bool quick = false;
};

// What a step of the few found: its rows are those of the last step, or they are written and hold
// no contact the last step did not, or some new ones.
enum class Found { kKept, kQuiet, kFresh };

// Lists kept between steps: a steady frame of contacts allocates nothing.
struct State {
  std::vector<SphereCollider*> colliders;
  ContactBits touching;  // last step's
  ContactBits now;       // this step's, swapped into `touching`
  std::vector<uint64_t> triggers;  // a bit by place: live and a trigger
  Spheres spheres;
  FewPlaces few;
};

// A step's entries and an entry's handlers, a level for each step nested in a handler. The
// entries are kept as bits, a row per trigger's place as the contact rows hold them, and each
// place that takes part in one is held once, however many entries it has.
struct HandlerScratch {
  std::vector<uint64_t> fresh;                // the step's new contacts by place
  std::vector<uint32_t> rows;                 // the places whose rows hold an entry, in order
  std::vector<Ref<SphereCollider>> held;      // by place: the sides of the entries
  std::vector<uint32_t> heldPlaces;           // the places held, to let go of at the end
  std::vector<uint64_t> named;                // a bit by place named by an entry
  std::vector<std::pair<Ref<Component>, ITriggerEnterHandler*>> handlers;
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

// A rotation and scale whose matrix entries are all finite: no part of the rotation above 2, the
// scale's parts summed no higher than 1e30. A NaN or an infinity anywhere fails the test.
bool Tame(const Quaternion& q, const Vector3& s) {
  static_assert(sizeof q == sizeof(Floats));
  const Floats magnitude = std::bit_cast<Floats>(std::bit_cast<Ints>(Load<Floats>(&q.x)) & Splat(0x7fffffff));
  return LaneBits(magnitude <= Splat(2.0F)) == 0xF && std::fabs(s.x) + std::fabs(s.y) + std::fabs(s.z) <= 1e30F;
}

// With `onOrigin`, set when the sphere's centre is its root object's position and its radius
// the collider's times the object's own scale: its world sphere then follows from the collider's
// fields, the object's local pose and the place's hierarchy alone.
[[gnu::always_inline]] inline WorldSphere WorldOf(const SphereCollider* c, bool* onOrigin = nullptr) {
  WorldSphere w{c->GetSceneObject(), Live(c), false, {}, 0};
  if (onOrigin) *onOrigin = false;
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
  // Each part of the centre a zero of either sign: its bits but the sign's all clear.
  const uint32_t centreBits =
      std::bit_cast<uint32_t>(centre.x) | std::bit_cast<uint32_t>(centre.y) | std::bit_cast<uint32_t>(centre.z);
  if ((centreBits << 1) == 0 && root && Tame(t->LocalRotation(), t->LocalScale())) {
    w.centre = t->LocalPosition();
    s = t->LocalScale();
    if (onOrigin) *onOrigin = true;
  } else {
    w.centre = t->TransformPoint(centre);
    s = t->LossyScale();
  }
  w.radius = c->Radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return w;
}

// Reads every collider's sphere into `spheres` and marks the live triggers, a bit by place.
[[gnu::noinline]] void Gather(const std::vector<SphereCollider*>& colliders, Spheres& spheres, uint64_t* triggers) {
  const size_t count = colliders.size();
  const size_t lanes = spheres.Lanes();
  float* const block = spheres.Block();
  SphereCollider* const* const list = colliders.data();
  for (size_t from = 0; from < count; from += 64) {
    uint64_t triggerWord = 0;
    const size_t to = std::min(count, from + 64);
    for (size_t i = from; i < to; ++i) {
      const WorldSphere w = WorldOf(list[i]);
      triggerWord |= uint64_t{w.trigger} << (i % 64);
      if (w.live) Spheres::Set(block, lanes, i, w);
      else Spheres::SetNone(block, i);
    }
    triggers[from / 64] = triggerWord;
  }
  for (size_t i = count; i < lanes; ++i) Spheres::SetNone(block, i);
}

// Four places b of the spheres, side by side.
struct Lane {
  Floats x, y, z, radius;
  Ints id;
};

// One lane of b against each a of [aFrom, aTo): the test of a pair as it has always been, a - b
// squared and summed against (ra + rb) squared with a at the lower place, on four b at once. Row
// a takes the b that touch it and belong to another object; each b gathers the same a in
// `column`, a bit per a from `aBit` on. With `kWithin`, the a are in the lane: only the b after
// them count.
template <bool kWithin>
[[gnu::always_inline]] inline void TestLane(const float* xs, size_t lanes, const Lane& lane, size_t b, size_t aFrom,
                                            size_t aTo, uint64_t* bits, size_t stride, Words& column, Words& aBit) {
  const float* const ys = xs + lanes;
  const float* const zs = ys + lanes;
  const float* const rs = zs + lanes;
  const float* const ids = rs + lanes;
  static constexpr Ints kPast[kLanes] = {{0, -1, -1, -1}, {0, 0, -1, -1}, {0, 0, 0, -1}, {0, 0, 0, 0}};
  uint64_t* row = bits + aFrom * stride + b / 64;
  const unsigned shift = b % 64;
  for (size_t a = aFrom; a < aTo; ++a, row += stride) {
    const Floats dx = Splat(xs[a]) - lane.x, dy = Splat(ys[a]) - lane.y, dz = Splat(zs[a]) - lane.z;
    const Floats r = Splat(rs[a]) + lane.radius;
    int32_t id;
    std::memcpy(&id, ids + a, sizeof id);
    Ints hit = (dx * dx + dy * dy + dz * dz <= r * r) & (lane.id != Splat(id));
    if constexpr (kWithin) hit &= kPast[a - b];
    *row |= uint64_t{LaneBits(hit)} << shift;
    column |= std::bit_cast<Words>(hit) & aBit;
    aBit += aBit;
  }
}

// Sets the contact bits of every pair of touching live spheres of two objects, a pair tested once
// for both sides, a lane of b at a time against the a before them, 32 a at a time; then only the
// triggers' rows are kept. For lists of more than a few places, whose rows start clear. On its
// own, so that its loops keep what they use in registers.
[[gnu::noinline]] void TestPairsWide(const Spheres& spheres, size_t count, const uint64_t* triggers, uint64_t* bits,
                                     size_t stride) {
  const size_t lanes = (count + kLanes - 1) / kLanes * kLanes;  // the lanes that hold a place
  const float* const xs = spheres.Block();
  const size_t parts = spheres.Lanes();  // places between one part and the next
  for (size_t from = 0; from + 1 < count; from += 32) {
    const size_t end = std::min(from + 32, count - 1);  // past the last a with a b after it
    const unsigned shift = from % 64;
    for (size_t b = from; b < lanes; b += kLanes) {
      const Lane lane{Load<Floats>(xs + b), Load<Floats>(xs + parts + b), Load<Floats>(xs + 2 * parts + b),
                      Load<Floats>(xs + 3 * parts + b), Load<Ints>(xs + 4 * parts + b)};
      const size_t to = std::min(end, b + kLanes - 1);
      const size_t within = std::min(b, to);
      Words column{};
      Words aBit = Words{1, 1, 1, 1};
      TestLane<false>(xs, parts, lane, b, from, within, bits, stride, column, aBit);
      TestLane<true>(xs, parts, lane, b, within, to, bits, stride, column, aBit);
      // Rows past the list's end are there and stay clear: a lane past the end touches nothing.
      uint64_t* const at = bits + b * stride + from / 64;
      for (size_t k = 0; k < kLanes; ++k) at[k * stride] |= uint64_t{column[k]} << shift;
    }
  }
  for (size_t w = 0; w < stride; ++w)
    for (uint64_t plain = ~triggers[w]; plain != 0; plain &= plain - 1) {
      const size_t i = w * 64 + static_cast<size_t>(std::countr_zero(plain));
      if (i >= count) break;
      std::fill_n(bits + i * stride, stride, 0);
    }
}

uint32_t Flags(const SphereCollider& c) { return uint32_t{c.Enabled()} | uint32_t{c.IsTrigger()} << 8; }

// The rotation's last part and the scale's three as four words, bit for bit: read at once where
// the scale follows the rotation, as the transform declares them.
[[gnu::always_inline]] inline Ints ScaleOf(const Transform& t) {
  const auto* rotation = reinterpret_cast<const unsigned char*>(&t.LocalRotation());
  if (reinterpret_cast<const unsigned char*>(&t.LocalScale()) == rotation + sizeof(Quaternion))
    return Load<Ints>(rotation + sizeof(Quaternion) - sizeof(float));
  Ints scale;
  scale[0] = std::bit_cast<int32_t>(t.LocalRotation().w);
  std::memcpy(reinterpret_cast<unsigned char*>(&scale) + sizeof(float), &t.LocalScale(), sizeof(Vector3));
  return scale;
}

// The centre's parts and the radius as four words, bit for bit.
[[gnu::always_inline]] inline Ints ShapeOf(const SphereCollider& c) {
  Ints shape;
  std::memcpy(&shape, &c.Center(), sizeof(Vector3));
  shape[3] = std::bit_cast<int32_t>(c.Radius());
  return shape;
}

void See(Seen& seen, const SphereCollider& c, const Transform& t) {
  const Ints rotation = Load<Ints>(&t.LocalRotation()), scale = ScaleOf(t), shape = ShapeOf(c);
  std::memcpy(seen.rotation, &rotation, sizeof seen.rotation);
  std::memcpy(seen.scale, &scale, sizeof seen.scale);
  std::memcpy(seen.shape, &shape, sizeof seen.shape);
  seen.flags = Flags(c);
}

// Whether the values a place was read from are all as they were, bit for bit, told by one test.
[[gnu::always_inline]] inline bool Unchanged(const Seen& seen, const SphereCollider& c, const Transform& t) {
  static_assert(sizeof(Quaternion) == sizeof seen.rotation);
  const Ints same = (Load<Ints>(&t.LocalRotation()) == Load<Ints>(seen.rotation)) &
                    (ScaleOf(t) == Load<Ints>(seen.scale)) & (ShapeOf(c) == Load<Ints>(seen.shape));
  return ((LaneBits(same) ^ 0xF) | (Flags(c) ^ seen.flags)) == 0;
}

// Place b's sphere, as the step reads it.
void Put(FewPlaces& f, size_t b, const WorldSphere& w) {
  const uint32_t bit = uint32_t{1} << b;
  f.live = (f.live & ~bit) | (uint32_t{w.live} << b);
  f.triggers = (f.triggers & ~bit) | (uint32_t{w.trigger} << b);
  if (!w.live) {
    f.x[b] = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  f.x[b] = w.centre.x;
  f.y[b] = w.centre.y;
  f.z[b] = w.centre.z;
  f.radius[b] = w.radius;
}

// Reads place b again, its object side as it was read: what its sphere is made from, its kind and
// its sphere.
[[gnu::noinline]] void ReadPlace(FewPlaces& f, size_t b, const SphereCollider& c) {
  f.based = false;
  f.quick = false;
  bool onOrigin = false;
  const WorldSphere w = WorldOf(&c, &onOrigin);
  See(f.seen[b], c, *f.transform[b]);
  Put(f, b, w);
  const uint32_t bit = uint32_t{1} << b;
  f.full = w.live && !onOrigin ? f.full | bit : f.full & ~bit;
}

void ListPlain(FewPlaces& f, const std::vector<SphereCollider*>& colliders) {
  size_t k = 0;
  const uint32_t read = f.objectLive & ~f.full;
  for (const uint32_t part : {read & f.live, read & ~f.live}) {
    for (uint32_t bs = part; bs != 0; bs &= bs - 1) {
      const auto b = static_cast<size_t>(std::countr_zero(bs));
      f.plain[k++] = Plain{f.seen[b], colliders[b], f.transform[b], b};
    }
    if (part == (read & f.live)) f.plainCount = k;
  }
  f.offCount = k - f.plainCount;
}

// Reads every place again, its object side first.
bool ObjectLive(const SphereCollider& c) {
  const SceneObject* o = c.GetSceneObject();
  return c.IsAlive() && o && o->ActiveInHierarchy();
}

bool AtRoot(const SceneObject& o) {
  const SceneObject* parent = o.Parent();
  return !parent || !parent->GetTransform();
}

// Whether every place's object side is as it was read: the hierarchy's version moves for every
// object anywhere, most often for none of these.
[[gnu::noinline]] bool SidesUnchanged(const FewPlaces& f, const std::vector<SphereCollider*>& colliders) {
  uint32_t live = 0, roots = 0;
  bool same = true;
  for (size_t b = 0; b < colliders.size(); ++b) {
    const SphereCollider& c = *colliders[b];
    if (!ObjectLive(c)) continue;
    const SceneObject* o = c.GetSceneObject();
    live |= uint32_t{1} << b;
    roots |= uint32_t{AtRoot(*o)} << b;
    same = same && o == f.object[b] && o->GetTransform() == f.transform[b];
  }
  return same && live == f.objectLive && roots == f.roots;
}

[[gnu::noinline]] void ReadPlaces(FewPlaces& f, const std::vector<SphereCollider*>& colliders) {
  const size_t count = colliders.size();
  f.based = false;
  f.quick = false;
  f.objectLive = f.roots = f.live = f.full = f.triggers = 0;
  const SceneObject* const* const objects = f.object;
  for (size_t b = 0; b < count; ++b) {
    const SphereCollider* c = colliders[b];
    const SceneObject* o = c->GetSceneObject();
    f.object[b] = o;
    f.same[b] = 0;
    f.transform[b] = nullptr;
    f.x[b] = std::numeric_limits<float>::quiet_NaN();
    if (!ObjectLive(*c)) continue;
    f.objectLive |= uint32_t{1} << b;
    f.roots |= uint32_t{AtRoot(*o)} << b;
    f.transform[b] = o->GetTransform();
    ReadPlace(f, b, *c);
  }
  for (uint32_t bs = f.objectLive; bs != 0; bs &= bs - 1) {
    const auto b = static_cast<size_t>(std::countr_zero(bs));
    for (uint32_t as = f.objectLive & ((uint32_t{1} << b) - 1); as != 0; as &= as - 1) {
      const auto a = static_cast<size_t>(std::countr_zero(as));
      if (objects[a] != objects[b]) continue;
      f.same[a] |= uint32_t{1} << b;
      f.same[b] |= uint32_t{1} << a;
    }
  }
  // The rest of the first lane holds no sphere: its own pairs are tested at once.
  for (size_t b = count; b < kLanes; ++b) f.x[b] = std::numeric_limits<float>::quiet_NaN();
  ListPlain(f, colliders);
  f.version = HierarchyVersion();
}

// Whether every live place moved by the same amount as the first on one axis since the pairs
// were tested, `now` against `then`: each pair's difference there is then the same float, up to
// a zero's sign, which its square drops. Told cheaply where the first stayed and so did every
// place, or where every place shares the first's value, now as then and both finite; otherwise
// each move must be exact, its rounding error (found as two sums find it) zero, and the first's.
// A NaN or an infinity fails every way but staying put, which leaves each difference as it was.
[[gnu::always_inline]] inline bool MovedAlike(const float* now, const float* then, uint32_t live, size_t first,
                                              size_t count) {
  const float nowFirst = now[first], thenFirst = then[first];
  uint32_t off = 0;
  if (nowFirst == thenFirst) {
    for (size_t at = 0; at < count; at += kLanes)
      off |= live >> at & 0xF & ~LaneBits(Load<Floats>(now + at) == Load<Floats>(then + at));
  } else if (std::isfinite(nowFirst) && std::isfinite(thenFirst)) {
    for (size_t at = 0; at < count; at += kLanes)
      off |= live >> at & 0xF &
             ~LaneBits((Load<Floats>(now + at) == Splat(nowFirst)) & (Load<Floats>(then + at) == Splat(thenFirst)));
  } else {
    return false;
  }
  if (off == 0) [[likely]]
    return true;
  const Floats by = Splat(nowFirst - thenFirst);
  for (size_t at = 0; at < count; at += kLanes) {
    const Floats n = Load<Floats>(now + at), t = Load<Floats>(then + at);
    const Floats moved = n - t;
    const Floats back = moved - n;
    const Floats error = (n - (moved - back)) - (t + back);
    if ((live >> at & 0xF & ~LaneBits((error == Splat(0.0F)) & (moved == by))) != 0) return false;
  }
  return true;
}

// The cheap ways of MovedAlike for the three axes at once, a lane at a time: on an axis with
// `kShared`, every place holds the first's values, else every place stayed as the first did.
template <bool kSharedX, bool kSharedY, bool kSharedZ>
[[gnu::noinline]] bool StayedOrShared(const FewPlaces& f, size_t count, uint32_t live, size_t first) {
  auto alike = [first]<bool kShared>(const float* now, const float* then, size_t at) {
    const Floats n = Load<Floats>(now + at), t = Load<Floats>(then + at);
    if constexpr (kShared) return (n == Splat(now[first])) & (t == Splat(then[first]));
    else return n == t;
  };
  uint32_t off = 0;
  for (size_t at = 0; at < count; at += kLanes)
    off |= live >> at & 0xF &
           ~LaneBits(alike.template operator()<kSharedX>(f.x, f.baseX, at) &
                     alike.template operator()<kSharedY>(f.y, f.baseY, at) &
                     alike.template operator()<kSharedZ>(f.z, f.baseZ, at));
  return off == 0;
}

// Whether every live place moved by one displacement since the pairs were tested, exactly: the
// difference of two centres is then the same number as at the test, so the same float, and every
// pair's answer stands, exact ties too. Most often each axis is told by comparisons alone, all
// three together; else each by MovedAlike. With `onlyExact`, those comparisons are known to fail.
[[gnu::always_inline]] inline bool Translated(const FewPlaces& f, size_t count, bool onlyExact) {
  const uint32_t live = f.live;
  if (live == 0) return true;
  const auto first = static_cast<size_t>(std::countr_zero(live));
  // An axis the first moved on takes the shared way, where its values are finite.
  auto shared = [first](const float* now, const float* then) -> int {
    const float n = now[first], t = then[first];
    if (n == t) return 0;
    return std::isfinite(n) && std::isfinite(t) ? 1 : 2;
  };
  const int x = shared(f.x, f.baseX), y = shared(f.y, f.baseY), z = shared(f.z, f.baseZ);
  if (x < 2 && y < 2 && z < 2 && !onlyExact) [[likely]] {
    using Way = bool (*)(const FewPlaces&, size_t, uint32_t, size_t);
    static constexpr Way kWays[8] = {
        StayedOrShared<false, false, false>, StayedOrShared<true, false, false>, StayedOrShared<false, true, false>,
        StayedOrShared<true, true, false>,   StayedOrShared<false, false, true>, StayedOrShared<true, false, true>,
        StayedOrShared<false, true, true>,   StayedOrShared<true, true, true>};
    if (kWays[x | y << 1 | z << 2](f, count, live, first)) [[likely]]
      return true;
  }
  return MovedAlike(f.x, f.baseX, live, first, count) && MovedAlike(f.y, f.baseY, live, first, count) &&
         MovedAlike(f.z, f.baseZ, live, first, count);
}

// The lanes of v turned by r: lane k takes lane (k + r) % 4.
template <int r, class V>
[[gnu::always_inline]] inline V Turn(V v) {
  return __builtin_shufflevector(v, v, r % 4, (r + 1) % 4, (r + 2) % 4, (r + 3) % 4);
}

// The pairs within the first lane of the few, both sides of each, as a row a place: turned by
// one, each place meets the next (the last the first); by two, each pair is met from both sides
// at once. A difference only changes its sign against the test of a pair, a sum its order.
[[gnu::always_inline]] inline Words FirstLaneRows(const FewPlaces& f) {
  const Floats x = Load<Floats>(f.x), y = Load<Floats>(f.y), z = Load<Floats>(f.z), r = Load<Floats>(f.radius);
  auto touch = [&]<int kTurn>() {
    const Floats dx = Turn<kTurn>(x) - x, dy = Turn<kTurn>(y) - y, dz = Turn<kTurn>(z) - z;
    const Floats radius = Turn<kTurn>(r) + r;
    return std::bit_cast<Words>(dx * dx + dy * dy + dz * dz <= radius * radius);
  };
  constexpr Words kBits = {1, 2, 4, 8};
  const Words one = touch.template operator()<1>(), two = touch.template operator()<2>();
  return (one & Turn<1>(kBits)) | (Turn<3>(one) & Turn<3>(kBits)) | (two & Turn<2>(kBits));
}

// Lane a of the few against sphere b: a - b squared and summed against (ra + rb) squared, four a
// at once. Row b takes the a that touch it; each a gathers the b that touch it in its column word.
[[gnu::always_inline]] inline void TestFewLane(FewPlaces& f, size_t a, Floats bx, Floats by, Floats bz, Floats br,
                                               Words mark, Ints within, uint32_t& touched) {
  const Floats dx = Load<Floats>(f.x + a) - bx, dy = Load<Floats>(f.y + a) - by, dz = Load<Floats>(f.z + a) - bz;
  const Floats r = Load<Floats>(f.radius + a) + br;
  const Ints hit = (dx * dx + dy * dy + dz * dz <= r * r) & within;
  touched |= LaneBits(hit) << a;
  const Words column = Load<Words>(f.column + a) | (std::bit_cast<Words>(hit) & mark);
  std::memcpy(f.column + a, &column, sizeof column);
}

// The 16 bytes from the local position on, its three parts then the rotation's first, bit for
// bit: read at once where the rotation follows the position, as the transform declares them.
[[gnu::always_inline]] inline Ints PositionOf(const Transform& t) {
  const auto* position = reinterpret_cast<const unsigned char*>(&t.LocalPosition());
  if (reinterpret_cast<const unsigned char*>(&t.LocalRotation()) == position + sizeof(Vector3))
    return Load<Ints>(position);
  Ints at{};
  std::memcpy(&at, position, sizeof(Vector3));
  return at;
}

// What looking at the plain places found.
enum class Read { kChanged, kSame, kTogether };

// Whether the plain places' values are all as last read (else kChanged: they are to be read one
// by one), and kTogether where every place also moved together since the last test, as far as
// comparisons alone tell: on an axis where every live place held one finite value then, each
// holds the first's now, a finite one; on any other, each is where it was tested. Each centre
// difference is then the same number as at that test, and a zero's sign is all that can change.
// Nothing is written: a step that keeps the last test's rows needs no position.
[[gnu::always_inline]] inline Read LookAtPlain(const FewPlaces& f) {
  const Plain* const plain = f.plain;
  const size_t n = f.plainCount;
  const Ints shared = f.sharedAxes;
  const Ints firstAt = PositionOf(*plain[0].transform);
  const Ints first = firstAt & shared;
  Ints changed{};
  Ints alike = Splat(-1);
  uint32_t flags = 0;
  for (size_t k = 0; k < n; ++k) {
    const Plain& p = plain[k];
    const Transform& t = *p.transform;
    const SphereCollider& c = *p.collider;
    changed |= (Load<Ints>(&t.LocalRotation()) ^ Load<Ints>(p.seen.rotation)) | (ScaleOf(t) ^ Load<Ints>(p.seen.scale)) |
               (ShapeOf(c) ^ Load<Ints>(p.seen.shape));
    flags |= Flags(c) ^ p.seen.flags;
    alike &= std::bit_cast<Floats>(PositionOf(t)) == std::bit_cast<Floats>(p.base | first);
  }
  const Floats firstMagnitude = std::bit_cast<Floats>(firstAt & Splat(0x7fffffff));
  const Ints finite = (firstMagnitude <= Splat(std::numeric_limits<float>::max())) | ~shared;
  if ((LaneBits(changed != Splat(0)) | flags) != 0) [[unlikely]]
    return Read::kChanged;
  return f.basesKept && (LaneBits(alike & finite) & 7) == 7 ? Read::kTogether : Read::kSame;
}

// LookAtPlain on its own, so that a step that tests the pairs does not carry its registers.
[[gnu::noinline]] bool MovedTogether(const FewPlaces& f) { return LookAtPlain(f) == Read::kTogether; }

// The plain places' positions, their values as last read.
[[gnu::always_inline]] inline void ReadPositions(FewPlaces& f) {
  for (size_t k = 0; k < f.plainCount; ++k) {
    const Plain& p = f.plain[k];
    const Vector3& at = p.transform->LocalPosition();
    f.x[p.place] = at.x;
    f.y[p.place] = at.y;
    f.z[p.place] = at.z;
  }
}

// The plain places read one by one: a place whose values changed is read again. Whether one was.
[[gnu::always_inline]] inline bool ReadPlain(FewPlaces& f) {
  bool moved = false;
  for (size_t k = 0; k < f.plainCount; ++k) {
    const Plain& p = f.plain[k];
    if (!Unchanged(p.seen, *p.collider, *p.transform)) [[unlikely]] {
      ReadPlace(f, p.place, *p.collider);
      moved = true;
      continue;
    }
    const Vector3& at = p.transform->LocalPosition();
    f.x[p.place] = at.x;
    f.y[p.place] = at.y;
    f.z[p.place] = at.z;
  }
  return moved;
}

// Keeps, for the centres last tested, what LookAtPlain compares with: the axes the live places
// all shared, each a finite value, and each plain place's centre with those axes left clear.
void KeepBases(FewPlaces& f) {
  Ints shared = {-1, -1, -1, 0};
  if (f.live != 0) {
    const auto first = static_cast<size_t>(std::countr_zero(f.live));
    const float* const axes[3] = {f.baseX, f.baseY, f.baseZ};
    for (size_t a = 0; a < 3; ++a) {
      const float v = axes[a][first];
      bool one = std::isfinite(v);
      for (uint32_t bs = f.live; bs != 0 && one; bs &= bs - 1) one = axes[a][std::countr_zero(bs)] == v;
      if (!one) shared[a] = 0;
    }
  }
  f.sharedAxes = shared;
  for (size_t k = 0; k < f.plainCount; ++k) {
    Plain& p = f.plain[k];
    const Floats centre = {f.baseX[p.place], f.baseY[p.place], f.baseZ[p.place], 0.0F};
    p.base = std::bit_cast<Ints>(centre) & ~shared;
  }
  f.basesKept = true;
}

// The same for a list of kFew places at most. First every sphere is read: a place whose values
// are as last read takes its new position only. Then each sphere b is tested against the places
// a before it, four at a time. Only a live trigger's row keeps bits: its own and its column's; a
// plain b is tested only once a trigger came before it or is b. The spheres that are not live
// have a NaN x: they touch nothing; a lane that reaches b takes only the places before it, and no
// two places of one object touch. Every row of the list is written, unless every sphere moved
// together since the last test: then no row is, as the last step's stand. Returns the live
// triggers, a bit by place; `found` tells whether a trigger's row holds a bit `was` does not.
[[gnu::noinline]] uint32_t GatherAndTestFew(FewPlaces& f, const std::vector<SphereCollider*>& colliders,
                                            uint64_t* rows, const uint64_t* was, Found& found) {
  const size_t count = colliders.size();
  if (f.version != HierarchyVersion()) [[unlikely]] {
    // A version of 0 stands for a list changed: its places moved.
    if (f.version == 0 || !SidesUnchanged(f, colliders)) ReadPlaces(f, colliders);
    f.version = HierarchyVersion();
  }
  bool moved = false;  // a place was read again: the lists are made again
  // After a step that kept the rows, the plain places are looked at first, and read only if this
  // one cannot keep them too; after a test, they are read at once, as the next test needs them.
  Read read = Read::kChanged;
  if (f.kept && f.plainCount != 0) [[likely]]
    read = LookAtPlain(f);
  if (read == Read::kChanged)
    moved = ReadPlain(f);
  for (size_t k = f.plainCount; k < f.plainCount + f.offCount; ++k) {
    const Plain& p = f.plain[k];
    if (!Unchanged(p.seen, *p.collider, *p.transform)) [[unlikely]] {
      ReadPlace(f, p.place, *p.collider);
      moved = true;
    }
  }
  for (uint32_t bs = f.full; bs != 0; bs &= bs - 1) {
    const auto b = static_cast<size_t>(std::countr_zero(bs));
    Put(f, b, WorldOf(colliders[b]));
  }
  if (moved) [[unlikely]]
    ListPlain(f, colliders);
  // Kinds, radii and the object sides are as at the last test (every change to them reads a place
  // again); only the centres can have moved.
  if (read == Read::kTogether && !moved && f.based && f.full == 0) [[likely]] {
    f.kept = true;
    f.quick = f.offCount == 0 && f.plainCount != 0;
    found = Found::kKept;
    return f.triggers;
  }
  if (read != Read::kChanged) ReadPositions(f);
  // Where the comparisons above had their bases and found a move that was not together, so would
  // Translated's: only its exact moves are left to ask.
  if (f.based && f.full == 0 && Translated(f, count, read == Read::kSame && f.basesKept)) {
    // Volleys that keep once mostly keep on: the next steps are told by comparisons alone.
    if (!f.basesKept) [[unlikely]]
      KeepBases(f);
    f.kept = true;
    f.quick = f.offCount == 0 && f.plainCount != 0;
    found = Found::kKept;
    return f.triggers;
  }
  f.kept = false;
  f.quick = false;
  for (size_t at = 0; at < count; at += kLanes) {
    std::memset(f.column + at, 0, sizeof(Words));
    std::memset(f.touched + at, 0, sizeof(Words));
  }
  static constexpr Ints kBefore[kLanes] = {{0, 0, 0, 0}, {-1, 0, 0, 0}, {-1, -1, 0, 0}, {-1, -1, -1, 0}};
  // The live places from the first trigger on.
  const uint32_t tested = f.live & (0U - (f.triggers & (0U - f.triggers)));
  // The first lane's own pairs at once; its places then have no place before them to test.
  if (count > 1 && (tested & 0xF) != 0) {
    const Words first = FirstLaneRows(f);
    std::memcpy(f.touched, &first, sizeof first);
  }
  // Each place's bit in every lane, read rather than made at each place.
  static constexpr auto kMarks = [] {
    std::array<Words, kFew> marks{};
    for (size_t b = 0; b < kFew; ++b) marks[b] = Words{1, 1, 1, 1} << static_cast<uint32_t>(b);
    return marks;
  }();
  for (uint32_t bs = tested & ~uint32_t{0xF}; bs != 0; bs &= bs - 1) {
    const auto b = static_cast<size_t>(std::countr_zero(bs));
    const Floats bx = Splat(f.x[b]), by = Splat(f.y[b]), bz = Splat(f.z[b]), br = Splat(f.radius[b]);
    const Words mark = kMarks[b];
    uint32_t touched = 0;
    size_t a = 0;
    for (; a + kLanes <= b; a += kLanes) TestFewLane(f, a, bx, by, bz, br, mark, Splat(-1), touched);
    if (a < b) TestFewLane(f, a, bx, by, bz, br, mark, kBefore[b - a], touched);
    f.touched[b] = touched;
  }
  // Four rows at a time: a trigger's row is its own and its column's, less its object's places.
  const Words laneBits = {1, 2, 4, 8};
  const Words triggers = Words{f.triggers, f.triggers, f.triggers, f.triggers};
  Words any{};
  for (size_t at = 0; at < count; at += kLanes) {
    const Words isTrigger = std::bit_cast<Words>((triggers & (laneBits << static_cast<uint32_t>(at))) != 0);
    const Words row = (Load<Words>(f.touched + at) | Load<Words>(f.column + at)) & isTrigger & ~Load<Words>(f.same + at);
    for (size_t k = 0; k < kLanes; ++k) rows[at + k] = row[k];
    const Words before = {static_cast<uint32_t>(was[at]), static_cast<uint32_t>(was[at + 1]),
                          static_cast<uint32_t>(was[at + 2]), static_cast<uint32_t>(was[at + 3])};
    any |= row & ~before;
  }
  found = (any[0] | any[1] | any[2] | any[3]) != 0 ? Found::kFresh : Found::kQuiet;
  for (size_t at = 0; at < count; at += kLanes) {
    std::memcpy(f.baseX + at, f.x + at, sizeof(Floats));
    std::memcpy(f.baseY + at, f.y + at, sizeof(Floats));
    std::memcpy(f.baseZ + at, f.z + at, sizeof(Floats));
  }
  f.based = true;
  f.basesKept = false;
  return f.triggers;
}

// This step's new contacts as rows of bits, and a hold on each place they name; false when there
// is none. Only a live trigger's row holds bits.
bool CollectEntries(const std::vector<SphereCollider*>& colliders, const uint64_t* now, const uint64_t* was,
                    size_t stride, HandlerScratch& scratch) {
  const size_t count = colliders.size();
  const size_t words = count * stride;
  scratch.fresh.resize(words);
  uint64_t* const fresh = scratch.fresh.data();
  uint64_t any = 0;
  for (size_t k = 0; k < words; ++k) any |= fresh[k] = now[k] & ~was[k];
  if (any == 0) return false;
  scratch.rows.clear();
  scratch.heldPlaces.clear();
  if (scratch.held.size() < count) scratch.held.resize(count);
  // Every place named by an entry, a bit by place: the others of every row, and the rows' own.
  scratch.named.assign(stride, 0);
  uint64_t* const marks = scratch.named.data();
  for (size_t i = 0; i < count; ++i) {
    uint64_t row = 0;
    for (size_t w = 0; w < stride; ++w) {
      marks[w] |= fresh[i * stride + w];
      row |= fresh[i * stride + w];
    }
    if (row == 0) continue;
    marks[i / 64] |= uint64_t{1} << (i % 64);
    scratch.rows.push_back(static_cast<uint32_t>(i));
  }
  SphereCollider* const* const list = colliders.data();
  for (size_t w = 0; w < stride; ++w)
    for (uint64_t bs = marks[w]; bs != 0; bs &= bs - 1) {
      const size_t place = w * 64 + static_cast<size_t>(std::countr_zero(bs));
      scratch.held[place] = list[place];
      scratch.heldPlaces.push_back(static_cast<uint32_t>(place));
    }
  return true;
}

// The trigger whose handlers were last collected, at which hierarchy count and object id.
struct Collected {
  const SphereCollider* trigger = nullptr;
  uint64_t at = 0;
  int32_t id = 0;
};

// Tells one trigger's entries, a bit of `fresh` for each other, on its own so that the loop keeps
// what it uses in registers.
[[gnu::noinline]] void TellRow(const Ref<SphereCollider>& trigger, const uint64_t* fresh, size_t stride,
                               const Ref<SphereCollider>* held, Collected& collected,
                               std::vector<std::pair<Ref<Component>, ITriggerEnterHandler*>>& handlers) {
  for (size_t w = 0; w < stride; ++w)
    for (uint64_t bs = fresh[w]; bs != 0; bs &= bs - 1) {
      const Ref<SphereCollider>& other = held[w * 64 + static_cast<size_t>(std::countr_zero(bs))];
      SphereCollider* const triggerNow = trigger.Get();
      SphereCollider* const told = other.Get();
      if (!triggerNow || !told) continue;
      const SceneObject* object = triggerNow->GetSceneObject();
      if (triggerNow != collected.trigger || HierarchyVersion() != collected.at ||
          object->GetInstanceID() != collected.id) {
        collected = {triggerNow, HierarchyVersion(), object->GetInstanceID()};
        handlers.clear();
        for (Component* c : object->Components())
          if (c->IsAlive())
            if (ITriggerEnterHandler* h = detail::ComponentAs<ITriggerEnterHandler>(c)) handlers.emplace_back(c, h);
      }
      // Both sides were there as the entry began; only a call can take either away. The list
      // is this level's: a step from a handler fills the next one, so it stays as it is here.
      for (const auto& [component, handler] : handlers) {
        if (!component) continue;
        handler->OnTriggerEnter(*told);
        if (!trigger || !other) break;
      }
    }
}

// Tells the entries of the step just tested, out of line: most steps have none.
[[gnu::noinline]] void TellEntries(State& s) {
  const size_t stride = s.now.Stride();
  uint64_t* const bits = s.now.Row(0);
  // The lists read here do not change while entries are collected. A handler that steps the
  // contacts itself takes the next level, and leaves this step's entries as they are.
  detail::NestedScratch<HandlerScratch> lease;
  HandlerScratch& scratch = *lease;
  const bool any = CollectEntries(s.colliders, bits, s.touching.Row(0), stride, scratch);
  s.touching.Swap(s.now);
  if (!any) return;
  // Handlers may destroy either side or any component; each call checks both sides and its
  // own component are still there. The handlers are collected first, into a list kept from step
  // to step.
  // A trigger's entries come one after another: its handlers are collected again only when the
  // trigger changes, a component came or went (the hierarchy's count moved), or the object was
  // reissued (its id changed).
  auto& handlers = scratch.handlers;
  Collected collected;
  const Ref<SphereCollider>* const held = scratch.held.data();
  for (const uint32_t row : scratch.rows)
    TellRow(held[row], scratch.fresh.data() + size_t{row} * stride, stride, held, collected, handlers);
  handlers.clear();
  for (const uint32_t place : scratch.heldPlaces) scratch.held[place].Reset();
}

// The step that reads the spheres, and most often tests them.
[[gnu::noinline]] void StepTested(State& s) {
  const size_t count = s.colliders.size();
  // No collider, no contact: a scene without any pays nothing per frame.
  if (count == 0) return;
  // Few colliders take part in a battle at once: every pair of live spheres is tested. The usual
  // few, a word a row as the lists already have it, take the short way; its rows are all written.
  if (count <= kFew && s.now.Stride() == 1 && s.triggers.size() == 1) [[likely]] {
    s.now.ClearRowsFrom(count);
    Found found = Found::kQuiet;
    s.triggers[0] = GatherAndTestFew(s.few, s.colliders, s.now.Row(0), s.touching.Row(0), found);
    // Most steps change no contact: the last step's rows stand, or nothing is new to tell.
    if (found == Found::kKept) return;
    s.now.Written(count);
    if (found == Found::kQuiet) return s.touching.Swap(s.now);
    return TellEntries(s);
  }
  // Filled in place: the lists keep their room from step to step.
  if (count <= kFew && s.touching.Stride() > 1) {
    s.touching.Narrow();
    s.now.Narrow();
  }
  s.touching.Reserve(count);
  s.now.Reserve(count);
  const size_t stride = s.now.Stride();
  // The words past the list's end stay clear.
  if (s.triggers.size() != stride) {
    s.triggers.assign(stride, 0);
  }
  // Wider rows start clear.
  uint64_t* const bits = s.now.Row(0);
  if (stride == 1 && count <= kFew) {
    s.now.ClearRowsFrom(count);
    Found found = Found::kQuiet;
    s.triggers[0] = GatherAndTestFew(s.few, s.colliders, bits, s.touching.Row(0), found);
    if (found == Found::kKept) return;
    s.now.Written(count);
    if (found == Found::kQuiet) return s.touching.Swap(s.now);
  } else {
    // Whole lanes and one more: the places past the end touch nothing.
    s.spheres.Room((count + kLanes - 1) / kLanes * kLanes + kLanes);
    for (size_t w = (count + 63) / 64; w < stride; ++w) s.triggers[w] = 0;
    Gather(s.colliders, s.spheres, s.triggers.data());
    s.now.ClearRowsFrom(0);
    TestPairsWide(s.spheres, count, s.triggers.data(), bits, stride);
  }
  s.now.Written(count);
  TellEntries(s);
}

}  // namespace

// A change of the list moves every place after it: the few are all read again.
void TriggerContacts::Register(SphereCollider* collider) {
  State& s = S();
  s.colliders.push_back(collider);
  detail::stepPending.colliders = true;
  s.few.version = 0;
  s.few.quick = false;
}

void TriggerContacts::Unregister(SphereCollider* collider) {
  State& s = S();
  for (size_t k = s.colliders.size(); k-- > 0;)
    if (s.colliders[k] == collider) {
      s.few.version = 0;
      s.few.quick = false;
      s.touching.Remove(k, s.colliders.size());
      s.colliders.erase(s.colliders.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Counted when asked rather than at each step: the bits past the list's end are clear.
size_t TriggerContacts::ContactCount() { return S().touching.Count(); }

void TriggerContacts::Step() {
  State& s = S();
  // A step after one that kept the rows most often keeps them too, told by comparisons alone,
  // while every place is plain and live, and no object side can have changed: the list neither
  // (a change of it clears the version), so the few's lists are still the ones in use.
  const FewPlaces& f = s.few;
  if (f.quick && f.version == HierarchyVersion() && MovedTogether(f)) [[likely]]
    return;
  StepTested(s);
}

}  // namespace engine
