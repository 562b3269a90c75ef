// An actor's ailment reaction at rest behind the battle's own presentation: the effect service
// keeping a loop for the actor, the enemy cursor coming on and a presentation installed wake it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/flow/BattleTime.h"
#include "battle/hud/EnemyCursorController.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/EffectManager.h"
#include "battle/turn/PerformanceManager.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/UpdateHooks.h"
#include "tests/battle/turn/FakePerformancePresentation.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

using S = StatusAilments;
using P = StatusAilmentsEffectPriority;

// Turns the enemy cursor on from its own update, once armed.
class CursorSwitch : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Test.CursorSwitch";
  bool armed = false;
  static void DescribeFields(auto&) {}

 protected:
  void Update() override {
    if (std::exchange(armed, false)) Hud::EnemyCursorController::SetEnable(true);
  }
};

}  // namespace
ENGINE_REGISTER_TYPE(CursorSwitch);
namespace {

class AilmentReactionRestTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Build();
  }
  void Build() {
    BattleTime::Initialize();
    effects = engine::SceneObject::Create("EffectManager")->AddComponent<Effect::EffectManager>();
    engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
    reaction = Ailing("hero", &hero);
  }
  // An actor holding poison, its reaction started.
  static StatusAilmentAction* Ailing(const char* name, Actor** actor) {
    engine::SceneObject* root = engine::SceneObject::Create(name);
    *actor = root->AddComponent<Actor>();
    auto* ailing = root->AddComponent<StatusAilmentAction>();
    Step();
    ailing->RegistrationStatusAilment(S::Poison, P::Poison);
    return ailing;
  }

  bool Resting() const { return engine::IsUpdateHookSuspended(*reaction, engine::UpdateHook::Update); }
  engine::SceneObject* Loop() const {
    return effects->Generate(engine::Templates::FromJson({{"name", "fx_poison"}}, "fx_poison"), engine::Vector3::one);
  }

  Effect::EffectManager* effects = nullptr;
  Actor* hero = nullptr;
  StatusAilmentAction* reaction = nullptr;
};

TEST_F(AilmentReactionRestTest, ALoopKeptForTheActorWakesItToTakeTheLoopDownOutsideTheBattleDisplay) {
  Step();
  ASSERT_TRUE(Resting());
  engine::Ref<engine::SceneObject> loop(Loop());
  effects->PoolStatusAilmentEffectObject(hero, S::Poison, loop.Get());
  EXPECT_FALSE(Resting());
  Step(2);
  EXPECT_FALSE(loop);
  EXPECT_FALSE(effects->IsShowingStatusAilmentEffect(hero));
  EXPECT_TRUE(Resting());
}

// Enabled, the cursor counts as on even where its object is inactive and no OnEnable comes.
TEST_F(AilmentReactionRestTest, TheEnemyCursorComingOnWakesItActiveOrNot) {
  engine::SceneObject* hud = engine::SceneObject::Create("Cursor");
  auto* cursor = hud->AddComponent<Hud::EnemyCursorController>();
  cursor->SetEnabled(false);
  Step();
  ASSERT_TRUE(Resting());
  cursor->SetEnabled(true);
  EXPECT_FALSE(Resting());
  Step(2);
  EXPECT_FALSE(Resting());  // asked each frame of the battle display

  Hud::EnemyCursorController::SetEnable(false);
  hud->SetActive(false);
  Step();
  ASSERT_TRUE(Resting());
  Hud::EnemyCursorController::SetEnable(true);
  ASSERT_TRUE(Hud::EnemyCursorController::IsEnabled());
  EXPECT_FALSE(Resting());
}

// The reaction rested on the answers of the presentation before; the new one shows a loop for
// its actor, which it takes down in the first frame.
TEST_F(AilmentReactionRestTest, APresentationInstalledWakesItToAnswerWhatThatOneShows) {
  testing::FakePerformancePresentation::Install();
  engine::Ref<engine::SceneObject> loop(Loop());
  effects->PoolStatusAilmentEffectObject(hero, S::Poison, loop.Get());
  Step();
  ASSERT_TRUE(Resting());
  ASSERT_TRUE(effects->IsShowingStatusAilmentEffect(hero));
  engine::SceneObject::Create("Next")->AddComponent<Presentation::BattlePresentation>();
  Step();
  EXPECT_FALSE(effects->IsShowingStatusAilmentEffect(hero));
}

// What befalls a resting reaction before the next wake: one that is there again takes the loop
// kept for its actor down; a wake finds nothing of one that is gone.
TEST_F(AilmentReactionRestTest, AReactionLeftWhileRestingIsAwakeWhenBackAndUntouchedWhenGone) {
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    bool takenDown;
  };
  const Case cases[] = {
      {"disabled and enabled again",
       [this] {
         reaction->SetEnabled(false);
         reaction->SetEnabled(true);
         EXPECT_FALSE(Resting());
         Step();
         ASSERT_TRUE(Resting());
       },
       true},
      {"destroyed",
       [this] {
         engine::Destroy(reaction);
         reaction = nullptr;
         Step();
       },
       false},
      {"a new world",
       [this] {
         engine::World::Reset();
         Build();
         EXPECT_FALSE(Resting());
         Step();
         ASSERT_TRUE(Resting());
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    Build();
    Step();
    ASSERT_TRUE(Resting());
    c.meanwhile();
    engine::Ref<engine::SceneObject> loop(Loop());
    effects->PoolStatusAilmentEffectObject(hero, S::Poison, loop.Get());
    Step(2);
    EXPECT_EQ(effects->IsShowingStatusAilmentEffect(hero), !c.takenDown);
    EXPECT_EQ(static_cast<bool>(loop), !c.takenDown);
  }
}

// A behaviour turning the cursor on ahead of the reaction in the frame's walk is seen in that
// frame, one behind it in the next, as when the reaction asked every frame.
TEST_F(AilmentReactionRestTest, TheCursorTurnedOnFromAnUpdateIsSeenInTheFrameAPollWould) {
  struct Case {
    const char* name;
    bool switchAhead;
    int framesToAct;
  };
  const Case cases[] = {
      {"switch ahead of the reaction", true, 1},
      {"switch behind the reaction", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Reset();
    Build();
    PerformanceManager::Create(false);
    engine::SceneObject::Create("Cursor")->AddComponent<Hud::EnemyCursorController>()->SetEnabled(false);
    CursorSwitch* cursorSwitch = nullptr;
    const auto makeSwitch = [&] { cursorSwitch = engine::SceneObject::Create("Switch")->AddComponent<CursorSwitch>(); };
    if (c.switchAhead) makeSwitch();
    Actor* foe = nullptr;
    StatusAilmentAction* foeReaction = Ailing("foe", &foe);
    if (!c.switchAhead) makeSwitch();
    Step();
    ASSERT_TRUE(engine::IsUpdateHookSuspended(*foeReaction, engine::UpdateHook::Update));
    const auto queuedForFoe = [foe] {
      const PerformanceCommandList& queued = PerformanceManager::Get()->commands();
      return std::count_if(queued.begin(), queued.end(), [foe](const auto& command) { return command->actor() == foe; });
    };
    ASSERT_EQ(queuedForFoe(), 0);
    cursorSwitch->armed = true;
    for (int frame = 1; frame <= 2; ++frame) {
      Step();
      EXPECT_EQ(queuedForFoe() > 0, frame >= c.framesToAct) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace Battle
