// The actor's action player: which script each action plays, refusals, callbacks, link aid and
// the hiding of bystanders at the action's cut scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/IActorActionPresentation.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/WeaponModel.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

// Puts an action player on a hero among one friend and two enemies. Tests raise the hero's events
// and the cut-scene event by hand, so few of the results need a frame to pass.
class ActorActionsTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    // The order of creation matters: the hiding test expects the bystanders as friendly, then orc.
    hero = Make(Data(ActorType::Player, "hero", 7));
    friendly = Make(Data(ActorType::NonPlayer, "friend", 1000));
    goblin = Make(Data(ActorType::Zako, "goblin"));
    orc = Make(Data(ActorType::Zako, "orc"));
    actions = hero->GetSceneObject()->AddComponent<ActorActions>();
    // Stores null headers too, so a refusal that has no script still counts as one entry.
    hero->events()->onCancelScript().Add([this](ActionHeader* h) { cancels.push_back(h); });
  }

  // Hangs a weapon of the given form below the hero and gives it the fixture's three scripts. The
  // weapon keeps their addresses, which lets tests compare by pointer which script was chosen.
  ActorWeapon* GiveWeapon(WeaponForm form) {
    auto* object = engine::SceneObject::Create("weapon");
    object->GetTransform()->SetParent(hero->GetTransform(), false);
    auto model = std::make_shared<WeaponModel>();
    model->_model = engine::SceneObject::Create("weapon model");
    auto* weapon = object->AddComponent<ActorWeapon>();
    weapon->Initialize(nullptr, model, nullptr, nullptr, &shortAttack, &longAttack, &continueFirst, form);
    return weapon;
  }
  // Null as long as no action has started a script.
  ActionScript* Playing() { return actions->director()->PlayInfo().script.Get(); }

  Actor* hero = nullptr;
  Actor* friendly = nullptr;
  Actor* goblin = nullptr;
  Actor* orc = nullptr;
  ActorActions* actions = nullptr;
  std::vector<ActionHeader*> cancels;
  ActionHeader shortAttack, longAttack, continueFirst, skillScript;
};

TEST_F(ActorActionsTest, RefusedActionsRaiseOneCancelWithNoScriptAndChangeNothing) {
  hero->status()->SetAttackEnabled(false);
  actions->Attack();
  EXPECT_EQ(cancels, std::vector<ActionHeader*>{nullptr});

  // A slot outside the skills is refused even when forced; the availability check is what
  // `force` skips.
  actions->SetSkills({{nullptr, &skillScript}});
  // One skill is set, so skillCount() is 1 and slot 1 is the first one past the end. Slot 0 is
  // valid for the active skill, yet the two calls below are refused for it.
  actions->ActiveSkill(actions->skillCount(), true, false);
  actions->PassiveSkill(0, true);
  actions->LinkSupport(0, true);
  // One cancel from the attack and one from each of the three forced calls make four.
  EXPECT_EQ(cancels.size(), 4u);
  EXPECT_EQ(actions->actionMode(), ActorActions::ActionMode::NormalAttack);
  EXPECT_EQ(Playing(), nullptr);
  EXPECT_NE(StateOf(hero), ActorState::Action);

  // The attack is still disabled, and the entry's first member is null. Forced, the skill plays
  // all the same, and no further cancel is raised.
  actions->ActiveSkill(0, true, false);
  EXPECT_EQ(cancels.size(), 4u);
  EXPECT_EQ(Playing(), &skillScript);
  EXPECT_EQ(actions->actionMode(), ActorActions::ActionMode::Ability);
  EXPECT_EQ(actions->ExecuteSkillIndex(), 0);
}

TEST_F(ActorActionsTest, OnlyALongDefaultFormAttacksWithTheLongScript) {
  for (auto [form, script] : {std::pair{WeaponForm::Long, &longAttack}, std::pair{WeaponForm::Short, &shortAttack},
                              std::pair{WeaponForm::Guard, &shortAttack}}) {
    ActorWeapon* weapon = GiveWeapon(form);
    actions->Attack();
    EXPECT_EQ(Playing(), script) << static_cast<int>(form);
    // Removed at once because no frame runs inside the loop. Otherwise the earlier weapon would
    // still hang on the hero at the next attack.
    engine::DestroyImmediate(weapon->GetSceneObject());
  }
  EXPECT_TRUE(cancels.empty());
}

// The second registration replaces the first, whose text is absent from the result. The cancel
// then passes false, giving "second cut", and uses the callback up, so the finish that follows
// reaches nobody.
TEST_F(ActorActionsTest, OneCallbackPerScriptTheLastRegisteredAndOnlyOnce) {
  std::vector<std::string> heard;
  GiveWeapon(WeaponForm::Short);
  // The hero needs a weapon at this point, since the continue script is the weapon's.
  actions->SetContinueAction();
  actions->PlayerContinue([&](bool ok) { heard.push_back(std::string("first ") + (ok ? "ok" : "cut")); }, true);
  actions->SetContinueAction();
  actions->PlayerContinue([&](bool ok) { heard.push_back(std::string("second ") + (ok ? "ok" : "cut")); }, true);
  EXPECT_EQ(Playing(), &continueFirst);
  hero->events()->onFinishScript().Invoke(nullptr);       // no script: nobody
  hero->events()->onFinishScript().Invoke(&shortAttack);  // another script: nobody
  hero->events()->onCancelScript().Invoke(&continueFirst);
  hero->events()->onFinishScript().Invoke(&continueFirst);
  EXPECT_EQ(heard, std::vector<std::string>{"second cut"});
}

// The hero has no scripts at all here. Three of the actions report back at once, so their callers
// go on; Activation and CharacterWin stay silent, and a caller that waits for them gets no answer
// in this state.
TEST_F(ActorActionsTest, ScriptsThatMayBeMissingCallBackAtOnceTheRequiredOnesNever) {
  int down = 0, activation = 0;
  actions->Down([&](bool) { ++down; });
  actions->DownRecovery([&](bool) { ++down; });
  actions->AppearsFromInvoke([&](bool) { ++down; });
  actions->Activation([&](bool) { ++activation; });
  actions->CharacterWin([&](bool) { ++activation; });
  EXPECT_EQ(down, 3);
  EXPECT_EQ(activation, 0);
}

TEST_F(ActorActionsTest, LinkAidGivesHalfTheHitPointsOrOneAndRevivesTheTarget) {
  struct Case {
    int32_t hp;
    int32_t left;
  };
  // Whole-number halves explain both rows: 7 gives away 3 and keeps 4, while half of 1 is 0, so
  // the giver keeps its last point.
  for (const Case& c : {Case{7, 4}, Case{1, 1}}) {
    hero->status()->SetHp(c.hp);
    int reborn = 0, started = 0, finished = 0;
    friendly->events()->onReborn().Add([&] { ++reborn; });
    hero->events()->onStartLinkAid().Add([&] { ++started; });
    hero->events()->onFinishedLinkAid().Add([&] { ++finished; });
    actions->LinkAid(friendly, nullptr);
    EXPECT_EQ(hero->status()->hp(), c.left) << c.hp;
    EXPECT_EQ(reborn, 1);
    EXPECT_EQ(started, 1);
    // The finish arrives without a single frame being stepped, as there is no script to wait for.
    // The null callback passed above is accepted.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(hero->Target(), friendly);
    EXPECT_EQ(actions->actionMode(), ActorActions::ActionMode::LinkAid);
    EXPECT_EQ(actions->ExecuteSkillIndex(), -1);
    // The three handlers hold references to counters that end with this pass of the loop, so they
    // must be removed before the next link aid raises the events again.
    friendly->events()->onReborn().Clear();
    hero->events()->onStartLinkAid().Clear();
    hero->events()->onFinishedLinkAid().Clear();
  }
  // Only between characters.
  hero->status()->SetHp(7);
  // The goblin is no character, so the call leaves the hero's 7 points untouched.
  actions->LinkAid(goblin, nullptr);
  EXPECT_EQ(hero->status()->hp(), 7);
}

TEST_F(ActorActionsTest, AnAttacksCutSceneHidesAllButTheActorAndItsTargetOnce) {
  hero->SetTarget(goblin, true);
  actions->Attack();
  // Raised by hand, without a camera. The hiding must take its own handler off the event, or a
  // later cut scene of another action would hide actors again.
  presentation->cutScene.Invoke();
  ASSERT_EQ(presentation->hidden.size(), 1u);
  EXPECT_EQ(presentation->hidden[0], (std::vector<Actor*>{friendly, orc}));
  EXPECT_TRUE(presentation->cutScene.Empty());
  presentation->cutScene.Invoke();
  EXPECT_EQ(presentation->hidden.size(), 1u);
}

TEST_F(ActorActionsTest, ALinkAidsCutSceneHidesNobodyAndStillDisarms) {
  actions->Attack();  // arms the hiding
  // The link aid comes after the attack and before the cut scene, so the handler left by the
  // attack meets the mode of the later action.
  actions->LinkAid(friendly, nullptr);
  presentation->cutScene.Invoke();
  EXPECT_TRUE(presentation->hidden.empty());
  EXPECT_TRUE(presentation->cutScene.Empty());
}

TEST_F(ActorActionsTest, AHiddenCharacterOfTheContinueShowsAtTheNextCutScene) {
  int called = 0;
  // The flag hides the hero straight away, before any cut scene.
  actions->PlayerContinue([&](bool) { ++called; }, true);
  ASSERT_EQ(presentation->hidden.size(), 1u);
  EXPECT_EQ(presentation->hidden[0], std::vector<Actor*>{hero});
  // Without the flag the hero is not shown at once but at the next cut scene. Showing him earlier
  // would make him visible ahead of the cut.
  actions->PlayerContinue([&](bool) { ++called; }, false);
  EXPECT_TRUE(presentation->shownOne.empty());
  presentation->cutScene.Invoke();
  ASSERT_EQ(presentation->shownOne.size(), 1u);
  EXPECT_EQ(presentation->shownOne[0], std::make_pair(hero, true));
  // Neither call has a continue script to play, and the missing script does not trigger the
  // callback.
  EXPECT_EQ(called, 0);
}

TEST_F(ActorActionsTest, TheBurstChargeEffectIsSlotOnesAndStopActionCutsTheDirector) {
  // The second argument of -1 is the value ExecuteSkillIndex gives when no skill is running, as
  // after a link aid.
  EXPECT_TRUE(actions->IsInvokeBurstChargeEffect(1, -1));
  EXPECT_FALSE(actions->IsInvokeBurstChargeEffect(0, -1));
  EXPECT_FALSE(actions->IsInvokeBurstChargeEffect(1, 0));  // no skill in the slot
  actions->StopAction();
  EXPECT_TRUE(actions->director()->activeCut);
}

}  // namespace
}  // namespace Battle::testing
