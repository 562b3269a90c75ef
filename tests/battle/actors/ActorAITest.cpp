/*
 * Steps battle frames and checks which skills the automatic control of allied characters and
 * enemies starts, reading them from the list of plays a fake action layer records. Tests build
 * actors with chosen skill lists, bring them to idle and only then add the AI component, so its
 * waiting starts from a known state. The fixture sets up the fake, the command manager and the
 * full-auto service before a test makes its actors. Expected timings are counted in steps, so they
 * depend on the frame length and the battle speed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/actors/CharacterAI.h"
#include "battle/actors/EnemyAI.h"
#include "battle/actors/IBattleAutoMode.h"
#include "battle/flow/BattleCommandHolder.h"
#include "battle/flow/BattleCommandManager.h"
#include "battle/flow/BattleTime.h"
#include "battle/turn/SkillCommand.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/support/FakeActorActions.h"

namespace Battle::testing {
namespace {

class FullAuto : public IBattleAutoMode {
 public:
  bool isFullAuto() const override { return on; }
  bool on = false;
};

class ActorAITest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    actions = &FakeActorActions::Install();
    // A negative script length keeps a played action from ending, so an attacker stays in its
    // action state. The turn-taking test needs this.
    actions->scriptSeconds = -1;
    commandManager = engine::SceneObject::Create("Commands")->AddComponent<BattleCommandManager>();
    autoMode = std::make_shared<FullAuto>();
    app::ServiceSlot<IBattleAutoMode>::Set(autoMode);
  }
  Actor* WithSkills(ActorType type, const char* name, std::vector<SkillData> skills) {
    ActorData data = Data(type, name);
    data.activeSkills = std::move(skills);
    Actor* a = Make(data);
    a->GetSceneObject()->AddComponent<BattleCommandHolder>();
    return a;
  }
  // Starts from a skill with no charge to wait for, so only the weight differs between enemy
  // skills.
  static SkillData Weighted(int32_t weight) {
    SkillData s = Skill(0, 0);
    s.weight = weight;
    return s;
  }
  FakeActorActions* actions = nullptr;
  BattleCommandManager* commandManager = nullptr;
  std::shared_ptr<FullAuto> autoMode;
};

TEST_F(ActorAITest, CharacterAIPostsTheFirstAvailableSkillOfANonPlayerInTheMainPart) {
  // Slots 1 and 2 are both ready, so playing index 1 shows that list order decides.
  Actor* mate = WithSkills(ActorType::NonPlayer, "mate", {Skill(3, 3), Skill(2, 0), Skill(0, 0)});
  ToIdle();
  mate->GetSceneObject()->AddComponent<CharacterAI>();
  Step(4);
  ASSERT_EQ(actions->played.size(), 1u);
  EXPECT_EQ(actions->played[0].actor, mate);
  EXPECT_EQ(actions->played[0].index, 1);  // slot 0 is still charging
  EXPECT_FALSE(actions->played[0].force);
}

TEST_F(ActorAITest, CharacterAIPlaysThePlayersCharacterOnlyInFullAuto) {
  for (bool fullAuto : {false, true}) {
    SCOPED_TRACE(fullAuto);
    actions->played.clear();
    autoMode->on = fullAuto;
    Actor* hero = WithSkills(ActorType::Player, "hero", {Skill(0, 0)});
    ToIdle();
    hero->GetSceneObject()->AddComponent<CharacterAI>();
    Step(4);
    EXPECT_EQ(actions->played.size(), fullAuto ? 1u : 0u);
    engine::Destroy(hero->GetSceneObject());
    // The step lets the destruction take effect, so the first hero cannot act in the second pass.
    Step();
  }
}

TEST_F(ActorAITest, CharacterAIOutsideTheMainPartDoesNothing) {
  Actor* mate = WithSkills(ActorType::NonPlayer, "mate", {Skill(0, 0)});
  ToIdle();
  battle->round = RoundState::End;
  mate->GetSceneObject()->AddComponent<CharacterAI>();
  Step(4);
  EXPECT_TRUE(actions->played.empty());
}

TEST_F(ActorAITest, EnemyWaitsOneBattleSecondOfIdlingBeforeItsFirstDraw) {
  Actor* enemy = WithSkills(ActorType::Zako, "enemy", {Weighted(0), Weighted(0)});
  ToIdle();
  auto* ai = enemy->GetSceneObject()->AddComponent<EnemyAI>();
  BattleTime::SetBattleSpeed(2.0f);
  Step(2);  // the speed takes hold at a frame's end
  // Kept as a count, so the next check covers just the 25 frames that follow.
  const size_t before = actions->played.size();
  Step(25);  // a little under half a second of engine time
  EXPECT_EQ(actions->played.size(), before);
  // At double speed one battle second takes half an engine second. 27 frames had run before this
  // call and 35 have run after it, one on either side of that mark.
  Step(8);
  ASSERT_EQ(actions->played.size(), 1u);
  EXPECT_EQ(actions->played[0].actor, enemy);
  EXPECT_FALSE(actions->played[0].force);
  EXPECT_NE(ai, nullptr);
}

TEST_F(ActorAITest, EnemyWithEveryskillDisabledPostsNothingAndDecidesAgainLater) {
  Actor* enemy = WithSkills(ActorType::Zako, "enemy", {Weighted(5)});
  ToIdle();
  enemy->status()->SetSkillEnabled(0, false);
  auto* ai = enemy->GetSceneObject()->AddComponent<EnemyAI>();
  Step(90);
  EXPECT_TRUE(actions->played.empty());
  // A delay above zero and at most one second shows that the fruitless decision started a new
  // wait.
  EXPECT_GT(ai->delayCallSkillTime(), 0.0f);
  EXPECT_LE(ai->delayCallSkillTime(), 1.0f);
}

TEST_F(ActorAITest, EnemiesTakeTurnsBehindAnAllyAttackingTheSharedTarget) {
  Actor* hero = WithSkills(ActorType::Player, "hero", {});
  Actor* a = WithSkills(ActorType::Zako, "a", {Weighted(1)});
  Actor* b = WithSkills(ActorType::Zako, "b", {Weighted(1)});
  Actor* c = WithSkills(ActorType::Zako, "c", {Weighted(1)});
  ToIdle();
  // The shared target is what makes the three enemies wait for each other.
  for (Actor* e : {a, b, c}) e->SetTarget(hero, true);
  commandManager->Post(std::make_shared<SkillCommand>(a, 0, false));  // a attacks and never finishes
  Step(3);
  ASSERT_EQ(StateOf(a), ActorState::Action);
  auto* aiB = b->GetSceneObject()->AddComponent<EnemyAI>();
  auto* aiC = c->GetSceneObject()->AddComponent<EnemyAI>();
  Step(70);  // past the first second
  EXPECT_EQ(actions->played.size(), 1u);  // only a's
  EXPECT_LT(aiB->delayCallSkillTime(), 0.1f);  // b checks again at once
  EXPECT_GT(aiC->delayCallSkillTime(), 9.0f);  // c waits behind b as well
}

}  // namespace
}  // namespace Battle::testing
