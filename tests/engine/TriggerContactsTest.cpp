// Trigger spheres tell their object's handlers when another sphere starts to touch them, once per
// contact, in the fixed steps only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Reissue.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TriggerContacts.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class EnterLog : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.EnterLog";
  std::vector<std::string> entered;
  std::vector<Vector3> at;
  bool fixed = true;
  void OnTriggerEnter(Collider& other) override {
    entered.push_back(other.GetSceneObject()->Name());
    at.push_back(other.GetTransform()->Position());
    fixed = fixed && Time::InFixedTimeStep();
  }
  static void DescribeFields(auto&) {}
};

// Destroys another handler of its object when told: the one destroyed must not be told.
class Destroyer : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.Destroyer";
  Component* victim = nullptr;
  void OnTriggerEnter(Collider&) override {
    if (victim) DestroyImmediate(victim);
    victim = nullptr;
  }
  static void DescribeFields(auto&) {}
};

// Tells one list shared by every trigger's object, so the order across triggers shows.
std::vector<std::pair<std::string, const Collider*>> toldAll;
class SharedLog : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.SharedLog";
  void OnTriggerEnter(Collider& other) override { toldAll.emplace_back(GetSceneObject()->Name(), &other); }
  static void DescribeFields(auto&) {}
};

// Tells a list outside itself, which outlives it.
std::vector<std::string> toldDoomed;
class Tattler : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.Tattler";
  void OnTriggerEnter(Collider& other) override { toldDoomed.push_back(other.GetSceneObject()->Name()); }
  static void DescribeFields(auto&) {}
};

// When told first, destroys one object and makes a trigger sphere beside another, then tells
// the shared list as SharedLog does.
class Wrecker : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.Wrecker";
  SceneObject* victim = nullptr;
  Vector3 makeAt;
  SceneObject* made = nullptr;
  void OnTriggerEnter(Collider& other) override {
    toldAll.emplace_back(GetSceneObject()->Name(), &other);
    if (!victim) return;
    DestroyImmediate(victim);
    victim = nullptr;
    made = SceneObject::Create("made");
    made->GetTransform()->SetPosition(makeAt);
    made->AddComponent<SphereCollider>()->SetIsTrigger(true);
    made->AddComponent<SharedLog>();
  }
  static void DescribeFields(auto&) {}
};

// Tells the shared list as SharedLog does, and at its first call destroys a victim: its whole
// object, or its sphere alone.
class Killer : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.Killer";
  Object* victim = nullptr;
  void OnTriggerEnter(Collider& other) override {
    toldAll.emplace_back(GetSceneObject()->Name(), &other);
    if (victim) DestroyImmediate(victim);
    victim = nullptr;
  }
  static void DescribeFields(auto&) {}
};

// Brings spheres into contact and steps the contacts again from inside its first call, as a
// handler may.
class Restepper : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.Restepper";
  std::vector<SceneObject*> bring;
  bool stepped = false;
  void OnTriggerEnter(Collider& other) override {
    toldAll.emplace_back(GetSceneObject()->Name(), &other);
    if (stepped) return;
    stepped = true;
    for (SceneObject* o : bring) o->GetTransform()->SetPosition({0, 0, -0.5f});
    TriggerContacts::Step();
  }
  static void DescribeFields(auto&) {}
};

// Adds a log to its object when told first, and destroys the given handler.
class Adder : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.Adder";
  EnterLog* added = nullptr;
  Component* victim = nullptr;
  void OnTriggerEnter(Collider&) override {
    if (added) return;
    added = GetSceneObject()->AddComponent<EnterLog>();
    if (victim) DestroyImmediate(victim);
  }
  static void DescribeFields(auto&) {}
};

// Tells the shared list as SharedLog does, and knocks its object aside by `knock` at each call.
class Knocker : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.Knocker";
  Vector3 knock;
  void OnTriggerEnter(Collider& other) override {
    toldAll.emplace_back(GetSceneObject()->Name(), &other);
    GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + knock);
  }
  static void DescribeFields(auto&) {}
};

}  // namespace
ENGINE_REGISTER_TYPE(Knocker);
ENGINE_REGISTER_TYPE(Adder);
ENGINE_REGISTER_TYPE(Killer);
ENGINE_REGISTER_TYPE(Restepper);
ENGINE_REGISTER_TYPE(Wrecker);
ENGINE_REGISTER_TYPE(EnterLog);
ENGINE_REGISTER_TYPE(Destroyer);
ENGINE_REGISTER_TYPE(Tattler);
ENGINE_REGISTER_TYPE(SharedLog);
namespace {

// The all-pairs reference: which (trigger, other) pairs of `list` touch now, and the entries a
// step must tell over `touching`, the pairs that touched at the last step, in the finder's order.
struct ReferenceStep {
  std::set<std::pair<const Collider*, const Collider*>> touching;
  std::vector<std::pair<std::string, const Collider*>> entries;
};
ReferenceStep ReferenceContacts(const std::vector<SphereCollider*>& list,
                                const std::set<std::pair<const Collider*, const Collider*>>& touching) {
  struct WorldSphere {
    Vector3 centre;
    float radius;
  };
  auto live = [](const SphereCollider* c) { return c->Enabled() && c->GetSceneObject()->ActiveInHierarchy(); };
  auto world = [](const SphereCollider* c) {
    const Transform* t = c->GetTransform();
    const Vector3 s = t->LossyScale();
    return WorldSphere{t->TransformPoint(c->Center()),
                       c->Radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)})};
  };
  auto touch = [](const WorldSphere& a, const WorldSphere& b) {
    const float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y, dz = a.centre.z - b.centre.z;
    const float r = a.radius + b.radius;
    return dx * dx + dy * dy + dz * dz <= r * r;
  };
  ReferenceStep step;
  std::vector<WorldSphere> worlds;
  for (const SphereCollider* c : list) worlds.push_back(world(c));
  for (size_t t = 0; t < list.size(); ++t) {
    if (!live(list[t]) || !list[t]->IsTrigger()) continue;
    for (size_t o = 0; o < list.size(); ++o) {
      if (!live(list[o]) || list[o]->GetSceneObject() == list[t]->GetSceneObject()) continue;
      if (!touch(worlds[std::min(t, o)], worlds[std::max(t, o)])) continue;
      step.touching.insert({list[t], list[o]});
      if (!touching.contains({list[t], list[o]})) step.entries.emplace_back(list[t]->GetSceneObject()->Name(), list[o]);
    }
  }
  return step;
}

class TriggerContactsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Time::SetFixedDeltaTime(1.0f / 30.0f);
  }
  static SceneObject* Sphere(const char* name, Vector3 at, bool trigger) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(at);
    o->AddComponent<SphereCollider>()->SetIsTrigger(trigger);
    return o;
  }
};

TEST_F(TriggerContactsTest, AnEntryIsToldOncePerContactWithTheOtherSideAndItsPosition) {
  SceneObject* bullet = Sphere("bullet", {0, 0, 0}, true);
  auto* log = bullet->AddComponent<EnterLog>();
  SceneObject* target = Sphere("target", {0, 0, 3}, false);
  Step(4);
  EXPECT_TRUE(log->entered.empty());
  target->GetTransform()->SetPosition({0, 0, 0.9f});
  Step(6);
  EXPECT_EQ(log->entered, (std::vector<std::string>{"target"}));
  EXPECT_EQ(log->at[0], (Vector3{0, 0, 0.9f}));
  EXPECT_TRUE(log->fixed);

  target->GetTransform()->SetPosition({0, 0, 5});
  Step(4);
  target->GetTransform()->SetPosition({0.5f, 0, 0});
  Step(4);
  EXPECT_EQ(log->entered.size(), 2u) << "leaving and coming back is a second contact";
}

// Spheres made after fixed steps with none touch as any do, and again once those went.
TEST_F(TriggerContactsTest, SpheresMadeAfterStepsWithoutAnyAreTold) {
  for (int round = 0; round < 2; ++round) {
    Step(4);
    SceneObject* bullet = Sphere("bullet", {0, 0, 0}, true);
    auto* log = bullet->AddComponent<EnterLog>();
    SceneObject* target = Sphere("target", {0, 0, 0.5f}, false);
    Step(2);
    EXPECT_EQ(log->entered, (std::vector<std::string>{"target"})) << "round " << round;
    Destroy(bullet);
    Destroy(target);
  }
}

TEST_F(TriggerContactsTest, ScaleWidensTheSphereAndOffOrInactiveSpheresDoNotTouch) {
  SceneObject* bullet = Sphere("bullet", {0, 0, 0}, true);
  auto* log = bullet->AddComponent<EnterLog>();
  SceneObject* far = Sphere("far", {0, 0, 2.5f}, false);
  SceneObject* off = Sphere("off", {0, 0, 0.2f}, false);
  off->GetComponent<SphereCollider>()->SetEnabled(false);
  SceneObject* asleep = Sphere("asleep", {0, 0, 0.2f}, false);
  asleep->SetActive(false);
  Step(4);
  EXPECT_TRUE(log->entered.empty());
  far->GetTransform()->SetLocalScale({4, 1, 1});  // radius 2 now
  Step(4);
  EXPECT_EQ(log->entered, (std::vector<std::string>{"far"}));
}

TEST_F(TriggerContactsTest, OnlyTheTriggersObjectIsToldAndADestroyedSphereLeavesNoContact) {
  SceneObject* plain = Sphere("plain", {0, 0, 0}, false);
  auto* plainLog = plain->AddComponent<EnterLog>();
  SceneObject* bullet = Sphere("bullet", {0, 0, 0.5f}, true);
  Step(4);
  EXPECT_TRUE(plainLog->entered.empty());
  EXPECT_EQ(TriggerContacts::ContactCount(), 1u);
  DestroyImmediate(bullet);
  Step(2);
  EXPECT_EQ(TriggerContacts::ContactCount(), 0u);
}

TEST_F(TriggerContactsTest, AHandlerDestroyedByAnEarlierOneIsNotTold) {
  SceneObject* bullet = Sphere("bullet", {0, 0, 0}, true);
  auto* destroyer = bullet->AddComponent<Destroyer>();
  toldDoomed.clear();
  auto* doomed = bullet->AddComponent<Tattler>();
  auto* kept = bullet->AddComponent<EnterLog>();
  destroyer->victim = doomed;
  Sphere("target", {0, 0, 0.5f}, false);
  Step(4);
  EXPECT_EQ(kept->entered, (std::vector<std::string>{"target"}));
  EXPECT_TRUE(toldDoomed.empty());
}

// A handler added while a trigger's entries are told hears the trigger's later entries of the same
// step; one destroyed hears no more of them.
TEST_F(TriggerContactsTest, AHandlerAddedOrDestroyedBetweenATriggersEntriesIsSeenAtItsNextEntry) {
  SceneObject* bullet = Sphere("bullet", {0, 0, 0}, true);
  auto* adder = bullet->AddComponent<Adder>();
  auto* first = bullet->AddComponent<EnterLog>();
  auto* doomed = bullet->AddComponent<Tattler>();
  adder->victim = doomed;
  toldDoomed.clear();
  Sphere("a", {0.5f, 0, 0}, false);
  Sphere("b", {-0.5f, 0, 0}, false);
  Sphere("c", {0, 0.5f, 0}, false);
  Step(4);
  ASSERT_NE(adder->added, nullptr);
  EXPECT_EQ(first->entered, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(adder->added->entered, (std::vector<std::string>{"b", "c"})) << "added while the first entry was told";
  EXPECT_TRUE(toldDoomed.empty());
}

// Spheres joining or leaving the list around a standing contact must not make it new again.
TEST_F(TriggerContactsTest, AStandingContactStaysOneWhileOtherSpheresComeAndGo) {
  SceneObject* early = Sphere("early", {50, 0, 0}, false);
  SceneObject* bullet = Sphere("bullet", {0, 0, 0}, true);
  auto* log = bullet->AddComponent<EnterLog>();
  SceneObject* target = Sphere("target", {0, 0, 0.5f}, false);
  Step(4);
  ASSERT_EQ(log->entered, (std::vector<std::string>{"target"}));

  DestroyImmediate(early);  // every later sphere moves up the list
  Step(4);
  Sphere("late", {-50, 0, 0}, false);
  Step(4);
  EXPECT_EQ(log->entered.size(), 1u);
  EXPECT_EQ(TriggerContacts::ContactCount(), 1u);

  SceneObject* newcomer = Sphere("newcomer", {0, 0.5f, 0}, false);
  Step(4);
  EXPECT_EQ(log->entered, (std::vector<std::string>{"target", "newcomer"}));
  target->GetTransform()->SetPosition({0, 0, 9});
  newcomer->GetTransform()->SetPosition({0, 9, 0});
  Step(4);
  target->GetTransform()->SetPosition({0, 0, 0.5f});
  Step(4);
  EXPECT_EQ(log->entered, (std::vector<std::string>{"target", "newcomer", "target"}));
}

// A crowd of spheres all on one point, so every pair touches, the triggers at chosen places: each
// trigger is told of every other sphere, in the order of places, once; the list then shrinks and
// grows past and back under a word of places, and no contact of a sphere gone stays counted.
TEST_F(TriggerContactsTest, ACrowdOnOnePointTouchesPairByPairAsTheListGrowsAndShrinks) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  struct Case {
    int count;
    int triggerEvery;  // a trigger at each place that is a multiple of it
    int offset;        // ... counted from this place
  };
  const Case cases[] = {{1, 1, 0},   {2, 1, 1},   {5, 2, 0},   {8, 3, 2},   {32, 5, 1},   {32, 1, 31},
                        {33, 1, 32}, {63, 4, 3},  {64, 1, 63}, {64, 7, 0},  {65, 8, 1},   {70, 64, 63},
                        {10, 2, 1},  {3, 1, 2}};
  std::vector<SceneObject*> crowd;
  for (const Case& c : cases) {
    for (SceneObject* o : crowd) DestroyImmediate(o);
    Step();  // frees them: the list is the new crowd only
    crowd.clear();
    std::vector<bool> trigger;
    for (int i = 0; i < c.count; ++i) {
      const bool t = i >= c.offset && (i - c.offset) % c.triggerEvery == 0;
      trigger.push_back(t);
      SceneObject* o = Sphere(("c" + std::to_string(i)).c_str(), {0, 0, 0}, t);
      if (t) o->AddComponent<SharedLog>();
      crowd.push_back(o);
    }
    std::vector<std::pair<std::string, const Collider*>> expected;
    size_t contacts = 0;
    for (int t = 0; t < c.count; ++t) {
      if (!trigger[static_cast<size_t>(t)]) continue;
      for (int o = 0; o < c.count; ++o)
        if (o != t) expected.emplace_back(crowd[static_cast<size_t>(t)]->Name(),
                                          crowd[static_cast<size_t>(o)]->GetComponent<SphereCollider>());
      contacts += static_cast<size_t>(c.count - 1);
    }
    toldAll.clear();
    TriggerContacts::Step();
    ASSERT_EQ(toldAll, expected) << c.count << " spheres";
    ASSERT_EQ(TriggerContacts::ContactCount(), contacts) << c.count << " spheres";
    toldAll.clear();
    TriggerContacts::Step();
    EXPECT_TRUE(toldAll.empty()) << c.count << " spheres: a standing contact is told once";
    ASSERT_EQ(TriggerContacts::ContactCount(), contacts) << c.count << " spheres";
  }
}

// Against a model of the rules, over many steps of spheres on a grid (so touching or not is
// exact) that move, switch off and on, leave and join, first fewer of them than one word of bits
// holds and then more, some objects with two spheres: every entry is told once, in the order of
// the trigger's place in the list of spheres, then the other's, and the count of contacts matches.
TEST_F(TriggerContactsTest, EntriesFollowTheModelInOrderWhileSpheresComeGoAndMove) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  for (const int start : {20, 70}) {
    std::mt19937 random(7);
    auto roll = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    auto place = [&] {
      return Vector3{static_cast<float>(roll(5)), static_cast<float>(roll(5)), static_cast<float>(roll(3))};
    };
    struct Sphere {
      int id;
      SceneObject* object;
      SphereCollider* collider;
    };
    std::vector<Sphere> spheres;  // in the order they were made: their places in the list
    int made = 0;
    // Some spheres ride on a carrier, some sit off their object's origin.
    SceneObject* carrier = SceneObject::Create("carrier");
    carrier->GetTransform()->SetPosition({1, 0, 0});
    auto make = [&] {
      SceneObject* o = SceneObject::Create("s" + std::to_string(made));
      if (roll(4) == 0) o->GetTransform()->SetParent(carrier->GetTransform(), false);
      o->GetTransform()->SetPosition(place());
      const bool trigger = roll(2) == 0;
      if (trigger) o->AddComponent<SharedLog>();
      const int colliders = roll(6) == 0 ? 2 : 1;
      for (int c = 0; c < colliders; ++c) {
        auto* collider = o->AddComponent<SphereCollider>();
        collider->SetIsTrigger(trigger && c == 0);
        if (roll(4) == 0) collider->SetCenter({0, 0, 1});
        spheres.push_back({made++, o, collider});
      }
    };
    for (int i = 0; i < start; ++i) make();
    std::set<std::pair<int, int>> touching;  // trigger id, other id
    size_t most = 0;
    for (int round = 0; round < 60; ++round) {
      for (int i = 0; i < 12 && !spheres.empty(); ++i) {
        const Sphere& s = spheres[static_cast<size_t>(roll(static_cast<int>(spheres.size())))];
        switch (roll(8)) {
          case 0: s.collider->SetEnabled(!s.collider->Enabled()); break;
          case 1: s.object->SetActive(!s.object->ActiveSelf()); break;
          case 2: {
            SceneObject* gone = s.object;
            DestroyImmediate(gone);
            std::erase_if(spheres, [gone](const Sphere& x) { return x.object == gone; });
            break;
          }
          case 3: make(); break;
          default: s.object->GetTransform()->SetPosition(place());
        }
      }
      Step();  // frees what was destroyed: the later spheres move up the list
      most = std::max(most, spheres.size());
      std::vector<std::pair<std::string, const Collider*>> expected;
      std::set<std::pair<int, int>> now;
      auto live = [](const Sphere& s) { return s.collider->Enabled() && s.object->ActiveInHierarchy(); };
      for (const Sphere& t : spheres) {
        if (!live(t) || !t.collider->IsTrigger()) continue;
        const Vector3 a = t.object->GetTransform()->Position() + t.collider->Center();
        for (const Sphere& o : spheres) {
          if (!live(o) || o.object == t.object) continue;
          const Vector3 b = o.object->GetTransform()->Position() + o.collider->Center();
          const Vector3 d = a - b;
          if (d.x * d.x + d.y * d.y + d.z * d.z > 1) continue;
          now.insert({t.id, o.id});
          if (!touching.contains({t.id, o.id})) expected.emplace_back(t.object->Name(), o.collider);
        }
      }
      touching = std::move(now);
      toldAll.clear();
      TriggerContacts::Step();
      ASSERT_EQ(toldAll, expected) << "round " << round;
      ASSERT_EQ(TriggerContacts::ContactCount(), touching.size()) << "round " << round;
    }
    if (start < 64) EXPECT_LE(most, 64u) << "the fewer stay within one word";
    else EXPECT_GT(most, 64u);
    std::set<SceneObject*> objects;
    for (const Sphere& s : spheres) objects.insert(s.object);
    for (SceneObject* o : objects) DestroyImmediate(o);
    DestroyImmediate(carrier);
    Step();
    TriggerContacts::Step();
    ASSERT_EQ(TriggerContacts::ContactCount(), 0u);
  }
}

// Against every pair tested in turn, as a plain loop would: spheres at any place, size and scale,
// some on a turned and scaled carrier, some off their object's origin, some with a NaN or an
// infinite place, many just touching; they move, switch off and on, leave and join, from fewer
// than 32 to past 64 of them. Entries come in the order of the trigger's place, then the other's.
TEST_F(TriggerContactsTest, EntriesMatchEveryPairTestedInTurnOnARandomCourse) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  std::mt19937 random(11);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  SceneObject* carrier = SceneObject::Create("carrier");
  carrier->GetTransform()->SetPosition({0.5f, -1, 2});
  carrier->GetTransform()->SetRotation(Quaternion::Euler(0, 30, 10));
  carrier->GetTransform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  std::vector<SphereCollider*> list;  // in the order they were made: their places
  int made = 0;
  // Half the spheres on a coarse grid with radii that sum exactly, so that many pairs touch at
  // exactly their distance; the rest anywhere.
  auto place = [&]() -> Vector3 {
    switch (roll(16)) {
      case 0: return {std::numeric_limits<float>::quiet_NaN(), 0, 0};
      case 1: return {std::numeric_limits<float>::infinity(), 0, 0};
      default: break;
    }
    if (roll(2) == 0) return {static_cast<float>(roll(6)), static_cast<float>(roll(3)), 0};
    return {uniform(-3, 3), uniform(-2, 2), uniform(-2, 2)};
  };
  auto make = [&] {
    SceneObject* o = SceneObject::Create("s" + std::to_string(made++));
    if (roll(5) == 0) o->GetTransform()->SetParent(carrier->GetTransform(), false);
    o->GetTransform()->SetLocalPosition(place());
    if (roll(4) == 0) o->GetTransform()->SetLocalScale({uniform(0.5f, 2), 1, uniform(0.5f, 2)});
    if (roll(4) == 0) o->GetTransform()->SetLocalRotation(Quaternion::Euler(0, uniform(0, 360), 0));
    const bool trigger = roll(3) != 0;
    if (trigger) o->AddComponent<SharedLog>();
    const int colliders = roll(6) == 0 ? 2 : 1;
    for (int c = 0; c < colliders; ++c) {
      auto* collider = o->AddComponent<SphereCollider>();
      collider->SetIsTrigger(trigger && c == 0);
      collider->SetRadius(roll(2) == 0 ? 0.5f : uniform(0.1f, 1.5f));
      if (roll(4) == 0) collider->SetCenter({0, uniform(-1, 1), 0});
      list.push_back(collider);
    }
  };
  for (int i = 0; i < 12; ++i) make();
  std::set<std::pair<const Collider*, const Collider*>> touching;  // trigger, other
  size_t most = 0;
  size_t told = 0;
  for (int round = 0; round < 150; ++round) {
    if (round >= 60) make();  // then growing past a word of bits
    for (int i = 0; i < 4 && !list.empty(); ++i) {
      SphereCollider* c = list[static_cast<size_t>(roll(static_cast<int>(list.size())))];
      SceneObject* o = c->GetSceneObject();
      switch (roll(10)) {
        case 0: c->SetEnabled(!c->Enabled()); break;
        case 1: o->SetActive(!o->ActiveSelf()); break;
        case 2: {
          std::erase_if(list, [o](const SphereCollider* x) { return x->GetSceneObject() == o; });
          DestroyImmediate(o);
          break;
        }
        case 3: make(); break;
        default: o->GetTransform()->SetLocalPosition(place());
      }
    }
    Step();
    most = std::max(most, list.size());
    ReferenceStep reference = ReferenceContacts(list, touching);
    const std::vector<std::pair<std::string, const Collider*>>& expected = reference.entries;
    touching = std::move(reference.touching);
    toldAll.clear();
    TriggerContacts::Step();
    ASSERT_EQ(toldAll, expected) << "round " << round;
    ASSERT_EQ(TriggerContacts::ContactCount(), touching.size()) << "round " << round;
    told += expected.size();
  }
  EXPECT_LT(most, 200u);
  EXPECT_GT(most, 64u) << "past one word of bits";
  EXPECT_GT(told, 100u) << "enough contacts to tell an order by";
}

// Handlers that destroy a sphere or make one while the step tells its entries: an entry whose
// side is gone is not told, the step's other entries are, and the new sphere takes part from the
// next step on, with nothing of the gone one left counted.
TEST_F(TriggerContactsTest, ASphereDestroyedOrMadeByAHandlerTakesEffectWithinTheStep) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  toldAll.clear();
  for (const int crowd : {0, 40}) {  // few places, then more than the few
    std::vector<SceneObject*> far;
    for (int i = 0; i < crowd; ++i) far.push_back(Sphere(("far" + std::to_string(i)).c_str(), {100, 0, 0}, false));
    SceneObject* first = Sphere("first", {0, 0, 0}, true);
    auto* wrecker = first->AddComponent<Wrecker>();
    SceneObject* a = Sphere("a", {0.5f, 0, 0}, false);
    SceneObject* b = Sphere("b", {-0.5f, 0, 0}, false);
    SceneObject* second = Sphere("second", {0, 0.5f, 0}, true);
    second->AddComponent<SharedLog>();
    SceneObject* lone = Sphere("lone", {20, 0, 0}, false);
    wrecker->victim = b;
    wrecker->makeAt = {20, 0.5f, 0};
    toldAll.clear();
    TriggerContacts::Step();
    auto* aSphere = a->GetComponent<SphereCollider>();
    const std::vector<std::pair<std::string, const Collider*>> step1 = {
        {"first", aSphere}, {"first", second->GetComponent<SphereCollider>()}, {"second", first->GetComponent<SphereCollider>()},
        {"second", aSphere}};
    ASSERT_EQ(toldAll, step1) << crowd << ": the entries of b, destroyed by the first, are not told";
    ASSERT_NE(wrecker->made, nullptr);
    toldAll.clear();
    Step();  // frees b
    TriggerContacts::Step();
    const std::vector<std::pair<std::string, const Collider*>> step2 = {
        {"made", lone->GetComponent<SphereCollider>()}};
    EXPECT_EQ(toldAll, step2) << crowd;
    EXPECT_EQ(TriggerContacts::ContactCount(), 5u) << crowd << ": first-a, first-second, second-first, second-a, made-lone";
    for (SceneObject* o : far) DestroyImmediate(o);
    for (SceneObject* o : {first, a, second, lone, wrecker->made}) DestroyImmediate(o);
    Step();
    TriggerContacts::Step();
    ASSERT_EQ(TriggerContacts::ContactCount(), 0u);
  }
}

// A crowd of triggers on one point, all new to each other: a handler that destroys a sphere at
// its first call silences every later entry of the step that names it, as trigger or as other,
// and only those; the entries before it were told.
TEST_F(TriggerContactsTest, ASphereDestroyedByAHandlerIsInNoLaterEntryOfTheStep) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  struct Case {
    int count;
    int killer;  // the place whose handler destroys
    int victim;  // the place destroyed
    bool wholeObject;
  };
  const Case cases[] = {{6, 1, 4, true},  {6, 4, 1, true},  {6, 2, 2, true},  {6, 0, 5, false},
                        {6, 3, 0, false}, {40, 5, 37, true}, {40, 36, 2, false}, {40, 7, 7, false}};
  for (const Case& c : cases) {
    std::vector<SceneObject*> crowd;
    std::vector<SphereCollider*> spheres;
    for (int i = 0; i < c.count; ++i) {
      SceneObject* o = Sphere(("k" + std::to_string(i)).c_str(), {0, 0, 0}, true);
      crowd.push_back(o);
      spheres.push_back(o->GetComponent<SphereCollider>());
    }
    for (int i = 0; i < c.count; ++i) {
      if (i != c.killer) {
        crowd[static_cast<size_t>(i)]->AddComponent<SharedLog>();
        continue;
      }
      auto* killer = crowd[static_cast<size_t>(i)]->AddComponent<Killer>();
      killer->victim = c.wholeObject ? static_cast<Object*>(crowd[static_cast<size_t>(c.victim)])
                                     : spheres[static_cast<size_t>(c.victim)];
    }
    // The model: rows in place order, the others in place order, the victim gone after the
    // killer's first call.
    std::vector<std::pair<std::string, const Collider*>> expected;
    bool killed = false;
    for (int t = 0; t < c.count; ++t)
      for (int o = 0; o < c.count; ++o) {
        if (o == t || (killed && (t == c.victim || o == c.victim))) continue;
        expected.emplace_back(crowd[static_cast<size_t>(t)]->Name(), spheres[static_cast<size_t>(o)]);
        killed = killed || t == c.killer;
      }
    toldAll.clear();
    TriggerContacts::Step();
    ASSERT_EQ(toldAll, expected) << c.count << " spheres, " << c.killer << " destroys " << c.victim;
    toldAll.clear();
    Step();  // frees the victim
    TriggerContacts::Step();
    EXPECT_TRUE(toldAll.empty()) << c.count << " spheres: the others' contacts stand";
    const size_t left = static_cast<size_t>(c.count - 1);
    EXPECT_EQ(TriggerContacts::ContactCount(), left * (left - 1)) << c.count << " spheres";
    for (size_t i = 0; i < crowd.size(); ++i)
      if (static_cast<int>(i) != c.victim || !c.wholeObject) DestroyImmediate(crowd[i]);
    Step();
    TriggerContacts::Step();
    ASSERT_EQ(TriggerContacts::ContactCount(), 0u);
  }
}

// A step run from inside a handler tells the contacts new to it, more of them than the outer
// step has; the outer step then goes on to tell the rest of its own entries.
TEST_F(TriggerContactsTest, AStepFromInsideAHandlerLeavesTheOuterStepsEntriesToBeTold) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  SceneObject* bullet = Sphere("bullet", {0, 0, 0}, true);
  auto* restepper = bullet->AddComponent<Restepper>();
  SceneObject* a = Sphere("a", {0.5f, 0, 0}, false);
  SceneObject* b = Sphere("b", {-0.5f, 0, 0}, false);
  SceneObject* c = Sphere("c", {0, 0.5f, 0}, false);
  std::vector<std::pair<std::string, const Collider*>> expected = {{"bullet", a->GetComponent<SphereCollider>()}};
  for (int i = 0; i < 9; ++i) {
    SceneObject* late = Sphere(("late" + std::to_string(i)).c_str(), {100, 0, 0}, false);
    restepper->bring.push_back(late);
    expected.emplace_back("bullet", late->GetComponent<SphereCollider>());
  }
  expected.emplace_back("bullet", b->GetComponent<SphereCollider>());
  expected.emplace_back("bullet", c->GetComponent<SphereCollider>());
  toldAll.clear();
  TriggerContacts::Step();
  EXPECT_EQ(toldAll, expected);
  EXPECT_EQ(TriggerContacts::ContactCount(), 12u);
}

// A sphere destroyed, seen dead by a step and only then freed: the spheres after it move up the
// list without any other change, and must be read at their new places.
TEST_F(TriggerContactsTest, ASphereFreedAfterAStepSawItDestroyedLeavesTheOthersReadAtTheirNewPlaces) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  SceneObject* early = Sphere("early", {50, 0, 0}, true);
  SceneObject* bullet = Sphere("bullet", {0, 0, 0}, true);
  auto* log = bullet->AddComponent<EnterLog>();
  SceneObject* target = Sphere("target", {0, 0, 0.5f}, false);
  TriggerContacts::Step();
  ASSERT_EQ(log->entered, (std::vector<std::string>{"target"}));
  DestroyImmediate(early);
  TriggerContacts::Step();
  Step();  // frees it
  TriggerContacts::Step();
  EXPECT_EQ(TriggerContacts::ContactCount(), 1u);
  target->GetTransform()->SetPosition({0, 0, 9});
  TriggerContacts::Step();
  EXPECT_EQ(TriggerContacts::ContactCount(), 0u);
  target->GetTransform()->SetPosition({0, 0, 0.5f});
  TriggerContacts::Step();
  EXPECT_EQ(log->entered, (std::vector<std::string>{"target", "target"}));
}

// Spheres read while their carrier was off, and switched on with it later: nothing else changed,
// and they take part again.
TEST_F(TriggerContactsTest, SpheresReadWhileTheirCarrierWasOffTakePartOnceItIsOn) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  SceneObject* carrier = SceneObject::Create("carrier");
  SceneObject* rider = Sphere("rider", {0, 0, 0}, false);
  rider->GetTransform()->SetParent(carrier->GetTransform(), false);
  SceneObject* bullet = Sphere("bullet", {0, 0, 0.5f}, true);
  auto* log = bullet->AddComponent<EnterLog>();
  carrier->SetActive(false);
  TriggerContacts::Step();
  Sphere("late", {50, 0, 0}, false);  // every place is read again, the rider off
  TriggerContacts::Step();
  EXPECT_TRUE(log->entered.empty());
  carrier->SetActive(true);
  TriggerContacts::Step();
  EXPECT_EQ(log->entered, (std::vector<std::string>{"rider"}));
}

// Each kind of change made to spheres between steps, few of them and more than the few, against
// every pair tested in turn: moved a little or far, re-parented, their object or its carrier
// switched off, the collider switched off, the radius, centre or scale changed, the trigger flag
// flipped, destroyed or made; and what a step keeps of the last: turned (at times to a rotation
// too wild for a sphere's shortcut), scaled wildly, values copied onto a collider without its
// setters, reissued, a second sphere on an object. Every object has a handler, so a flipped flag
// tells at once.
TEST_F(TriggerContactsTest, EachKindOfChangeBetweenStepsMatchesEveryPairTestedInTurn) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  struct Kit {
    std::mt19937 random{5};
    SceneObject* carrier = nullptr;
    std::vector<SphereCollider*> list;  // in the order made: their places
    int made = 0;
    int roll(int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); }
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    // On a grid of half units, so many pairs touch at exactly their distance.
    Vector3 place() { return {0.5f * static_cast<float>(roll(8)), 0.5f * static_cast<float>(roll(4)), 0}; }
    void make() {
      SceneObject* o = SceneObject::Create("s" + std::to_string(made++));
      if (roll(4) == 0) o->GetTransform()->SetParent(carrier->GetTransform(), false);
      o->GetTransform()->SetLocalPosition(place());
      o->AddComponent<SharedLog>();
      const int colliders = roll(6) == 0 ? 2 : 1;
      for (int c = 0; c < colliders; ++c) {
        auto* collider = o->AddComponent<SphereCollider>();
        collider->SetIsTrigger(roll(2) == 0);
        list.push_back(collider);
      }
    }
    SphereCollider* any() { return list[static_cast<size_t>(roll(static_cast<int>(list.size())))]; }
  };
  using Change = void (*)(Kit&);
  struct Case {
    const char* name;
    Change change;
  };
  const Case cases[] = {
      {"moved a little", [](Kit& k) { k.any()->GetTransform()->Translate({0.5f, 0, 0}, false); }},
      {"teleported", [](Kit& k) { k.any()->GetTransform()->SetPosition({k.uniform(-50, 50), 0, k.uniform(-50, 50)}); }},
      {"re-parented",
       [](Kit& k) {
         Transform* t = k.any()->GetTransform();
         t->SetParent(t->Parent() ? nullptr : k.carrier->GetTransform(), k.roll(2) == 0);
       }},
      {"object switched off and on",
       [](Kit& k) {
         SceneObject* o = k.any()->GetSceneObject();
         o->SetActive(!o->ActiveSelf());
       }},
      {"carrier switched off and on", [](Kit& k) { k.carrier->SetActive(!k.carrier->ActiveSelf()); }},
      {"collider switched off and on",
       [](Kit& k) {
         SphereCollider* c = k.any();
         c->SetEnabled(!c->Enabled());
       }},
      {"radius changed", [](Kit& k) { k.any()->SetRadius(k.roll(2) == 0 ? 0.25f : 0.75f); }},
      {"centre changed", [](Kit& k) { k.any()->SetCenter({0, 0.5f * static_cast<float>(k.roll(3)), 0}); }},
      {"scaled", [](Kit& k) { k.any()->GetTransform()->SetLocalScale({2, 1, static_cast<float>(k.roll(2) + 1)}); }},
      {"carrier turned and scaled",
       [](Kit& k) {
         Transform* t = k.carrier->GetTransform();
         t->SetRotation(Quaternion::Euler(0, k.uniform(0, 360), 0));
         t->SetLocalScale({k.uniform(0.5f, 2), 1, 1});
       }},
      {"trigger flag flipped",
       [](Kit& k) {
         SphereCollider* c = k.any();
         c->SetIsTrigger(!c->IsTrigger());
       }},
      {"destroyed",
       [](Kit& k) {
         SceneObject* o = k.any()->GetSceneObject();
         std::erase_if(k.list, [o](const SphereCollider* x) { return x->GetSceneObject() == o; });
         DestroyImmediate(o);
         k.make();  // the count stays about the same
       }},
      {"made", [](Kit& k) {
         k.make();
         SceneObject* o = k.list.front()->GetSceneObject();  // the count stays about the same
         std::erase_if(k.list, [o](const SphereCollider* x) { return x->GetSceneObject() == o; });
         DestroyImmediate(o);
       }},
      // What a step keeps of a sphere from the last one, and what it compares it with.
      {"turned, at times wildly",
       [](Kit& k) {
         // A rotation whose matrix is not finite makes a NaN of even a sphere on its origin.
         const Quaternion wild[] = {{std::numeric_limits<float>::quiet_NaN(), 0, 0, 1}, {1e30F, 0, 0, 1}, {3, 0, 0, 1}};
         Transform* t = k.any()->GetTransform();
         t->SetLocalRotation(k.roll(2) == 0 ? wild[k.roll(3)] : Quaternion::Euler(0, k.uniform(0, 360), 0));
       }},
      {"scaled wildly and back",
       [](Kit& k) {
         const float wild[] = {1e31F, std::numeric_limits<float>::quiet_NaN(), 0, 1};
         k.any()->GetTransform()->SetLocalScale({1, wild[k.roll(4)], 1});
       }},
      {"values copied onto a live collider",
       [](Kit& k) {
         SphereCollider* from = k.any();
         from->SetRadius(k.roll(2) == 0 ? 0.25f : 0.5f);
         from->SetCenter({0, 0.5f * static_cast<float>(k.roll(2)), 0});
         from->SetEnabled(k.roll(4) != 0);
         CopyValueFields(*k.any(), *from);
       }},
      {"reissued", [](Kit& k) { Reissue(*k.any()->GetSceneObject()); }},
      {"a sphere added to an object that has one",
       [](Kit& k) {
         const size_t before = k.list.size();
         auto* collider = k.any()->GetSceneObject()->AddComponent<SphereCollider>();
         collider->SetIsTrigger(k.roll(2) == 0);
         k.list.push_back(collider);
         SceneObject* o = k.list.front()->GetSceneObject();  // the count stays about the same
         std::erase_if(k.list, [o](const SphereCollider* x) { return x->GetSceneObject() == o; });
         DestroyImmediate(o);
         while (k.list.size() < before) k.make();
       }},
  };
  for (const Case& c : cases)
    for (const int count : {10, 30, 45}) {
      Kit kit;
      kit.carrier = SceneObject::Create("carrier");
      kit.carrier->GetTransform()->SetPosition({1, 0.5f, 0});
      while (static_cast<int>(kit.list.size()) < count) kit.make();
      std::set<std::pair<const Collider*, const Collider*>> touching;  // trigger, other
      size_t told = 0;
      for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 3; ++i) c.change(kit);
        kit.any()->GetTransform()->SetLocalPosition(kit.place());
        Step();  // frees what was destroyed: the later spheres move up the list
        ReferenceStep reference = ReferenceContacts(kit.list, touching);
        const std::vector<std::pair<std::string, const Collider*>>& expected = reference.entries;
        touching = std::move(reference.touching);
        toldAll.clear();
        TriggerContacts::Step();
        ASSERT_EQ(toldAll, expected) << c.name << ", " << count << " spheres, round " << round;
        ASSERT_EQ(TriggerContacts::ContactCount(), touching.size()) << c.name << ", " << count << ", round " << round;
        told += expected.size();
      }
      EXPECT_GT(told, 20u) << c.name << ", " << count << ": enough entries to tell an order by";
      std::set<SceneObject*> objects;
      for (const SphereCollider* s : kit.list) objects.insert(s->GetSceneObject());
      for (SceneObject* o : objects) DestroyImmediate(o);
      DestroyImmediate(kit.carrier);
      Step();
      TriggerContacts::Step();
      ASSERT_EQ(TriggerContacts::ContactCount(), 0u) << c.name;
    }
}

// A trigger and another sphere on a course of places, step by step: each step's entries and
// contacts match the pair tested in turn. Most courses move both spheres together, which leaves
// the difference of their centres the same number whether they touch exactly or are one ulp
// apart; the others change that difference by rounding, by an ulp or by the radius.
TEST_F(TriggerContactsTest, APairAtOrNearItsTouchingDistanceMatchesThePairTestedInTurnAsItMoves) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const float up = std::nextafter(1.0f, 2.0f), down = std::nextafter(1.0f, 0.0f);
  const float half = 0.5f, halfUp = std::nextafter(0.5f, 1.0f);
  struct Place {
    Vector3 a, b;
    float radius = 0.5f;  // b's
  };
  // Both spheres moved by `by` at each step, as a flight adds it to each.
  auto fly = [](Vector3 a, Vector3 b, Vector3 by, int steps, float radius = 0.5f) {
    std::vector<Place> places;
    for (int i = 0; i < steps; ++i, a = a + by, b = b + by) places.push_back({a, b, radius});
    return places;
  };
  auto then = [](std::vector<Place> first, const std::vector<Place>& next) {
    first.insert(first.end(), next.begin(), next.end());
    return first;
  };
  struct Course {
    const char* name;
    std::vector<Place> places;
    int entries;  // -1: as the pair tested in turn finds, whatever it is
  };
  const Vector3 z{0, 0, 0.25f};
  const float far = 16384;  // its ulp is 2^-9
  const Course courses[] = {
      {"touching exactly, flying together", fly({0, 0, 0}, {1, 0, 0}, z, 20), 1},
      {"one ulp apart, flying together", fly({0, 0, 0}, {up, 0, 0}, z, 20), 0},
      {"one ulp inside, flying together", fly({0, 0, 0}, {down, 0, 0}, z, 20), 1},
      {"touching exactly, still", fly({3, 2, 1}, {3, 3, 1}, {}, 10), 1},
      {"touching exactly, flying together across and up at an odd speed",
       fly({0, 0, 0}, {1, 0, 0}, {0.1f, 0.3f, 0.7f}, 40), -1},
      {"touching on a slant, flying together", fly({0, 0, 0}, {0.6f, 0.8f, 0}, {0.3f, -0.2f, 0.1f}, 40), -1},
      {"still, then one ulp closer, then back",
       then(then(fly({0, 0, 0}, {up, 0, 0}, {}, 5), fly({0, 0, 0}, {1, 0, 0}, {}, 3)), fly({0, 0, 0}, {up, 0, 0}, {}, 3)),
       1},
      {"closing an ulp a step while flying",
       [&] {
         std::vector<Place> places;
         float x = std::nextafter(std::nextafter(up, 2.0f), 2.0f);
         for (int i = 0; i < 6; ++i, x = std::nextafter(x, 0.0f))
           places.push_back({{0, 0, 0.25f * static_cast<float>(i)}, {x, 0, 0.25f * static_cast<float>(i)}});
         return places;
       }(),
       1},
      {"parting an ulp a step while flying",
       [&] {
         std::vector<Place> places;
         float x = std::nextafter(down, 0.0f);
         for (int i = 0; i < 6; ++i, x = std::nextafter(x, 2.0f))
           places.push_back({{0, 0, 0.25f * static_cast<float>(i)}, {x, 0, 0.25f * static_cast<float>(i)}});
         return places;
       }(),
       1},
      // Both moves round to the same float, though one is not what it says: the pair comes to
      // touch, as the test in turn finds.
      {"a jump whose rounded move matches the other's",
       {{{std::ldexp(1.0f, -11), 0, 0}, {0, 1, 0}}, {{far, 0, 0}, {far, 1, 0}}, {{far, 0, 0}, {far, 1, 0}}},
       1},
      {"radius grown by an ulp while flying",
       then(fly({0, 0, 0}, {up, 0, 0}, z, 4, half), fly({0, 0, 1}, {up, 0, 1}, z, 4, halfUp)), -1},
      // One ulp less of a half still sums to 1, rounded to even; two do not.
      {"radius shrunk by an ulp while flying",
       then(fly({0, 0, 0}, {1, 0, 0}, z, 3), fly({0, 0, 1}, {1, 0, 1}, z, 3, std::nextafter(0.5f, 0.0f))), 1},
      {"radius shrunk by two ulps while flying, then back",
       then(then(fly({0, 0, 0}, {1, 0, 0}, z, 3),
                 fly({0, 0, 1}, {1, 0, 1}, z, 3, std::nextafter(std::nextafter(0.5f, 0.0f), 0.0f))),
            fly({0, 0, 2}, {1, 0, 2}, z, 3)),
       2},
      {"a NaN place flying with the other", fly({nan, 0, 0}, {1, 0, 0}, z, 5), 0},
      {"both at an infinite place", fly({inf, 0, 0}, {inf, 0, 0}, z, 5), 0},
      {"both from an infinite place to a finite one", {{{inf, 0, 0}, {inf, 1, 0}}, {{5, 0, 0}, {5, 1, 0}}}, 1},
      {"zeros of both signs, still and flying",
       then(fly({-0.0f, 0, 0}, {0.0f, 1, -0.0f}, {}, 3), fly({-0.0f, 0, 0}, {0.0f, 1, -0.0f}, z, 3)), 1},
  };
  for (const Course& course : courses) {
    SceneObject* a = Sphere("a", {}, true);
    a->AddComponent<SharedLog>();
    SceneObject* b = Sphere("b", {}, false);
    std::vector<SphereCollider*> list{a->GetComponent<SphereCollider>(), b->GetComponent<SphereCollider>()};
    std::set<std::pair<const Collider*, const Collider*>> touching;
    int told = 0;
    for (size_t step = 0; step < course.places.size(); ++step) {
      const Place& place = course.places[step];
      a->GetTransform()->SetPosition(place.a);
      b->GetTransform()->SetPosition(place.b);
      list[1]->SetRadius(place.radius);
      ReferenceStep reference = ReferenceContacts(list, touching);
      touching = std::move(reference.touching);
      toldAll.clear();
      TriggerContacts::Step();
      ASSERT_EQ(toldAll, reference.entries) << course.name << ", step " << step;
      ASSERT_EQ(TriggerContacts::ContactCount(), touching.size()) << course.name << ", step " << step;
      told += static_cast<int>(toldAll.size());
    }
    if (course.entries >= 0) EXPECT_EQ(told, course.entries) << course.name;
    DestroyImmediate(a);
    DestroyImmediate(b);
    Step();
  }
}

// A volley of spheres in four lanes a unit apart flies on, neighbours touching at exactly the sum
// of their radii, while one kind of change at a time strikes it now and then: every step matches
// every pair tested in turn. Between changes the volley only flies, most often all at one exact
// move, at times by one that each sphere rounds its own way.
TEST_F(TriggerContactsTest, AVolleyFlyingTogetherMatchesEveryPairTestedInTurnWhileItsSpheresChange) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  struct Kit {
    std::mt19937 random{23};
    std::vector<SphereCollider*> list;  // in the order made: their places
    SceneObject* carrier = nullptr;     // at the origin, unturned: its spheres fly as the others
    int made = 0;
    float front = 0;  // the volley's z
    int roll(int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); }
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    void make() {
      SceneObject* o = SceneObject::Create("s" + std::to_string(made));
      o->GetTransform()->SetPosition({static_cast<float>(made % 4), 0, front});
      ++made;
      auto* collider = o->AddComponent<SphereCollider>();
      collider->SetIsTrigger(roll(3) != 0);
      o->AddComponent<Knocker>();
      list.push_back(collider);
    }
    SphereCollider* any() { return list[static_cast<size_t>(roll(static_cast<int>(list.size())))]; }
    void fly(const Vector3& by) {
      front += by.z;
      for (SphereCollider* c : list) {
        Transform* t = c->GetTransform();
        t->SetLocalPosition(t->LocalPosition() + by);
      }
    }
  };
  using Change = void (*)(Kit&);
  struct Case {
    const char* name;
    Change change;
  };
  const Case cases[] = {
      {"none", [](Kit&) {}},
      {"nudged an ulp across",
       [](Kit& k) {
         Transform* t = k.any()->GetTransform();
         Vector3 at = t->LocalPosition();
         at.x = std::nextafter(at.x, k.roll(2) == 0 ? -10.0f : 10.0f);
         t->SetLocalPosition(at);
       }},
      {"collider switched off and on",
       [](Kit& k) {
         SphereCollider* c = k.any();
         c->SetEnabled(!c->Enabled());
       }},
      {"object switched off and on",
       [](Kit& k) {
         SceneObject* o = k.any()->GetSceneObject();
         o->SetActive(!o->ActiveSelf());
       }},
      {"destroyed, and one made at the front",
       [](Kit& k) {
         SceneObject* o = k.any()->GetSceneObject();
         std::erase_if(k.list, [o](const SphereCollider* x) { return x->GetSceneObject() == o; });
         DestroyImmediate(o);
         k.make();
       }},
      {"made at the front", [](Kit& k) { k.make(); }},
      {"radius changed by an ulp",
       [](Kit& k) {
         SphereCollider* c = k.any();
         c->SetRadius(std::nextafter(c->Radius(), k.roll(2) == 0 ? 0.0f : 1.0f));
       }},
      {"trigger flag flipped",
       [](Kit& k) {
         SphereCollider* c = k.any();
         c->SetIsTrigger(!c->IsTrigger());
       }},
      {"scaled and back",
       [](Kit& k) {
         Transform* t = k.any()->GetTransform();
         t->SetLocalScale(k.roll(2) == 0 ? Vector3{1, 1, 1} : Vector3{1, std::nextafter(1.0f, 2.0f), 1});
       }},
      {"centre moved off the origin and back",
       [](Kit& k) { k.any()->SetCenter({0, k.roll(2) == 0 ? 0.0f : 0.25f, 0}); }},
      {"a handler knocks its sphere an ulp aside",
       [](Kit& k) {
         auto* knocker = k.any()->GetSceneObject()->GetComponent<Knocker>();
         knocker->knock = {0, knocker->knock.y == 0 ? std::ldexp(1.0f, -24) : 0.0f, 0};
         k.any()->GetTransform()->Translate({0, 0, 2}, false);  // to part and meet again
       }},
      {"carried, and the carrier stretched across the flight",
       [](Kit& k) {
         k.any()->GetTransform()->SetParent(k.carrier->GetTransform(), false);
         Transform* t = k.carrier->GetTransform();
         t->SetLocalScale({1, t->LocalScale().y == 1 ? 2.0f : 1.0f, 1});
       }},
      {"the volley jumps far across", [](Kit& k) { k.fly({k.uniform(1e3f, 1e5f), k.uniform(-1, 1), 0}); }},
  };
  for (const Case& c : cases)
    for (const int count : {10, 30, 40}) {
      Kit kit;
      kit.carrier = SceneObject::Create("carrier");
      while (static_cast<int>(kit.list.size()) < count) kit.make();
      std::set<std::pair<const Collider*, const Collider*>> touching;  // trigger, other
      size_t told = 0;
      for (int round = 0; round < 60; ++round) {
        // Mostly one exact move; at times one that rounds differently across the lanes.
        kit.fly(kit.roll(4) == 0 ? Vector3{kit.uniform(-0.3f, 0.3f), 0, kit.uniform(0, 0.5f)} : Vector3{0, 0, 0.25f});
        if (kit.roll(3) == 0) c.change(kit);
        Step();  // frees what was destroyed: the later spheres move up the list
        ReferenceStep reference = ReferenceContacts(kit.list, touching);
        touching = std::move(reference.touching);
        toldAll.clear();
        TriggerContacts::Step();
        ASSERT_EQ(toldAll, reference.entries) << c.name << ", " << count << " spheres, round " << round;
        ASSERT_EQ(TriggerContacts::ContactCount(), touching.size()) << c.name << ", " << count << ", round " << round;
        told += toldAll.size();
      }
      EXPECT_GT(told, 10u) << c.name << ", " << count;
      std::set<SceneObject*> objects;
      for (const SphereCollider* s : kit.list) objects.insert(s->GetSceneObject());
      for (SceneObject* o : objects) DestroyImmediate(o);
      DestroyImmediate(kit.carrier);
      Step();
      TriggerContacts::Step();
      ASSERT_EQ(TriggerContacts::ContactCount(), 0u) << c.name;
    }
}

// A volley flies together long enough that its steps keep the last test's contacts by comparing
// alone, then one write of another party strikes a sphere: the first of the list or a later one,
// on an axis all spheres share or on the one they do not; or the volley flew from the start with a
// sphere or all of them off, and the write brings them back. Every step, that one and the flight
// after it, matches every pair tested in turn.
TEST_F(TriggerContactsTest, AVolleyKeptByComparisonsMatchesEveryPairTestedInTurnAfterEachKindOfWrite) {
  Time::SetFixedDeltaTime(0);  // contacts only where this test steps them
  using Write = void (*)(SceneObject& o, std::vector<SceneObject*>& all, SceneObject& parent);
  struct Case {
    const char* name;
    Write write;
    Write before = nullptr;  // at the volley's making: a state it flies in until the write
  };
  const Case cases[] = {
      {"nothing", [](SceneObject&, std::vector<SceneObject*>&, SceneObject&) {}},
      {"moved an ulp along the shared axis of flight",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         Vector3 at = o.GetTransform()->LocalPosition();
         at.z = std::nextafter(at.z, 100.0f);
         o.GetTransform()->SetLocalPosition(at);
       }},
      {"moved an ulp up, off the shared height",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         Vector3 at = o.GetTransform()->LocalPosition();
         at.y = std::nextafter(at.y, 1.0f);
         o.GetTransform()->SetLocalPosition(at);
       }},
      {"moved an ulp across its lane",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         Vector3 at = o.GetTransform()->LocalPosition();
         at.x = std::nextafter(at.x, -1.0f);
         o.GetTransform()->SetLocalPosition(at);
       }},
      {"held back while the others flew",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         o.GetTransform()->SetLocalPosition(o.GetTransform()->LocalPosition() - Vector3{0, 0, 0.25f});
       }},
      {"all at an infinite height",
       [](SceneObject&, std::vector<SceneObject*>& all, SceneObject&) {
         for (SceneObject* x : all) {
           Vector3 at = x->GetTransform()->LocalPosition();
           at.y = std::numeric_limits<float>::infinity();
           x->GetTransform()->SetLocalPosition(at);
         }
       }},
      {"all put in its lane",
       [](SceneObject& o, std::vector<SceneObject*>& all, SceneObject&) {
         for (SceneObject* x : all) {
           Vector3 at = x->GetTransform()->LocalPosition();
           at.x = o.GetTransform()->LocalPosition().x;
           x->GetTransform()->SetLocalPosition(at);
         }
       }},
      {"all at a height of minus zero",
       [](SceneObject&, std::vector<SceneObject*>& all, SceneObject&) {
         for (SceneObject* x : all) {
           Vector3 at = x->GetTransform()->LocalPosition();
           at.y = -0.0f;
           x->GetTransform()->SetLocalPosition(at);
         }
       }},
      {"turned a little",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         o.GetTransform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
       }},
      {"turned to a NaN rotation",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         o.GetTransform()->SetLocalRotation({std::numeric_limits<float>::quiet_NaN(), 0, 0, 1});
       }},
      {"scaled by an ulp",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         o.GetTransform()->SetLocalScale({1, 1, std::nextafter(1.0f, 2.0f)});
       }},
      {"radius by an ulp",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         auto* c = o.GetComponent<SphereCollider>();
         c->SetRadius(std::nextafter(c->Radius(), 1.0f));
       }},
      {"centre off the origin",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         o.GetComponent<SphereCollider>()->SetCenter({0.25f, 0, 0});
       }},
      {"collider off",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         o.GetComponent<SphereCollider>()->SetEnabled(false);
       }},
      {"trigger flag flipped",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         auto* c = o.GetComponent<SphereCollider>();
         c->SetIsTrigger(!c->IsTrigger());
       }},
      {"object off", [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) { o.SetActive(false); }},
      {"put on a parent that then moves",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject& parent) {
         o.GetTransform()->SetParent(parent.GetTransform(), true);
         parent.GetTransform()->SetLocalPosition({0.5f, 0, 0});
       }},
      {"a sphere made beside it",
       [](SceneObject& o, std::vector<SceneObject*>& all, SceneObject&) {
         SceneObject* made = SceneObject::Create("made");
         made->GetTransform()->SetPosition(o.GetTransform()->Position() + Vector3{0, 0, 0.5f});
         made->AddComponent<SphereCollider>()->SetIsTrigger(true);
         made->AddComponent<SharedLog>();
         all.push_back(made);
       }},
      {"destroyed",
       [](SceneObject& o, std::vector<SceneObject*>& all, SceneObject&) {
         std::erase(all, &o);
         DestroyImmediate(&o);
       }},
      {"collider off from the start, then on",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         o.GetComponent<SphereCollider>()->SetEnabled(true);
       },
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) {
         o.GetComponent<SphereCollider>()->SetEnabled(false);
       }},
      {"object off from the start, then on",
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) { o.SetActive(true); },
       [](SceneObject& o, std::vector<SceneObject*>&, SceneObject&) { o.SetActive(false); }},
      {"every object off from the start, then all on",
       [](SceneObject&, std::vector<SceneObject*>& all, SceneObject&) {
         for (SceneObject* x : all) x->SetActive(true);
       },
       [](SceneObject&, std::vector<SceneObject*>& all, SceneObject&) {
         for (SceneObject* x : all) x->SetActive(false);
       }},
  };
  for (const Case& c : cases)
    for (const size_t struck : {size_t{0}, size_t{6}}) {
      SceneObject* parent = SceneObject::Create("parent");
      std::vector<SceneObject*> all;
      for (int i = 0; i < 10; ++i) {
        SceneObject* o = Sphere(("s" + std::to_string(i)).c_str(), {static_cast<float>(i % 4), 0, 0}, i % 3 != 2);
        o->AddComponent<SharedLog>();
        all.push_back(o);
      }
      SceneObject* target = all[struck];
      if (c.before) c.before(*target, all, *parent);
      std::set<std::pair<const Collider*, const Collider*>> touching;
      size_t told = 0;
      for (int step = 0; step < 12; ++step) {
        for (SceneObject* o : all) o->GetTransform()->SetLocalPosition(o->GetTransform()->LocalPosition() + Vector3{0, 0, 0.25f});
        if (step == 6) c.write(*target, all, *parent);
        Step();  // frees what was destroyed
        std::vector<SphereCollider*> list;
        for (SceneObject* o : all) list.push_back(o->GetComponent<SphereCollider>());
        // The reference takes the list in the finder's order: the order the spheres were made in.
        ReferenceStep reference = ReferenceContacts(list, touching);
        touching = std::move(reference.touching);
        toldAll.clear();
        TriggerContacts::Step();
        ASSERT_EQ(toldAll, reference.entries) << c.name << ", sphere " << struck << ", step " << step;
        ASSERT_EQ(TriggerContacts::ContactCount(), touching.size()) << c.name << ", sphere " << struck << ", step " << step;
        told += toldAll.size();
      }
      EXPECT_GT(told, 0u) << c.name;
      for (SceneObject* o : all) DestroyImmediate(o);
      DestroyImmediate(parent);
      Step();
    }
}

}  // namespace
}  // namespace engine
