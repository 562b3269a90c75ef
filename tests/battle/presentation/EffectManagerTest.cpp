// The effect service: pooled effects behind holders, the pool's bound, the lock, the looping
// ailment effects per actor, the battle speed on particles and animators, and the settings asset.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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

class EffectManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    manager = engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
  }

  // An effect template with a particle system on its root and an animator on a child.
  static engine::SceneObject* Template(const std::string& name, float finishTime = 0.0f) {
    nlohmann::json components = nlohmann::json::array({{{"type", "engine.ParticleSystem"}}});
    if (finishTime > 0)
      components.push_back({{"type", "Battle.PoolableEffect"}, {"fields", {{"_FINISH_TIME", finishTime}}}});
    nlohmann::json node = {{"name", name},
                           {"components", components},
                           {"children", {{{"name", "Body"}, {"components", {{{"type", "engine.Animator"}}}}}}}};
    return engine::Templates::FromJson(node, name);
  }

  engine::Transform* pool() const { return manager->poolEffectParent()->myTransform(); }
  static engine::SceneObject* EffectOf(engine::SceneObject* holder) {
    return holder->GetTransform()->GetChild(0)->GetSceneObject();
  }
  static void Return(engine::SceneObject* holder) { EffectOf(holder)->GetComponent<PoolableEffect>()->ReturnToPool(); }
  static Actor* MakeActor(const char* name) { return engine::SceneObject::Create(name)->AddComponent<Actor>(); }

  EffectManager* manager = nullptr;
};

TEST_F(EffectManagerTest, WakesWithItsPoolFarAwayAndServesTheEffectSeamWhileItLives) {
  EXPECT_EQ(EffectManager::Instance(), manager);
  EXPECT_EQ(Presentation::IEffectManager::Instance(), manager);
  engine::SceneObject* poolObject = manager->poolEffectParent()->GetSceneObject();
  EXPECT_EQ(poolObject->Name(), "PoolEffectParent");
  EXPECT_EQ(poolObject->GetTransform()->Parent(), nullptr);
  EXPECT_EQ(poolObject->GetTransform()->LocalPosition(), engine::Vector3(-1000, -1000, -1000));
  EXPECT_FALSE(manager->locked());

  engine::DestroyImmediate(manager->GetSceneObject());
  EXPECT_EQ(Presentation::IEffectManager::Instance(), nullptr);
  EXPECT_EQ(EffectManager::Instance(), nullptr);
}

TEST_F(EffectManagerTest, TwoPlacementsWithOnePooledCopyTakeItThenInstantiateAndBothComeBackByName) {
  engine::SceneObject* spark = Template("fx_spark");
  manager->AddPoolEffect(spark);
  manager->AddPoolEffect(spark);  // pre-warming keeps one copy per name
  ASSERT_EQ(pool()->ChildCount(), 1);
  engine::SceneObject* pooled = pool()->GetChild(0)->GetSceneObject();
  EXPECT_EQ(pooled->Name(), "fx_spark");
  EXPECT_FALSE(pooled->ActiveSelf());

  engine::SceneObject* first = manager->Generate(spark, {2, 2, 2});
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

TEST_F(EffectManagerTest, AFullPoolDestroysThe101stReturnAndWarmsNothingMore) {
  std::vector<engine::SceneObject*> holders;
  for (int i = 0; i < 101; ++i) holders.push_back(manager->Generate(Template("fx_" + std::to_string(i)), engine::Vector3::one));
  for (engine::SceneObject* holder : holders) Return(holder);
  EXPECT_EQ(pool()->ChildCount(), 100);
  Step();
  EXPECT_EQ(holders.back()->GetTransform()->ChildCount(), 0);  // the last effect was destroyed

  manager->AddPoolEffect(Template("fx_more"));
  EXPECT_EQ(pool()->ChildCount(), 100);
  EXPECT_EQ(manager->poolEffectParent()->FindPooled("fx_more"), nullptr);
}

TEST_F(EffectManagerTest, GeneratingWithoutTemplateMakesNothing) {
  EXPECT_EQ(manager->Generate(nullptr, engine::Vector3::one), nullptr);
  manager->AddPoolEffect(nullptr);
  EXPECT_EQ(pool()->ChildCount(), 0);
}

TEST_F(EffectManagerTest, ReleasingTheLockRaisesOnUnlockOnceHoweverOftenItWasTaken) {
  int raised = 0;
  manager->onUnlock().Add([&] { ++raised; });
  manager->SetLocked(false);
  EXPECT_EQ(raised, 0);
  manager->SetLocked(true);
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
  Step();
  EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 2.0f);
  EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);

  // Back in the pool it no longer listens; taken again, it picks up the speed in force.
  Return(holder);
  BattleTime::SetBattleSpeed(1.0f);
  Step();
  EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 2.0f);
  EXPECT_EQ(EffectOf(manager->Generate(speedTemplate, engine::Vector3::one)), effect);
  EXPECT_FLOAT_EQ(particles->SimulationSpeed(), 1.0f);
  EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
}

TEST_F(EffectManagerTest, AnEffectWithAFinishTimeReturnsItselfAfterThatMuchBattleTime) {
  engine::SceneObject* holder = manager->Generate(Template("fx_timed", 0.5f), engine::Vector3::one);
  engine::SceneObject* effect = EffectOf(holder);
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
  Step(6);
  EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(EffectManagerTest, ReturningWithoutPoolRemovesOnlyTheMarker) {
  engine::SceneObject* holder = manager->Generate(Template("fx_lone"), engine::Vector3::one);
  engine::SceneObject* effect = EffectOf(holder);
  auto* marker = effect->GetComponent<PoolableEffect>();
  marker->SetPool(nullptr);
  marker->ReturnToPool();
  Step();
  EXPECT_EQ(effect->GetComponent<PoolableEffect>(), nullptr);
  EXPECT_EQ(effect->GetTransform()->Parent(), holder->GetTransform());
  EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(EffectManagerTest, AilmentLoopsAreRecordedPerActorAndAilmentAndTakenDownByRemoval) {
  Actor* hero = MakeActor("hero");
  Actor* foe = MakeActor("foe");
  engine::SceneObject* poisonTemplate = Template("fx_poison");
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
  manager->RemoveStatusAilmentEffectObject(hero, StatusAilments::Stun, 0.0f);  // not recorded
  manager->RemoveStatusAilmentEffectObject(foe, StatusAilments::Poison, 0.0f);
  Step(2);
  EXPECT_FALSE(poison);
  EXPECT_TRUE(sleep);
  EXPECT_TRUE(manager->HasStatusAilmentEffectObjects(hero));
  manager->RemoveStatusAilmentEffectObject(hero, StatusAilments::Sleep, 0.0f);
  EXPECT_TRUE(manager->IsShowingStatusAilmentEffect(hero));
  EXPECT_FALSE(manager->HasStatusAilmentEffectObjects(hero));
}

TEST_F(EffectManagerTest, RemovingAnActorsEffectsTakesEveryHolderAfterTheDelayActiveOrNot) {
  Actor* hero = MakeActor("hero");
  engine::Ref<engine::SceneObject> poison = manager->Generate(Template("fx_poison"), engine::Vector3::one);
  engine::Ref<engine::SceneObject> hidden = manager->Generate(Template("fx_sleep"), engine::Vector3::one);
  hidden->SetActive(false);
  manager->PoolStatusAilmentEffectObject(hero, StatusAilments::Poison, poison.Get());
  manager->PoolStatusAilmentEffectObject(hero, StatusAilments::Sleep, hidden.Get());

  manager->RemoveStatusAilmentEffectObject(hero, 0.5f);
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
  for (int kind = 101; kind <= 108; ++kind) {
    const SoulbrandInfo* info = settings->Find(static_cast<GameDefine::SoulbrandType>(kind));
    ASSERT_NE(info, nullptr) << kind;
    EXPECT_FLOAT_EQ(info->_trailScale, 1.0f);
  }
  EXPECT_EQ(settings->Find(GameDefine::SoulbrandType::Sniper), nullptr);
}

TEST_F(EffectManagerTest, ThePresentationObjectForwardsTheLockTheDurationAndTheAilmentQueries) {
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
