// The effect service: pooled effects behind holders, the pool's bound, the lock, the looping
// ailment effects per actor, the battle speed on particles and animators, and the settings asset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/EffectSettings.h"
#include "battle/presentation/IEffectManager.h"
#include "battle/presentation/PoolEffectParent.h"
#include "battle/presentation/PoolableEffect.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace Battle::Effect {
namespace {

// Gives each test a manager created on its own object, plus helpers that follow an effect's round
// trip. Template() turns JSON into an effect template, and the manager's Generate() answers with a
// holder whose child 0 is the playing effect. EffectOf() goes from holder to effect, and Return()
// sends that effect back under pool(). The tests read state from that hierarchy (parent, child
// count, name, active flag), so a change in how holders or the pool nest their children breaks the
// helpers before it breaks a test.
class EffectManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The tests do not set a starting speed: the speed test expects a particle speed of 1 straight
    // after its first Generate, although other tests leave the battle speed at 2. Initialising the
    // clock here, before the manager exists, is what that expectation rests on.
    BattleTime::Initialize();
    manager = engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
  }

  // An effect template with a particle system on its root and an animator on a child.
  static engine::SceneObject* Template(const std::string& name, float finishTime = 0.0f) {
    // nlohmann reads a brace list made up of pairs that start with a string as an object, so the
    // inner braces become one object with a "type" key. The explicit array() keeps the outer level
    // an array, which push_back below can extend with a second component.
    nlohmann::json components = nlohmann::json::array({{{"type", "engine.ParticleSystem"}}});
    // With the default of 0 the template carries no PoolableEffect, yet Return() finds one on each
    // generated effect, so the component is supplied on the way through the manager. A template
    // that brings its own keeps its finish time, as the timed test shows.
    if (finishTime > 0)
      components.push_back({{"type", "Battle.PoolableEffect"}, {"fields", {{"_FINISH_TIME", finishTime}}}});
    // The animator sits one level below the root, so the speed test passes only if the battle
    // speed reaches components in children as well as those on the effect itself.
    nlohmann::json node = {{"name", name},
                           {"components", components},
                           {"children", {{{"name", "Body"}, {"components", {{{"type", "engine.Animator"}}}}}}}};
    return engine::Templates::FromJson(node, name);
  }

  engine::Transform* pool() const { return manager->poolEffectParent()->myTransform(); }
  // The holder must still have its effect: once Return() has run, the holder has no child, so a
  // test that needs the effect afterwards has to fetch it first.
  static engine::SceneObject* EffectOf(engine::SceneObject* holder) {
    return holder->GetTransform()->GetChild(0)->GetSceneObject();
  }
  // Goes through the marker component on the effect, as a playing effect would, not through the
  // pool. Without a delay the move is complete when the call returns; tests count the pool's
  // children right after it with no Step between.
  static void Return(engine::SceneObject* holder) { EffectOf(holder)->GetComponent<PoolableEffect>()->ReturnToPool(); }
  // A bare actor without data or model. The ailment tests need it only as the key under which
  // looping effects are recorded.
  static Actor* MakeActor(const char* name) { return engine::SceneObject::Create(name)->AddComponent<Actor>(); }

  EffectManager* manager = nullptr;
};

TEST_F(EffectManagerTest, WakesWithItsPoolFarAwayAndServesTheEffectSeamWhileItLives) {
  EXPECT_EQ(EffectManager::Instance(), manager);
  EXPECT_EQ(Presentation::IEffectManager::Instance(), manager);
  engine::SceneObject* poolObject = manager->poolEffectParent()->GetSceneObject();
  EXPECT_EQ(poolObject->Name(), "PoolEffectParent");
  // The pool object is a root of its own, not a child of the manager, so its position of -1000 on
  // each axis is also its world position.
  EXPECT_EQ(poolObject->GetTransform()->Parent(), nullptr);
  EXPECT_EQ(poolObject->GetTransform()->LocalPosition(), engine::Vector3(-1000, -1000, -1000));
  EXPECT_FALSE(manager->locked());

  // Immediate destruction lets the next two lines see both lookups cleared in the same frame. The
  // fixture's manager pointer is dead from here on, so nothing further down may use it.
  engine::DestroyImmediate(manager->GetSceneObject());
  EXPECT_EQ(Presentation::IEffectManager::Instance(), nullptr);
  EXPECT_EQ(EffectManager::Instance(), nullptr);
}

TEST_F(EffectManagerTest, TwoPlacementsWithOnePooledCopyTakeItThenInstantiateAndBothComeBackByName) {
  engine::SceneObject* spark = Template("fx_spark");
  manager->AddPoolEffect(spark);
  manager->AddPoolEffect(spark);  // pre-warming keeps one copy per name
  ASSERT_EQ(pool()->ChildCount(), 1);
  // Remembered to prove reuse by identity: the first Generate below must hand out this very
  // object, not merely one of the same name.
  engine::SceneObject* pooled = pool()->GetChild(0)->GetSceneObject();
  EXPECT_EQ(pooled->Name(), "fx_spark");
  EXPECT_FALSE(pooled->ActiveSelf());

  engine::SceneObject* first = manager->Generate(spark, {2, 2, 2});
  // The single copy is already taken, so this call has to instantiate. That is why the second
  // effect still has the "(Clone)" suffix, while the pooled one was renamed to the plain template
  // name when it entered the pool.
  engine::SceneObject* second = manager->Generate(spark, {3, 3, 3});
  for (engine::SceneObject* holder : {first, second}) {
    EXPECT_EQ(holder->Name(), "effectParent");
    ASSERT_EQ(holder->GetTransform()->ChildCount(), 1);
    EXPECT_TRUE(EffectOf(holder)->ActiveInHierarchy());
  }
  EXPECT_EQ(EffectOf(first), pooled);
  EXPECT_EQ(EffectOf(second)->Name(), "fx_spark(Clone)");
  EXPECT_EQ(first->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(pool()->ChildCount(), 0);

  Return(first);
  Return(second);
  // The pool holds one more copy than pre-warming gave it: the effect instantiated on demand is
  // kept too. Both now bear the plain name, which lets a later search by template name find
  // either.
  ASSERT_EQ(pool()->ChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    engine::SceneObject* back = pool()->GetChild(i)->GetSceneObject();
    EXPECT_EQ(back->Name(), "fx_spark");
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_EQ(back->GetTransform()->LocalPosition(), engine::Vector3::zero);
  }
  // The holders are left empty and at scale one.
  EXPECT_EQ(first->GetTransform()->ChildCount(), 0);
  EXPECT_EQ(second->GetTransform()->LocalScale(), engine::Vector3::one);
}

// Notes each OnEnable and OnDisable with the parent and the local pose, to the bit, as it is then.
class PoseLog : public engine::Behaviour {
 public:
  // Stays null until the test assigns it after AddComponent has returned, so an OnEnable raised
  // while the component is being added writes nothing.
  std::vector<std::string>* log = nullptr;

 protected:
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }

 private:
  void Note(const char* what) {
    if (!log) return;
    log->push_back(what + Pose(*GetTransform()));
  }

 public:
  static std::string Pose(const engine::Transform& t) {
    // The parent goes into the text by name, not by address. The twin's parents therefore have to
    // be named exactly like the real ones, "PoolEffectParent" and "effectParent", or equal moves
    // would give different logs.
    std::string text = " under " + (t.Parent() ? t.Parent()->GetSceneObject()->Name() : std::string("-"));
    const engine::Vector3 p = t.LocalPosition(), s = t.LocalScale();
    const engine::Quaternion q = t.LocalRotation();
    // Writing the raw bits makes the comparison exact: 1.0f becomes 1065353216, and a result off
    // by the last bit gives another number. Even 0.0f and -0.0f differ here, although they compare
    // equal as floats.
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) text += " " + std::to_string(std::bit_cast<uint32_t>(f));
    return text;
  }
};

// The pool and its twin far off, turned and unevenly scaled or at rest.
void PlacePools(engine::Transform* pool, engine::SceneObject* twinPool, bool turned) {
  // Both pools get the same pose at the start of each case, since they outlive the cases and would
  // otherwise keep the turn and scale of the one before.
  for (engine::Transform* p : {pool, twinPool->GetTransform()}) {
    p->SetLocalPosition({-1000, -1000, -1000});
    p->SetLocalRotation(turned ? engine::Quaternion::Euler(20, 135, -10) : engine::Quaternion::identity);
    p->SetLocalScale(turned ? engine::Vector3(2, 0.5f, 1.5f) : engine::Vector3::one);
  }
}

// A returned effect keeps its world rotation and scale under the pool and sits at its origin, as
// the engine's move keeping the world pose then a zero position give it, to the bit; whatever
// runs on the way sees what it saw then. Each case is checked against a twin moved so.
TEST_F(EffectManagerTest, AReturnedEffectKeepsItsWorldRotationAndScaleUnderThePoolAsTheEnginesMoveWould) {
  // holderHidden makes the effect inactive in the hierarchy although its own flag is on, so moving
  // it under a visible pool enables it. poolHidden is the reverse: the move itself disables it,
  // and switching off its own flag afterwards raises nothing more.
  struct Case {
    const char* name;
    bool holderHidden;
    bool poolHidden;
    bool poolTurned;
  };
  const Case cases[] = {{"a holder and pool at rest", false, false, false},
                        {"a turned, unevenly scaled pool", false, false, true},
                        {"a hidden holder: the effect shows on the way", true, false, true},
                        {"a hidden pool: the effect hides on the move", false, true, true}};
  engine::SceneObject* twinPool = engine::SceneObject::Create("PoolEffectParent");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlacePools(pool(), twinPool, c.poolTurned);
    // Each case uses its own template name. The effect of an earlier case stays in the pool with
    // its changed scale and its PoseLog, and a shared name would hand that object out again
    // instead of a new one.
    engine::SceneObject* holder = manager->Generate(Template(std::string("fx_pose_") + c.name), {1.5f, 0.75f, 2});
    engine::SceneObject* twinHolder = engine::SceneObject::Create("effectParent");
    engine::SceneObject* effect = EffectOf(holder);
    engine::SceneObject* twin = engine::SceneObject::Create("twin");
    twin->GetTransform()->SetParent(twinHolder->GetTransform(), false);
    for (engine::SceneObject* h : {holder, twinHolder}) {
      h->GetTransform()->SetLocalPosition({4, 1, -2});
      h->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(-30, 70, 15));
      h->GetTransform()->SetLocalScale({1.5f, 0.75f, 2});
    }
    for (engine::SceneObject* e : {effect, twin}) {
      e->GetTransform()->SetLocalPosition({0.5f, 0.25f, 0});
      e->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(10, -45, 80));
      e->GetTransform()->SetLocalScale({1.25f, 1, 0.8f});
    }
    std::vector<std::string> logs[2];
    effect->AddComponent<PoseLog>()->log = &logs[0];
    twin->AddComponent<PoseLog>()->log = &logs[1];
    // Hiding comes after the logs are attached, so it is itself logged as a disable. The clear()
    // calls below drop that entry and leave just what the return causes.
    if (c.holderHidden) {
      holder->SetActive(false);
      twinHolder->SetActive(false);
    }
    if (c.poolHidden) {
      pool()->GetSceneObject()->SetActive(false);
      twinPool->SetActive(false);
    }
    logs[0].clear();
    logs[1].clear();

    Return(holder);
    // The twin spells out the expected order. The holder's scale goes to one before the effect
    // leaves, so the world scale carried into the pool is the effect's own (1.25, 1, 0.8) and not
    // that multiplied by the holder's (1.5, 0.75, 2).
    twinHolder->GetTransform()->SetLocalScale(engine::Vector3::one);
    twin->GetTransform()->SetParent(twinPool->GetTransform(), true);
    // Zeroing must follow the move: the move keeping the world pose computes a new local position
    // and would overwrite an earlier zero. Deactivation comes last, so a hidden holder's effect is
    // enabled by the move and then disabled.
    twin->GetTransform()->SetLocalPosition(engine::Vector3::zero);
    twin->SetActive(false);

    EXPECT_EQ(effect->GetTransform()->Parent(), pool());
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(PoseLog::Pose(*effect->GetTransform()), PoseLog::Pose(*twin->GetTransform()));
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(logs[0].size(), c.holderHidden ? 2u : 1u) << "shown on the move, then hidden; or hidden once";
    // The pools are shown again for the next case. The returned effect and its twin are switched
    // off themselves, so this does not enable them.
    pool()->GetSceneObject()->SetActive(true);
    twinPool->SetActive(true);
  }
}

// A pooled effect taken again sits where it is placed, with the world scale it had under the
// pool, as the engine's move keeping the world pose then the placement give it, to the bit;
// whatever runs on the way sees what it saw then. Each case is checked against a twin moved so.
TEST_F(EffectManagerTest, ATakenEffectIsPlacedWithTheScaleItKeptAsTheEnginesMoveWould) {
  struct Case {
    const char* name;
    int parent;  // 0 the root, 1 a parent at rest, 2 a turned, unevenly scaled one
    bool parentHidden;
    bool poolTurned;
  };
  const Case cases[] = {{"to a parent at rest", 1, false, false},
                        {"from a turned pool to a turned parent", 2, false, true},
                        {"to the root", 0, false, true},
                        {"to a hidden parent: the effect hides on the move", 2, true, true}};
  engine::SceneObject* twinPool = engine::SceneObject::Create("PoolEffectParent");
  const engine::Vector3 position(2.5f, -1.25f, 6);
  const engine::Quaternion rotation = engine::Quaternion::Euler(15, -120, 33);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlacePools(pool(), twinPool, c.poolTurned);
    engine::SceneObject* effectTemplate = Template(std::string("fx_take_") + c.name);
    manager->AddPoolEffect(effectTemplate);
    // Looking a copy up leaves it in the pool: the Generate call further down still has to return
    // the same object.
    engine::SceneObject* effect = manager->poolEffectParent()->FindPooled(effectTemplate->Name());
    ASSERT_NE(effect, nullptr);
    engine::SceneObject* twin = engine::SceneObject::Create("twin");
    twin->GetTransform()->SetParent(twinPool->GetTransform(), false);
    // Hidden under its pool like the real pooled copy, so that both start from the same state and
    // the first logged event can be the enable.
    twin->SetActive(false);
    // Placement later replaces position and rotation, so of these values the scale is what shows
    // in the final pose. All three still matter for the log, because the enable is noted while the
    // effect is under the pool.
    for (engine::SceneObject* e : {effect, twin}) {
      e->GetTransform()->SetLocalPosition({0.5f, 0.25f, 0});
      e->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(10, -45, 80));
      e->GetTransform()->SetLocalScale({1.25f, 1, 0.8f});
    }
    // Entry 0 is for the real effect and entry 1 for the twin. Both stay null when the case places
    // at the root.
    engine::SceneObject* parents[2] = {nullptr, nullptr};
    if (c.parent != 0)
      for (engine::SceneObject*& parent : parents) {
        parent = engine::SceneObject::Create("effectParent");
        parent->GetTransform()->SetLocalPosition({4, 1, -2});
        if (c.parent == 2) {
          parent->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(-30, 70, 15));
          parent->GetTransform()->SetLocalScale({1.5f, 0.75f, 2});
        }
        if (c.parentHidden) parent->SetActive(false);
      }
    std::vector<std::string> logs[2];
    // Both objects are inactive at this point, so attaching the logs records nothing and no
    // clear() is needed before the taking.
    effect->AddComponent<PoseLog>()->log = &logs[0];
    twin->AddComponent<PoseLog>()->log = &logs[1];

    engine::Transform* to0 = parents[0] ? parents[0]->GetTransform() : nullptr;
    EXPECT_EQ(manager->poolEffectParent()->Generate(effectTemplate, position, rotation, to0), effect);
    engine::Transform* to1 = parents[1] ? parents[1]->GetTransform() : nullptr;
    // The twin is shown while still under the pool, then moved, then placed. The enable is
    // therefore logged with the pool as parent, and a hidden target adds a disable during the
    // move. Moving first would log another parent, or no event at all for a hidden one.
    twin->SetActive(true);
    twin->GetTransform()->SetParent(to1, true);
    // World position and rotation are set after the move, so the parent's own pose does not shift
    // the result. The local scale is the one part of the move that survives.
    twin->GetTransform()->SetPosition(position);
    twin->GetTransform()->SetRotation(rotation);

    EXPECT_EQ(effect->GetTransform()->Parent(), to0);
    EXPECT_EQ(PoseLog::Pose(*effect->GetTransform()), PoseLog::Pose(*twin->GetTransform()));
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(logs[0].size(), c.parentHidden ? 2u : 1u) << "shown, then hidden on the move; or shown once";
    engine::DestroyImmediate(twin);
  }
}

TEST_F(EffectManagerTest, AFullPoolDestroysThe101stReturnAndWarmsNothingMore) {
  std::vector<engine::SceneObject*> holders;
  // 101 different names mean that no Generate can reuse a copy, so 101 separate effects exist
  // before the first one is returned.
  for (int i = 0; i < 101; ++i) holders.push_back(manager->Generate(Template("fx_" + std::to_string(i)), engine::Vector3::one));
  for (engine::SceneObject* holder : holders) Return(holder);
  EXPECT_EQ(pool()->ChildCount(), 100);
  // The pool's count is right before this frame, but the surplus effect leaves its holder by being
  // destroyed, and the frame lets that destruction take place.
  Step();
  EXPECT_EQ(holders.back()->GetTransform()->ChildCount(), 0);  // the last effect was destroyed

  manager->AddPoolEffect(Template("fx_more"));
  EXPECT_EQ(pool()->ChildCount(), 100);
  EXPECT_EQ(manager->poolEffectParent()->FindPooled("fx_more"), nullptr);
}

// Over many names, some with several copies and some the engine would read as a path or as no
// name at all, every taking gets the first pooled copy of its name in the pool's order, or a new
// one; every return goes last. A list kept by hand says which, with no other reading of the pool
// in between, and the pool's order matches it at the end.
TEST_F(EffectManagerTest, TakingsOverManyNamesGetTheFirstPooledCopyOfTheirNameInThePoolsOrder) {
  std::vector<engine::SceneObject*> templates;
  // "fx_c(Clone)" is the odd one: its copies go back as "fx_c", which no longer equals the
  // template's name, so each taking of it makes a new effect and its pooled copies are never
  // picked.
  for (const char* name : {"fx_a", "fx_b", "fx/slash", "/fx_lead", "", "fx_c(Clone)", "fx_d"})
    templates.push_back(Template(name));
  for (int i = 0; i < 20; ++i) templates.push_back(Template("fx_" + std::to_string(i)));
  std::vector<engine::SceneObject*> pooled;  // the pool's children as they should be, in order
  struct Out {
    engine::SceneObject* holder;
    engine::SceneObject* effect;
    const engine::SceneObject* effectTemplate;
  };
  std::vector<Out> out;
  uint32_t seed = 5;
  // A small generator with a fixed seed, so each run takes the same steps. Unsigned overflow
  // wraps, and the shift drops the low bits, which repeat quickly in such generators. The first
  // draw: 5 becomes 1022226848, shifted 3993073, and modulo the 27 templates 16, which is "fx_9".
  auto next = [&seed](size_t n) { return static_cast<size_t>((seed = seed * 1664525u + 1013904223u) >> 8) % n; };
  // Back in the pool, a copy is named as its template with every "(Clone)" taken out.
  auto pooledName = [](const engine::SceneObject* t) {
    std::string name = t->Name() + "(Clone)";
    // The search resumes at the cut, so suffixes in a row all go: "fx_c(Clone)(Clone)" becomes
    // "fx_c". The 7 is the length of "(Clone)".
    for (size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)", at)) name.erase(at, 7);
    return name;
  };
  for (int step = 0; step < 600; ++step) {
    // Three draws in five take and two return, so effects in play pile up over the 600 steps while
    // the pool still sees steady traffic. With nothing out, the step takes without drawing.
    if (out.empty() || next(5) < 3) {
      const engine::SceneObject* t = templates[next(templates.size())];
      // The expected copy is worked out from the hand-kept list before Generate runs, because
      // Generate changes the pool. The first match in list order is the one that must come back.
      auto first = std::find_if(pooled.begin(), pooled.end(), [&](auto* o) { return o->Name() == t->Name(); });
      engine::SceneObject* expected = first == pooled.end() ? nullptr : *first;
      if (first != pooled.end()) pooled.erase(first);
      engine::SceneObject* holder = manager->Generate(t, engine::Vector3::one);
      ASSERT_NE(holder, nullptr);
      engine::SceneObject* effect = EffectOf(holder);
      if (expected) {
        ASSERT_EQ(effect, expected) << "step " << step << ", " << t->Name();
      } else {
        ASSERT_EQ(effect->Name(), t->Name() + "(Clone)") << "step " << step;
      }
      out.push_back({holder, effect, t});
    } else {
      const size_t at = next(out.size());
      engine::SceneObject* effect = out[at].effect;
      // Read before the return, since the return changes the count. A full pool destroys the
      // effect instead of keeping it, and then the list must not gain an entry.
      const bool kept = pool()->ChildCount() < PoolEffectParent::PoolSize;
      Return(out[at].holder);
      if (kept) {
        pooled.push_back(effect);
        ASSERT_EQ(effect->GetTransform()->Parent(), pool());
        ASSERT_EQ(effect->Name(), pooledName(out[at].effectTemplate));
      }
      out.erase(out.begin() + static_cast<ptrdiff_t>(at));
    }
    // The count is compared after each step, so a lost or extra copy is reported where it arises.
    // The order is compared once at the end, so that reading the children cannot influence the
    // takings.
    ASSERT_EQ(pool()->ChildCount(), static_cast<int>(pooled.size())) << "step " << step;
  }
  for (size_t i = 0; i < pooled.size(); ++i) EXPECT_EQ(pool()->GetChild(static_cast<int>(i))->GetSceneObject(), pooled[i]);
  Step();
}

TEST_F(EffectManagerTest, GeneratingWithoutTemplateMakesNothing) {
  EXPECT_EQ(manager->Generate(nullptr, engine::Vector3::one), nullptr);
  manager->AddPoolEffect(nullptr);
  EXPECT_EQ(pool()->ChildCount(), 0);
}

TEST_F(EffectManagerTest, ReleasingTheLockRaisesOnUnlockOnceHoweverOftenItWasTaken) {
  int raised = 0;
  manager->onUnlock().Add([&] { ++raised; });
  // Releasing a lock that is not held raises nothing, so the event marks the change from locked to
  // unlocked and not the call.
  manager->SetLocked(false);
  EXPECT_EQ(raised, 0);
  manager->SetLocked(true);
  // Locks are not counted: after two takings the first release already frees the manager and
  // raises the event, and the second finds nothing to release.
  manager->SetLocked(true);
  EXPECT_TRUE(manager->locked());
  manager->SetLocked(false);
  manager->SetLocked(false);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(manager->locked());
}

TEST_F(EffectManagerTest, ParticleAndAnimatorSpeedsFollowTheBattleSpeedWhileTheEffectPlays) {
  engine::SceneObject* speedTemplate = Template("fx_speed");
  engine::SceneObject* holder = manager->Generate(speedTemplate, engine::Vector3::one);
  engine::SceneObject* effect = EffectOf(holder);
  auto* particles = effect->GetComponent<engine::ParticleSystem>();
  auto* animator = effect->GetComponentInChildren<engine::Animator>();
  EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 1.0f);

  BattleTime::SetBattleSpeed(2.0f);
  // A playing effect takes a new speed over during a frame, so the checks need this Step. An
  // effect taken from the pool has the current speed at once, as the last lines check without one.
  Step();
  EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 2.0f);
  EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);

  // Back in the pool it no longer listens; taken again, it picks up the speed in force.
  Return(holder);
  BattleTime::SetBattleSpeed(1.0f);
  Step();
  // Still 2 although the battle runs at 1: the pooled effect keeps its last speed until it is
  // taken again.
  EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 2.0f);
  EXPECT_EQ(EffectOf(manager->Generate(speedTemplate, engine::Vector3::one)), effect);
  EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 1.0f);
  EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
}

TEST_F(EffectManagerTest, AnEffectWithAFinishTimeReturnsItselfAfterThatMuchBattleTime) {
  engine::SceneObject* holder = manager->Generate(Template("fx_timed", 0.5f), engine::Vector3::one);
  engine::SceneObject* effect = EffectOf(holder);
  // A frame is 1/60 second, so 20 frames are 0.33 seconds, short of the 0.5 finish time, and 40
  // are 0.67, past it.
  Step(20);
  EXPECT_TRUE(effect->ActiveSelf());
  Step(20);
  EXPECT_FALSE(effect->ActiveSelf());
  EXPECT_EQ(effect->GetTransform()->Parent(), pool());
}

TEST_F(EffectManagerTest, ADelayedReturnCountsBattleTime) {
  engine::SceneObject* holder = manager->Generate(Template("fx_delay"), engine::Vector3::one);
  engine::SceneObject* effect = EffectOf(holder);
  BattleTime::SetBattleSpeed(2.0f);
  Step();
  effect->GetComponent<PoolableEffect>()->ReturnToPool(1.0f);
  Step(25);  // 25 frames at speed 2 are 0.83 battle seconds
  EXPECT_TRUE(effect->ActiveSelf());
  // 31 frames at speed 2 make 1.03 battle seconds but just 0.52 real ones, so a delay counted in
  // real time would leave the effect active here.
  Step(6);
  EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(EffectManagerTest, ReturningWithoutPoolRemovesOnlyTheMarker) {
  engine::SceneObject* holder = manager->Generate(Template("fx_lone"), engine::Vector3::one);
  engine::SceneObject* effect = EffectOf(holder);
  auto* marker = effect->GetComponent<PoolableEffect>();
  marker->SetPool(nullptr);
  marker->ReturnToPool();
  // The marker is gone after a frame, while the effect itself stays active under its holder.
  // Without a pool to go to, the return does not touch the effect's place in the scene.
  Step();
  EXPECT_EQ(effect->GetComponent<PoolableEffect>(), nullptr);
  EXPECT_EQ(effect->GetTransform()->Parent(), holder->GetTransform());
  EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(EffectManagerTest, AilmentLoopsAreRecordedPerActorAndAilmentAndTakenDownByRemoval) {
  Actor* hero = MakeActor("hero");
  Actor* foe = MakeActor("foe");
  engine::SceneObject* poisonTemplate = Template("fx_poison");
  // The test asks about these holders after their destruction. A Ref turns false when its object
  // is gone, where a plain pointer would dangle.
  engine::Ref<engine::SceneObject> poison = manager->Generate(poisonTemplate, engine::Vector3::one);
  engine::Ref<engine::SceneObject> again = manager->Generate(poisonTemplate, engine::Vector3::one);
  engine::Ref<engine::SceneObject> sleep = manager->Generate(Template("fx_sleep"), engine::Vector3::one);
  manager->PoolStatusAilmentEffectObject(hero, StatusAilments::Poison, poison.Get());
  manager->PoolStatusAilmentEffectObject(hero, StatusAilments::Poison, again.Get());
  manager->PoolStatusAilmentEffectObject(hero, StatusAilments::Sleep, sleep.Get());
  Step();
  // The second loop of the same pair is not kept running unrecorded.
  EXPECT_TRUE(poison);
  EXPECT_FALSE(again);
  EXPECT_TRUE(manager->IsShowingStatusAilmentEffect(hero));
  EXPECT_FALSE(manager->IsShowingStatusAilmentEffect(foe));

  // One ailment: the entry stays, empty once its last effect is gone.
  manager->RemoveStatusAilmentEffectObject(hero, StatusAilments::Poison, 0.0f);
  // This ailment and the foe below have no record. Both calls must pass without harming the hero's
  // remaining sleep effect, which is checked after the frames.
  manager->RemoveStatusAilmentEffectObject(hero, StatusAilments::Stun, 0.0f);  // not recorded
  manager->RemoveStatusAilmentEffectObject(foe, StatusAilments::Poison, 0.0f);
  Step(2);
  EXPECT_FALSE(poison);
  EXPECT_TRUE(sleep);
  EXPECT_TRUE(manager->HasStatusAilmentEffectObjects(hero));
  manager->RemoveStatusAilmentEffectObject(hero, StatusAilments::Sleep, 0.0f);
  // The two queries differ on an emptied entry: IsShowing answers for the entry's existence, Has
  // for effects within it. The record changes at once, with no Step after the removal.
  EXPECT_TRUE(manager->IsShowingStatusAilmentEffect(hero));
  EXPECT_FALSE(manager->HasStatusAilmentEffectObjects(hero));
}

TEST_F(EffectManagerTest, RemovingAnActorsEffectsTakesEveryHolderAfterTheDelayActiveOrNot) {
  Actor* hero = MakeActor("hero");
  engine::Ref<engine::SceneObject> poison = manager->Generate(Template("fx_poison"), engine::Vector3::one);
  engine::Ref<engine::SceneObject> hidden = manager->Generate(Template("fx_sleep"), engine::Vector3::one);
  // An inactive holder must go too, so the delay cannot depend on the holder's own frame updates.
  hidden->SetActive(false);
  manager->PoolStatusAilmentEffectObject(hero, StatusAilments::Poison, poison.Get());
  manager->PoolStatusAilmentEffectObject(hero, StatusAilments::Sleep, hidden.Get());

  manager->RemoveStatusAilmentEffectObject(hero, 0.5f);
  // The record is dropped immediately, while the holders live out the 0.5 seconds: still there
  // after 20 frames (0.33), gone after 40 (0.67).
  EXPECT_FALSE(manager->IsShowingStatusAilmentEffect(hero));
  Step(20);
  EXPECT_TRUE(poison);
  Step(20);
  EXPECT_FALSE(poison);
  EXPECT_FALSE(hidden);
}

TEST_F(EffectManagerTest, RemovingFromAllDestroysAtOnceAndForgetsEveryActor) {
  Actor* hero = MakeActor("hero");
  Actor* foe = MakeActor("foe");
  engine::Ref<engine::SceneObject> a = manager->Generate(Template("fx_a"), engine::Vector3::one);
  engine::Ref<engine::SceneObject> b = manager->Generate(Template("fx_b"), engine::Vector3::one);
  manager->PoolStatusAilmentEffectObject(hero, StatusAilments::Poison, a.Get());
  manager->PoolStatusAilmentEffectObject(foe, StatusAilments::Stun, b.Get());
  manager->RemoveStatusAilmentFromAll();
  Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(manager->IsShowingStatusAilmentEffect(hero));
  EXPECT_FALSE(manager->IsShowingStatusAilmentEffect(foe));
}

TEST_F(EffectManagerTest, TheCommittedSettingsGiveSixSecondsAndUnitTrailsForTheMeleeKinds) {
  EffectSettings* settings = EffectSettings::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(EffectSettings::Instance(), settings);
  EXPECT_FLOAT_EQ(settings->_defaultEffectDuration, 6.0f);
  ASSERT_EQ(settings->_soulbrandInfos.size(), 8u);
  // Numbers 101 to 108 are the eight entries counted above, so the loop accounts for the whole
  // list. Sniper stands for a kind without an entry, for which Find gives null.
  for (int kind = 101; kind <= 108; ++kind) {
    const SoulbrandInfo* info = settings->Find(static_cast<GameDefine::SoulbrandType>(kind));
    ASSERT_NE(info, nullptr) << kind;
    EXPECT_FLOAT_EQ(info->_trailScale, 1.0f);
  }
  EXPECT_EQ(settings->Find(GameDefine::SoulbrandType::Sniper), nullptr);
}

TEST_F(EffectManagerTest, ThePresentationObjectForwardsTheLockTheDurationAndTheAilmentQueries) {
  // The presentation object is handed no pointer to the manager, so each call checked below has to
  // find the living manager by itself.
  auto* presentation =
      engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
  Actor* hero = MakeActor("hero");
  EXPECT_FLOAT_EQ(presentation->defaultEffectDuration(), 6.0f);

  presentation->SetEffectsLocked(true);
  EXPECT_TRUE(manager->locked());
  presentation->SetEffectsLocked(false);
  EXPECT_FALSE(manager->locked());

  engine::Ref<engine::SceneObject> poison = manager->Generate(Template("fx_poison"), engine::Vector3::one);
  manager->PoolStatusAilmentEffectObject(hero, StatusAilments::Poison, poison.Get());
  EXPECT_TRUE(presentation->HasStatusAilmentEffectObjects(hero));
  EXPECT_TRUE(presentation->IsShowingStatusAilmentEffect(hero));
  presentation->RemoveStatusAilmentEffectObject(hero, StatusAilments::None, 0.0f);  // None: all of them
  EXPECT_FALSE(presentation->IsShowingStatusAilmentEffect(hero));
  Step(2);
  EXPECT_FALSE(poison);
}

}  // namespace
}  // namespace Battle::Effect
