// Trigger spheres tell their object's handlers when another sphere starts to touch them, once per
// contact, in the fixed steps only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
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

// Tells a list outside itself, which outlives it.
std::vector<std::string> toldDoomed;
class Tattler : public Behaviour, public ITriggerEnterHandler {
 public:
  static constexpr const char* kTypeName = "engine.Test.Tattler";
  void OnTriggerEnter(Collider& other) override { toldDoomed.push_back(other.GetSceneObject()->Name()); }
  static void DescribeFields(auto&) {}
};

}  // namespace
ENGINE_REGISTER_TYPE(EnterLog);
ENGINE_REGISTER_TYPE(Destroyer);
ENGINE_REGISTER_TYPE(Tattler);
namespace {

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

}  // namespace
}  // namespace engine
