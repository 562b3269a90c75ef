/*
 * Exercises the singleton bases, the service slots, the cached and shorthand behaviour bases and
 * the nested template copy against a live engine world. Small types in Managers derive from the
 * bases under test, and Director counts its hooks in a shared global that the fixture clears
 * before each test. Singleton and slot state is static, so the tests lean on the world reset to
 * start empty, and some types are reserved for a single test to catch a slot's very first use.
 * Many checks need a Step between destroying something and looking at it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene.h"
#include "engine/Templates.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "foundation/behaviours/NestedTemplate.h"
#include "foundation/behaviours/PlusBehaviour.h"
#include "foundation/behaviours/Singleton.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/utility/ServiceSlot.h"
#include "tests/support/EngineTest.h"

namespace Managers {

// Counts live outside Director because they must still be readable after the director itself has
// been destroyed.
struct Hooks {
  int initialized = 0;
  int finalized = 0;
};
Hooks hooks;

// Its hooks count and do nothing else, so a test can tell a hook that ran twice from one that ran
// once.
class Director : public foundation::ComponentSingleton<Director> {
 protected:
  void OnInitialize() override { ++hooks.initialized; }
  void OnFinalize() override { ++hooks.finalized; }
};

class Bystander : public engine::Behaviour {};

// Asks for the director as it wakes, which may be before a director on its object has woken.
class EarlyCaller : public engine::Behaviour {
 public:
  // Keeps what Instance() returned during Awake, so the test can compare it with the director
  // placed on the same object.
  Director* seen = nullptr;

 protected:
  void Awake() override { seen = Director::Instance(); }
};

class Arena : public foundation::SingletonBehaviour<Arena> {};

struct Config {
  int value = 3;
};

// Touched by one test only: its slots are first used there, after the fixture's world reset.
class Quarry : public foundation::SingletonBehaviour<Quarry> {};
// Kept apart from Director, which other tests use too: whichever ran first would already have
// taken that slot through its first use.
class Foreman : public foundation::ComponentSingleton<Foreman> {};
struct IWeather {
  virtual ~IWeather() = default;
};
struct Rain : IWeather {};

// Each first used by one test, through an installation rather than a look-up.
template <int N>
struct IProbe {
  virtual ~IProbe() = default;
};
// Handed to the slot through a shared_ptr, so the slot shares ownership. Its own value of N gives
// it a slot separate from SelfProbe's.
struct OwnedProbe : IProbe<0> {};
// Handed to the slot as a plain pointer beside an owner object, so the slot does not keep it
// alive.
struct SelfProbe : IProbe<1> {};

}  // namespace Managers

namespace {

using engine::Ref;
using engine::SceneObject;
using Managers::Director;
using Managers::hooks;

class BehaviourBasesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The counters are global, so they are cleared here or the counts would add up across tests.
    hooks = {};
    // An empty scene to load, so that whatever is still there afterwards survived the load by
    // itself.
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
  }
};

TEST_F(BehaviourBasesTest, InstanceCreatesOneObjectNamedAfterTheFullTypeThatSurvivesSceneLoads) {
  EXPECT_FALSE(Director::IsExist());
  Director* director = Director::Instance();
  ASSERT_NE(director, nullptr);
  // The C++ scope Managers::Director appears with a dot in the object's name.
  EXPECT_EQ(director->GetSceneObject()->Name(), "Managers.Director");
  EXPECT_EQ(hooks.initialized, 1);
  EXPECT_EQ(Director::Instance(), director);
  EXPECT_EQ(Director::instance(), director);
  // Replaces the active scene. The same pointer and an unchanged count of 1 afterwards show that
  // the director was kept, not made again.
  engine::SceneManager::LoadScene("Next");
  EXPECT_TRUE(Director::isExist());
  EXPECT_EQ(Director::Instance(), director);
  EXPECT_EQ(hooks.initialized, 1);
}

TEST_F(BehaviourBasesTest, SecondInstanceDestroysItsWholeObject) {
  SceneObject* first = SceneObject::Create("first");
  Director* kept = first->AddComponent<Director>();
  SceneObject* second = SceneObject::Create("second");
  Ref<Managers::Bystander> bystander = second->AddComponent<Managers::Bystander>();
  // Refs turn false once their object is destroyed, which lets the test ask about objects that a
  // plain pointer could no longer describe.
  Ref<SceneObject> secondRef = second;
  second->AddComponent<Director>();
  // The duplicate's object is looked at after a step, which gives the destruction time to take
  // effect.
  Step();
  EXPECT_FALSE(secondRef);
  EXPECT_FALSE(bystander) << "unrelated components go with the object";
  EXPECT_EQ(Director::Instance(), kept);
  // The duplicate runs neither hook: the counts stay at 1 and 0, so its removal does not finalize
  // the director that was kept.
  EXPECT_EQ(hooks.initialized, 1);
  EXPECT_EQ(hooks.finalized, 0);
}

TEST_F(BehaviourBasesTest, InstanceAdoptsOneAlreadyInTheScene) {
  SceneObject* placed = SceneObject::Create("placed");
  placed->SetActive(false);
  Director* director = placed->AddComponent<Director>();  // not awake: the object is inactive
  EXPECT_FALSE(Director::IsExist());
  // Activation wakes the director, which registers itself. Instance() then returns it and leaves
  // the object's name alone, where a newly made one would be called Managers.Director.
  placed->SetActive(true);
  EXPECT_EQ(Director::Instance(), director);
  EXPECT_EQ(placed->Name(), "placed");
  EXPECT_EQ(hooks.initialized, 1);
}

TEST_F(BehaviourBasesTest, InstanceAdoptsADirectorThatHasNotWokenYet) {
  SceneObject* placed = SceneObject::Create("placed");
  placed->SetActive(false);
  // Added ahead of the director, so its Awake can ask for the instance before the director's own
  // Awake has registered one.
  auto* caller = placed->AddComponent<Managers::EarlyCaller>();
  Director* director = placed->AddComponent<Director>();
  placed->SetActive(true);
  // The lookup from inside Awake has to find the component on the object; the count of 1 below
  // shows that being found early and then waking does not initialize it twice.
  EXPECT_EQ(caller->seen, director);
  EXPECT_EQ(Director::Instance(), director);
  EXPECT_EQ(hooks.initialized, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->RootCount(), 1u) << "no second director is made";
}

TEST_F(BehaviourBasesTest, FinalizeRunsOnceForDestroyThenQuit) {
  Director* director = Director::Instance();
  // Destroying the component finalizes it at once, so the quit that follows finds nothing left to
  // finalize.
  engine::DestroyImmediate(director);
  engine::Application::Quit();
  EXPECT_EQ(hooks.finalized, 1);
  EXPECT_FALSE(Director::IsExist());
  // A new director can be made even after the quit. It initializes for itself, which brings the
  // count from 1 to 2.
  Director::Create();
  EXPECT_TRUE(Director::IsExist());
  EXPECT_EQ(hooks.initialized, 2);
}

TEST_F(BehaviourBasesTest, QuitThenDestroyAlsoFinalizesOnce) {
  Director* director = Director::Instance();
  // Quitting finalizes the director and makes IsExist() false, though the component is still there
  // to be destroyed in the next step. That destruction must not finalize a second time.
  engine::Application::Quit();
  EXPECT_FALSE(Director::IsExist());
  engine::DestroyImmediate(director->GetSceneObject());
  EXPECT_EQ(hooks.finalized, 1);
}

TEST_F(BehaviourBasesTest, ReleaseDestroysOnlyTheComponent) {
  // With no director present, Release reports false; it must not go through a lookup that would
  // create one.
  EXPECT_FALSE(Director::Release());
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->RootCount(), 0u) << "Release creates nothing";
  Director* director = Director::Instance();
  Ref<SceneObject> object = director->GetSceneObject();
  EXPECT_TRUE(Director::Release());
  Step();
  EXPECT_FALSE(Director::IsExist());
  // The object made for the director outlives it, unlike the duplicate's object, which goes as a
  // whole.
  EXPECT_TRUE(object);
  EXPECT_EQ(hooks.finalized, 1);
}

TEST_F(BehaviourBasesTest, SingletonBehaviourAdoptsRefusesAndForgets) {
  using Managers::Arena;
  SceneObject* host = SceneObject::Create("host");
  Arena* existing = host->AddComponent<Arena>();
  // The host already carries an Arena, so Create adopts that one and still reports true; the
  // component count of 1 shows that no second was added.
  EXPECT_TRUE(Arena::Create(false, host));
  EXPECT_EQ(Arena::Instance(), existing);
  EXPECT_EQ(host->GetComponents<Arena>().size(), 1u);
  // An instance is already registered, so Create refuses. The first argument asks for an object
  // that survives scene loads, and the refusal must come before the existing host is moved.
  EXPECT_FALSE(Arena::Create(true, nullptr));
  EXPECT_EQ(host->GetScene()->Name(), "Untitled") << "a refused Create marks nothing";
  // Destroying the component is enough to clear the registration, which allows the next Create to
  // succeed.
  engine::DestroyImmediate(existing);
  EXPECT_FALSE(Arena::InstanceExist());
  // With no host given, Create makes an object of its own, named after the full type, and the true
  // flag puts it among those that persist.
  EXPECT_TRUE(Arena::Create(true, nullptr));
  SceneObject* made = Arena::Instance()->GetSceneObject();
  EXPECT_EQ(made->Name(), "Managers.Arena");
  EXPECT_EQ(made->GetScene()->Name(), "DontDestroyOnLoad");
  // Release merely forgets the instance: the first call has one to forget and reports true, the
  // second has none and reports false.
  EXPECT_TRUE(Arena::Release());
  EXPECT_FALSE(Arena::Release());
  EXPECT_TRUE(engine::IsAlive(made)) << "Release destroys nothing";
}

TEST_F(BehaviourBasesTest, PlainSingletonIsMadeOnceAndReleased) {
  using S = foundation::Singleton<Managers::Config>;
  // Unlike the component singletons, Instance() does not create here: it stays null until Create
  // is called.
  EXPECT_EQ(S::Instance(), nullptr);
  S::Create();
  Managers::Config* first = S::Instance();
  first->value = 9;
  // A second Create keeps the existing object, so the 9 written above is not replaced by a fresh
  // Config holding 3.
  S::Create();
  EXPECT_EQ(S::Instance(), first);
  S::Release();
  EXPECT_EQ(S::Instance(), nullptr);
}

class Cached : public foundation::CachedBehaviour {};

TEST_F(BehaviourBasesTest, CachedBehaviourVelocityWithoutABodyIsZeroAndIgnoresWrites) {
  Cached* c = SceneObject::Create("c")->AddComponent<Cached>();
  // There is no Rigidbody yet, so the write is dropped and the read below gives zero.
  c->SetVelocity(engine::Vector3(1, 2, 3));
  EXPECT_TRUE(c->velocity() == engine::Vector3::zero);
  // The missing body was not remembered as a final answer: one added later is picked up by the
  // next write.
  auto* body = c->AddComponent<engine::Rigidbody>();
  c->SetVelocity(engine::Vector3(1, 2, 3));
  EXPECT_TRUE(body->Velocity() == engine::Vector3(1, 2, 3));
  engine::DestroyImmediate(body);
  EXPECT_TRUE(c->velocity() == engine::Vector3::zero) << "a destroyed body is looked up again";
}

TEST_F(BehaviourBasesTest, CachedBehaviourCreateParentsWithAnIdentityPose) {
  SceneObject* root = SceneObject::Create("root");
  root->GetTransform()->SetPosition(engine::Vector3(5, 0, 0));
  Cached* c = SceneObject::Create("c")->AddComponent<Cached>();
  // A scale other than one, so that the reset done by Create can be seen.
  c->GetTransform()->SetLocalScale(engine::Vector3(3, 3, 3));
  c->Create(root->GetTransform());
  EXPECT_EQ(c->parent(), root->GetTransform());
  EXPECT_TRUE(c->localPosition() == engine::Vector3::zero);
  EXPECT_TRUE(c->localScale() == engine::Vector3::one);
  // The local position is zero, so the world position is the parent's own (5, 0, 0).
  EXPECT_TRUE(c->position() == engine::Vector3(5, 0, 0));
  c->SetGoActive(false);
  EXPECT_FALSE(c->goActive());
}

class Plus : public foundation::PlusBehaviour {};

TEST_F(BehaviourBasesTest, PlusBehaviourShorthandsAndDestroy) {
  Plus* parent = SceneObject::Create("parent")->AddComponent<Plus>();
  Plus* child = SceneObject::Create("child")->AddComponent<Plus>();
  parent->AddChild(child);
  EXPECT_EQ(child->parent(), parent->GetTransform());
  Ref<SceneObject> childObject = child->GetSceneObject();
  // Takes the whole scene object and not just the component, which is why the child parented under
  // it goes too.
  parent->Destroy();
  Step();
  EXPECT_FALSE(childObject);
}

// A component with values of each kind, to see which ones a nested template copies.
class Tint : public engine::Behaviour {
 public:
  // The zero default marks a Tint that no copy has reached, since the template's values are 2, 3
  // and 4.
  float strength = 0;
  std::string label;
  int enables = 0;
  // Lists the fields by name for code that walks a component's values. Enables is left out, so it
  // stays a plain count of OnEnable calls.
  static void DescribeFields(auto& f) {
    f.Field("strength", &Tint::strength);
    f.Field("label", &Tint::label);
  }

 protected:
  void OnEnable() override { ++enables; }
};

// Each test instantiates a target whose children match the template fully, in part or not at all,
// then reads which strengths were carried over.
class NestedTemplateTest : public engine::testing::EngineTest {
 protected:
  // A template "Look": Tint(2, "skin") with children A (Tint 3) and B (Tint 4).
  void SetUp() override {
    EngineTest::SetUp();
    engine::Templates::Register("Look", [](SceneObject& root) {
      Tint* t = root.AddComponent<Tint>();
      t->strength = 2;
      t->label = "skin";
      root.GetTransform()->SetLocalScale(engine::Vector3(2, 2, 2));
      // Children are added in the order A, B, and that order matters because the targets are
      // matched against it.
      for (auto [name, value] : {std::pair{"A", 3.0f}, std::pair{"B", 4.0f}})
        SceneObject::CreateTemplate(name, &root)->AddComponent<Tint>()->strength = value;
    });
  }
  // Makes an uninstantiated target with one plain Tint per name. Everything in it is a template,
  // so nothing wakes and no copy is made until a test instantiates it.
  static SceneObject* Target(std::vector<const char*> children) {
    SceneObject* target = SceneObject::CreateTemplate("target");
    target->AddComponent<Tint>();
    for (const char* name : children) SceneObject::CreateTemplate(name, target)->AddComponent<Tint>();
    target->AddComponent<foundation::NestedTemplate>()->_sourceTemplate = engine::Templates::Get("Look");
    return target;
  }
  static float Strength(SceneObject* o) { return o->GetComponent<Tint>()->strength; }
};

TEST_F(NestedTemplateTest, CopiesValueFieldsDownMatchingChildrenAndReenables) {
  // Instantiating wakes NestedTemplate on the live copy, and the values are already there when the
  // call returns.
  SceneObject* live = engine::Instantiate(Target({"A", "B"}));
  Tint* top = live->GetComponent<Tint>();
  EXPECT_EQ(top->strength, 2);
  EXPECT_EQ(top->label, "") << "texts are not carried over";
  // The first enable comes from instantiation, the second from the switch off and on.
  EXPECT_EQ(top->enables, 2) << "deactivated and reactivated after the copy";
  EXPECT_TRUE(live->GetTransform()->LocalScale() == engine::Vector3(2, 2, 2));
  EXPECT_EQ(Strength(live->Children()[0]), 3);
  EXPECT_EQ(Strength(live->Children()[1]), 4);
  Step();
  // Three are the top, A and B of the live object. A leftover copy of the template would add its
  // own three.
  EXPECT_EQ(engine::FindObjectsOfType<Tint>().size(), 3u) << "the temporary copy of the template is gone";
}

TEST_F(NestedTemplateTest, ChildCountMismatchCopiesOnlyTheTop) {
  SceneObject* live = engine::Instantiate(Target({"A"}));
  // The top still takes strength 2, but with one child against two the children are left out
  // altogether: A keeps 0 although its name matches.
  EXPECT_EQ(Strength(live), 2);
  EXPECT_EQ(Strength(live->Children()[0]), 0);
}

TEST_F(NestedTemplateTest, ChildWithAnotherNameIsSkippedButItsSiblingsAreNot) {
  SceneObject* live = engine::Instantiate(Target({"X", "B"}));
  // The counts agree, so the children are compared one by one. X against A fails and keeps 0,
  // while B against B takes 4.
  EXPECT_EQ(Strength(live->Children()[0]), 0);
  EXPECT_EQ(Strength(live->Children()[1]), 4);
}

}  // namespace

TEST_F(BehaviourBasesTest, SlotsFirstUsedInAWorldAreEmptiedByItsResetAndServeTheNextAfresh) {
  using Managers::Foreman;
  using Managers::IWeather;
  using Managers::Quarry;
  using Managers::Rain;
  engine::Ref<Foreman> lastForeman;
  // The first pass covers slots that have never been used before; the second shows that a reset
  // leaves them working and is able to empty them again.
  for (int world = 0; world < 2; ++world) {
    SCOPED_TRACE(world);
    EXPECT_FALSE(Quarry::InstanceExist());
    EXPECT_FALSE(Foreman::IsExist());
    EXPECT_EQ(app::ServiceSlot<IWeather>::Get(), nullptr);
    ASSERT_TRUE(Quarry::Create(false));
    Foreman* foreman = Foreman::Instance();
    ASSERT_NE(foreman, nullptr);
    EXPECT_EQ(Foreman::Instance(), foreman) << "the registered one, asked again";
    // Checked through the Ref because a new foreman could happen to sit at the old one's address.
    if (world > 0) EXPECT_FALSE(lastForeman) << "the last world's one went with it";
    lastForeman = foreman;
    auto rain = std::make_shared<Rain>();
    app::ServiceSlot<IWeather>::Set(rain);
    EXPECT_EQ(app::ServiceSlot<IWeather>::Get(), rain.get());
    std::weak_ptr<Rain> held = rain;
    // Gives up the test's own share, so the weak pointer now tells whether the slot still holds
    // the service.
    rain.reset();
    EXPECT_FALSE(held.expired()) << "the slot owns what it was given";
    engine::World::Reset();
    EXPECT_TRUE(held.expired()) << "a reset lets go of the service";
    EXPECT_FALSE(Quarry::InstanceExist());
    EXPECT_FALSE(Foreman::IsExist());
    EXPECT_EQ(app::ServiceSlot<IWeather>::Get(), nullptr);
  }
}

TEST_F(BehaviourBasesTest, SlotsFirstUsedByAnInstallationServeItAndAreEmptiedByTheReset) {
  using Managers::IProbe;
  for (int world = 0; world < 2; ++world) {
    SCOPED_TRACE(world);
    // The slot is first touched by Set here, with no Get beforehand, so the installation itself
    // must be enough for the reset to know of it.
    auto owned = std::make_shared<Managers::OwnedProbe>();
    app::ServiceSlot<IProbe<0>>::Set(owned);
    EXPECT_EQ(app::ServiceSlot<IProbe<0>>::Get(), owned.get());
    std::weak_ptr<Managers::OwnedProbe> held = owned;
    owned.reset();
    engine::World::Reset();
    EXPECT_TRUE(held.expired()) << "a reset lets go of the service";
    EXPECT_EQ(app::ServiceSlot<IProbe<0>>::Get(), nullptr);
  }
  // Declared outside the loop because the slot holds just its address; it must outlive both
  // worlds.
  Managers::SelfProbe probe;
  for (int world = 0; world < 2; ++world) {
    SCOPED_TRACE(world);
    SceneObject* owner = SceneObject::Create("Owner");
    // The owner stands for the lifetime of the registration: the probe is served for as long as
    // this object exists.
    app::ServiceSlot<IProbe<1>>::Set(&probe, owner);
    EXPECT_EQ(app::ServiceSlot<IProbe<1>>::Get(), &probe);
    engine::DestroyImmediate(owner);
    EXPECT_EQ(app::ServiceSlot<IProbe<1>>::Get(), nullptr) << "absent once its owner is destroyed";
    // Installed again under a living owner, so the reset below has a registration to clear.
    app::ServiceSlot<IProbe<1>>::Set(&probe, SceneObject::Create("Next owner"));
    EXPECT_EQ(app::ServiceSlot<IProbe<1>>::Get(), &probe);
    engine::World::Reset();
    EXPECT_EQ(app::ServiceSlot<IProbe<1>>::Get(), nullptr);
  }
}
