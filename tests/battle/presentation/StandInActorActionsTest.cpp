// The battle scene's actions for actors without their action scripts: one hit on the target,
// the script's end after its time; an actor with its scripts plays them instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/actors/ActorHitDamage.h"
#include "battle/actors/ActorHitProcessor.h"
#include "battle/flow/SystemParameter.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/BattleScene.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/WeaponModel.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

class ScriptedActions : public IActorActions {
 public:
  void Attack(Actor& a) override { played.push_back("attack " + a.Name()); }
  void ActiveSkill(Actor& a, int32_t i, bool, bool) override { played.push_back("skill " + std::to_string(i) + " " + a.Name()); }
  void LinkSupport(Actor& a, int32_t, bool) override { played.push_back("link " + a.Name()); }
  void PassiveSkill(Actor& a, int32_t, bool) override { played.push_back("passive " + a.Name()); }
  std::vector<std::string> played;
};

class StandInActorActionsTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    SystemParameter::SetAttackSituationFactors({1.0f, 1.5f, 0.5f});
    // Equal limits take the spread out of the damage roll, so the hits do not vary from run to
    // run.
    SystemParameter::SetDamageRandomLowerLimit(1.0f);
    SystemParameter::SetDamageRandomUpperLimit(1.0f);
    ActorData heroData = Data(ActorType::Player, "hero", 1000);
    heroData.parameter.attack = 500;
    hero = Make(heroData);
    goblin = Make(Data(ActorType::Zako, "goblin", 1000));
    for (Actor* a : {hero, goblin}) {
      // Both sides get the hit components before the actors go to idle, so that the hero can deal
      // a hit and the goblin can take it.
      a->GetSceneObject()->AddComponent<ActorHitProcessor>();
      a->GetSceneObject()->AddComponent<ActorHitDamage>();
    }
    ToIdle();
    // Counts script ends. The callback holds a pointer to the fixture, which outlives the calls
    // made during a test.
    hero->events()->onFinishScript().Add([this](ActionHeader*) { ++finished; });
  }

  Actor* hero = nullptr;
  Actor* goblin = nullptr;
  int finished = 0;
  ScriptedActions scripted;
  // Gets the recorder to hand scripted actions to, and half a second as the length of an action it
  // plays itself.
  Presentation::StandInActorActions actions{&scripted, 0.5f};
};

TEST_F(StandInActorActionsTest, AnAttackOrSkillHitsTheTargetAndEndsAfterItsTime) {
  for (const bool skill : {false, true}) {
    SCOPED_TRACE(skill ? "skill" : "attack");
    finished = 0;
    // The goblin is not healed between the two rounds, so each round compares with the hit points
    // it starts from.
    const int32_t before = goblin->status()->hp();
    if (skill) actions.ActiveSkill(*hero, 0, false, false);
    else actions.Attack(*hero);
    EXPECT_LT(goblin->status()->hp(), before) << "the hit lands at the start";
    EXPECT_EQ(StateOf(hero), ActorState::Action);
    // Two steps are well short of the half second and sixty more go past it, so the end must come
    // exactly once in between.
    Step(2);
    EXPECT_EQ(finished, 0);
    Step(60);
    EXPECT_EQ(finished, 1);
  }
  // The hero has no action player here, so nothing may be passed on.
  EXPECT_TRUE(scripted.played.empty());
}

TEST_F(StandInActorActionsTest, LinkSupportsAndPassivesEndWithoutAHit) {
  const int32_t before = goblin->status()->hp();
  actions.LinkSupport(*hero, 0, false);
  actions.PassiveSkill(*hero, 0, false);
  Step(1);
  // One step is enough for both ends to arrive, so these two kinds do not wait out the half
  // second.
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(goblin->status()->hp(), before);
}

TEST_F(StandInActorActionsTest, AnActorWithTheActionsScriptPlaysItThroughThePresentation) {
  ActionHeader attack, skill;
  for (ActionHeader* script : {&attack, &skill}) {
    script->skills.push_back(SkillEvent{});
    script->OnAfterRead();
  }
  // Having this component is the first condition for passing an action on; the scripts set up
  // below are the second.
  auto* player = hero->GetSceneObject()->AddComponent<ActorActions>();
  auto model = std::make_shared<WeaponModel>();
  model->_model = engine::SceneObject::Create("weapon");
  model->_model->GetTransform()->SetParent(hero->GetTransform(), false);
  // The attack script comes from the weapon, which sits under the hero, while skill scripts are
  // given to the action player directly.
  model->_model->AddComponent<ActorWeapon>()->Initialize(hero->anime(), model, nullptr, nullptr, &attack, &attack,
                                                         nullptr, WeaponForm::Short);
  // Skill 0 has a script and skill 1 has none, which gives one case for each path.
  player->SetSkills({{nullptr, &skill}, {nullptr, nullptr}});
  const int32_t before = goblin->status()->hp();
  actions.Attack(*hero);
  actions.ActiveSkill(*hero, 0, false, false);
  actions.LinkSupport(*hero, 0, false);
  actions.PassiveSkill(*hero, 0, false);
  EXPECT_EQ(scripted.played, (std::vector<std::string>{"attack " + hero->Name(), "skill 0 " + hero->Name(),
                                                        "passive " + hero->Name()}));
  EXPECT_EQ(goblin->status()->hp(), before);

  // A skill without its script, or with no link supports to play, waits on nothing: the stand-in
  // plays it.
  actions.ActiveSkill(*hero, 1, false, false);
  EXPECT_LT(goblin->status()->hp(), before);
  // Still the three calls from before: skill 1 never reached the recorder.
  EXPECT_EQ(scripted.played.size(), 3u);
}

TEST_F(StandInActorActionsTest, AnActionPlayerWithoutTheScriptLeavesTheActionToTheStandIn) {
  // The component is added without a weapon or skills, which shows that its presence alone does
  // not hand the action over.
  hero->GetSceneObject()->AddComponent<ActorActions>();
  const int32_t before = goblin->status()->hp();
  actions.Attack(*hero);
  EXPECT_LT(goblin->status()->hp(), before);
  Step(62);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(scripted.played.empty());
}

}  // namespace
}  // namespace Battle::testing
