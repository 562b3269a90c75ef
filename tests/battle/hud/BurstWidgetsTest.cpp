// The burst gauges on the panels and the burst button, over real gauges and special states.
#include <gtest/gtest.h>

#include <cmath>

#include "app/text/GameTextManager.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ForceActivation.h"
#include "battle/actors/SpecialAction.h"
#include "battle/hud/BurstGaugeUI.h"
#include "battle/hud/BurstSkillButton.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/CharacterTurnAction.h"
#include "tests/app/TextTestSupport.h"
#include "tests/battle/hud/HudFixture.h"
#include "tests/battle/hud/PersonVoiceLog.h"

namespace Battle::testing {
namespace {

using Hud::BurstGaugeUI;
using Hud::BurstSkillButton;
using Hud::EnemyBurstGaugeUI;
using Hud::EnemySimpleBurstGaugeUI;

// Real gauges for every actor made from here on; bursts last three turns.
class GaugeContext : public FakeActorBattleContext {
 public:
  // The first argument is ignored, so every actor's gauge gets the same settings and a burst
  // length of 3. That 3 is what the button test later reads back as "burst 3". The gauge also
  // takes the actor's own events.
  std::shared_ptr<IBurstGauge> MakeBurstGauge(int32_t, bool isCharacter, ActorEvents& events) override {
    return std::make_shared<Burst::BurstGauge>(settings, 3, isCharacter, &events);
  }
  // Points at settings the fixture owns through its unique_ptr. It has to be set before the first
  // actor is made, because MakeBurstGauge hands it to each new gauge.
  engine::Ref<Burst::BurstGaugeSettings> settings;
};

// Binds one hero to the panel gauge, the detail panel and the burst button. Tests drive the gauge,
// the forced activation or the events directly, then read the widgets.
class BurstWidgetsTest : public HudFixture {
 protected:
  // Order matters here: texts, settings and services are in place before the hero is made, and the
  // hero has its components before the interface is built around it.
  void SetUp() override {
    HudFixture::SetUp();
    {
      // The temporary tables live only to the end of this block, so the texts are loaded inside
      // it. They supply the strings the tests expect: "{0} left" with 3 becomes "3 left".
      texttest::TempResources resources;
      resources.WriteTables({"b_activation_rest_turn", "b_burst_mode_rest_turn", "b_rest_turn_infinity"},
                            {"{0} left", "burst {0}", "endless"});
      app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextManager::LanguageCode::ja);
    }
    settings = std::make_unique<Burst::BurstGaugeSettings>();
    settings->states = {Burst::BurstGaugeLevelState{}, Burst::BurstGaugeLevelState{}};
    auto context = std::make_shared<GaugeContext>();
    context->settings = settings.get();
    // The new context takes over the round of the one it replaces, and battle is pointed at the
    // new one below, so both names keep referring to the context in use.
    context->round = battle->round;
    app::ServiceSlot<IActorBattleContext>::Set(context);
    battle = context.get();
    voices = std::make_shared<PersonVoiceLog>();
    app::ServiceSlot<IBattleSoundService>::Set(voices);
    // With both questions off a tap reserves at once. The long press test turns the burst question
    // on again to see the other path.
    options->SetIsConfirmBurstSkill(false);
    options->SetIsConfirmReserveSkill(false);

    ActorData data = Data(ActorType::Player, "hero");
    // Slot 0 holds the burst skill and slot 1 an ordinary ability. Reserved() and the seal check
    // both rely on the burst being at index 0.
    data.activeSkills = {Skill(0, 0), Skill(0, 0)};
    data.activeSkills[0].name = "burst";
    data.activeSkills[0].division = SkillDivision::BurstSkill;
    data.activeSkills[1].division = SkillDivision::AttackAbility;
    hero = Make(data);
    hero->GetSceneObject()->AddComponent<CharacterTurnAction>();
    force = hero->GetSceneObject()->AddComponent<ForceActivation>();
    force->Initialize();
    // Forced activation is present but off, so the hero starts in the normal state and a test can
    // switch it on when it needs to.
    force->SetEnabled(false);
    BuildInterface({hero});
    gauge = dynamic_cast<Burst::BurstGauge*>(hero->BurstGauge());
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these
    // pointers without checking them again.
    ASSERT_NE(gauge, nullptr);
    panelGauge = dynamic_cast<BurstGaugeUI*>(ui->GetSelectedStatusUI(hero)->burstGaugeUI.Get());
    ASSERT_NE(panelGauge, nullptr);
    button = ui->characterDetailStatusUI->burstSkillButton.Get();
    ASSERT_NE(button, nullptr);
    ui->characterDetailStatusUI->Initialize(hero, -1);
    Step(1);
  }

  Actor* MakeEnemyWithStates(const std::string& name) {
    Actor* enemy = MakeEnemy(name);
    auto* special = enemy->GetSceneObject()->AddComponent<SpecialAction>();
    // The rest turn label is expected to read activationTurn + 1 less the turns passed: 2 + 1 - 0
    // gives "3 left", and after one turn 2 + 1 - 1 gives "2 left".
    special->activationTurn = 2;
    return enemy;
  }
  bool Reserved() const { return hero->GetComponent<CharacterTurnAction>()->SkillReserved()[0]; }
  static std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
  // A null object counts as hidden, so EXPECT_FALSE(Shown(...)) holds for a missing object as well
  // as an inactive one.
  static bool Shown(engine::SceneObject* object) { return object && object->ActiveSelf(); }
  // Only raises the turn end event; no turn is played. The instant flag decides whether the button
  // keeps its reservation.
  void EndTurn(bool instant) { turns->onEndTurn().Invoke(1, instant); }

  std::unique_ptr<Burst::BurstGaugeSettings> settings;
  std::shared_ptr<PersonVoiceLog> voices;
  Actor* hero = nullptr;
  ForceActivation* force = nullptr;
  Burst::BurstGauge* gauge = nullptr;
  BurstGaugeUI* panelGauge = nullptr;
  BurstSkillButton* button = nullptr;
};

struct PercentCase {
  float value;
  std::string shown;
  float bar;
};

TEST_F(BurstWidgetsTest, TheCharacterGaugeShowsTheWholePercentAndTheExactBar) {
  // The label drops the fraction while the bar keeps it: 42.5 gives "42%" and 0.425. 99.9 stays at
  // "99%", so the label does not round up to 100 before the burst.
  for (const PercentCase& c : {PercentCase{0.0f, "0%", 0.0f}, PercentCase{42.5f, "42%", 0.425f},
                               PercentCase{99.9f, "99%", 0.999f}, PercentCase{12.0f, "12%", 0.12f}}) {
    gauge->SetValue(c.value);
    // No frame is stepped after SetValue, so the label and the bar have to follow the gauge's
    // change at once.
    EXPECT_EQ(Text(panelGauge->burstRate), c.shown) << c.value;
    EXPECT_FLOAT_EQ(panelGauge->burstSlider->Value(), c.bar) << c.value;
    EXPECT_FALSE(Shown(panelGauge->gaugeMax.Get()));
  }
  // The detail panel's gauge follows the same gauge.
  auto* detail = dynamic_cast<BurstGaugeUI*>(ui->characterDetailStatusUI->burstGaugeUI.Get());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(Text(detail->burstRate), "12%");

  gauge->SetValue(100.0f);  // bursts by itself
  ASSERT_TRUE(gauge->IsBurst());
  Step(1);
  EXPECT_TRUE(Shown(panelGauge->gaugeMax.Get()));
}

TEST_F(BurstWidgetsTest, ForcedActivationShowsAFullBarWhileAliveAndEndlessTurns) {
  gauge->SetValue(30.0f);
  // Switching forced activation on starts the burst at 30, without the gauge reaching 100.
  force->SetEnabled(true);
  ASSERT_TRUE(gauge->IsBurst());
  // Lowering the value during the burst separates the two displays: the label follows to "20%"
  // while the bar stays at 1.0.
  gauge->SetValue(20.0f);
  Step(1);
  EXPECT_FLOAT_EQ(panelGauge->burstSlider->Value(), 1.0f);
  EXPECT_EQ(Text(panelGauge->burstRate), "20%");
  EXPECT_EQ(button->burstRemainText(), "endless");
  EXPECT_EQ(Text(button->burstRestTurn), "endless");
  EXPECT_TRUE(button->interactable());

  // Forced activation ending with the gauge still in burst keeps the bar full.
  force->SetEnabled(false);
  EXPECT_FLOAT_EQ(panelGauge->burstSlider->Value(), 1.0f);
}

// On enemies the full mark depends on the special state, not on the gauge's burst flag, so this
// test moves the state and the gauge value independently.
TEST_F(BurstWidgetsTest, EnemyGaugesFollowTheSpecialStateAndRefreshTheActivationTurnsAtEveryTurnEnd) {
  Actor* wolf = MakeEnemyWithStates("wolf");
  ui->CreateEnemyUI(wolf, 0);
  ui->InitializeEnemyDetailUI();
  Step(1);
  auto* simple = dynamic_cast<EnemySimpleBurstGaugeUI*>(dynamic_cast<Hud::ActorStatusUI*>((*ui->enemyStatusGroup)[0])->burstGaugeUI.Get());
  auto* detail = dynamic_cast<EnemyBurstGaugeUI*>(ui->enemyDetailStatusUI->burstGaugeUI.Get());
  ASSERT_NE(simple, nullptr);
  ASSERT_NE(detail, nullptr);
  auto* enemyGauge = dynamic_cast<Burst::BurstGauge*>(wolf->BurstGauge());
  enemyGauge->SetValue(40.0f);
  EXPECT_FLOAT_EQ(simple->gaugeMaxImage->FillAmount(), 0.4f);
  EXPECT_FLOAT_EQ(simple->burstSlider->Value(), 0.4f);
  EXPECT_TRUE(Shown(simple->burstSlider->GetSceneObject()));
  EXPECT_FALSE(Shown(simple->gaugeMax.Get()));
  EXPECT_FALSE(Shown(simple->activationRestTurn->GetSceneObject()));
  EXPECT_FALSE(Shown(detail->gaugeMaxFrame.Get()));

  // The widgets must react to the state change itself; no frame runs before the checks.
  wolf->status()->SetSpecialState(SpecialState::Activation);
  // The detail gauge derives from the simple one, so a single loop checks the shared parts of
  // both. The frame around the full mark exists only on the detail gauge and is checked
  // separately.
  for (EnemySimpleBurstGaugeUI* shown : {simple, static_cast<EnemySimpleBurstGaugeUI*>(detail)}) {
    EXPECT_TRUE(Shown(shown->gaugeMax.Get()));
    EXPECT_FALSE(Shown(shown->burstSlider->GetSceneObject()));
    EXPECT_EQ(Text(shown->activationRestTurn), "3 left");
  }
  EXPECT_TRUE(Shown(detail->gaugeMaxFrame.Get()));
  // The burst flag does not move the enemy's full mark.
  enemyGauge->SetValue(0.0f);
  Step(1);
  EXPECT_TRUE(Shown(simple->gaugeMax.Get()));

  // Setting the passed turns by hand raises no event; the label catches up at the turn end, and an
  // instant turn counts too.
  wolf->GetComponent<SpecialAction>()->activationPassageTurn = 1;
  EndTurn(true);
  EXPECT_EQ(Text(simple->activationRestTurn), "2 left");
  auto* wolfForce = wolf->GetSceneObject()->AddComponent<ForceActivation>();
  EndTurn(false);
  EXPECT_EQ(Text(simple->activationRestTurn), "endless");
  wolfForce->SetEnabled(false);

  // Leaving Activation swaps the display back: the bar returns and the full mark goes.
  wolf->status()->SetSpecialState(SpecialState::LongDown);
  EXPECT_FALSE(Shown(simple->gaugeMax.Get()));
  EXPECT_TRUE(Shown(simple->burstSlider->GetSceneObject()));
  EXPECT_FALSE(Shown(detail->gaugeMaxFrame.Get()));
}

TEST_F(BurstWidgetsTest, TheButtonWakesInBurstReservesOnATapAndKeepsTheReservationThroughAnInstantTurn) {
  EXPECT_FALSE(button->interactable());
  EXPECT_FALSE(Shown(button->burstFrame.Get()));
  gauge->SetValue(100.0f);
  Step(1);
  ASSERT_TRUE(gauge->IsBurst());
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(Shown(button->burstFrame.Get()));
  EXPECT_EQ(Text(button->burstRestTurn), "burst 3");
  EXPECT_TRUE(Shown(button->burstRestTurn->GetSceneObject()));

  // Neither option asks: the tap reserves at once, and the voice says so.
  Press(button->button.Get());
  EXPECT_TRUE(button->isOn());
  EXPECT_TRUE(Reserved());
  EXPECT_FALSE(Shown(button->burstText.Get()));
  EXPECT_FALSE(Shown(button->burstRestTurn->GetSceneObject()));
  // Comparing the whole list also shows that the reservation played exactly one voice.
  EXPECT_EQ(voices->voices, std::vector<std::string>{"hero 8"});

  // An instant turn end leaves the reservation standing; the ordinary one after it clears both the
  // button and the turn plan.
  EndTurn(true);
  EXPECT_TRUE(Reserved());
  EndTurn(false);
  EXPECT_FALSE(button->isOn());
  EXPECT_FALSE(Reserved());
  EXPECT_TRUE(Shown(button->burstText.Get()));

  // A second tap on a reserved button cancels with its own voice.
  Press(button->button.Get());
  // The tap just before reserves again, since the turn end had cleared the plan, so this one finds
  // the button on and cancels.
  Press(button->button.Get());
  EXPECT_FALSE(Reserved());
  EXPECT_EQ(voices->voices.back(), "hero 9");

  // The burst running out closes the button.
  gauge->Reset(true);
  Step(1);
  EXPECT_FALSE(gauge->IsBurst());
  EXPECT_FALSE(button->interactable());
}

// Tap and long press share one window. With the question on, the tap opens it and the long press
// does nothing; with it off, the tap reserves directly and the long press opens it.
TEST_F(BurstWidgetsTest, ALongPressAsksOnlyWhenTheTapDoesNot) {
  gauge->SetValue(100.0f);
  Step(1);
  auto* confirm = Window<Hud::SkillConfirmWindow>();
  options->SetIsConfirmBurstSkill(true);
  button->button->onPressd();
  EXPECT_FALSE(confirm->isOpen());
  EXPECT_FALSE(button->isOn());

  Press(button->button.Get());  // the tap asks
  ASSERT_TRUE(confirm->isOpen());
  EXPECT_EQ(confirm->data().skillData.name, "burst");
  // This flag tells the window how it was opened: false for a tap, true for a long press.
  EXPECT_FALSE(confirm->data().buttonPreessd);
  Settle(confirm);
  confirm->CancelButtonAction(nullptr);
  EXPECT_FALSE(button->isOn());
  Settle(confirm);

  options->SetIsConfirmBurstSkill(false);
  button->button->onPressd();
  ASSERT_TRUE(confirm->isOpen());
  EXPECT_TRUE(confirm->data().buttonPreessd);
  Settle(confirm);
  // Deciding in the window ends in the same state as a direct tap: the button is on and slot 0 of
  // the plan is reserved.
  confirm->DecideAction(nullptr);
  EXPECT_TRUE(button->isOn());
  EXPECT_TRUE(Reserved());
}

TEST_F(BurstWidgetsTest, DeathLocksTheButtonAndRebirthOpensItAgain) {
  // Under forced activation the button stays usable through the gauge's reset at death.
  force->SetEnabled(true);
  Step(1);
  ASSERT_TRUE(button->interactable());
  // The death and rebirth events are raised by hand, so the button is tested on the events alone.
  hero->events()->onDeadFinish().Invoke();
  EXPECT_FALSE(button->interactable());
  hero->events()->onReborn().Invoke();
  EXPECT_TRUE(button->interactable());
  force->SetEnabled(false);
  // With forced activation off, a full gauge provides the burst for the seal checks below.
  gauge->SetValue(100.0f);
  Step(1);

  // A sealed burst skill shows its seal.
  hero->status()->skill(0)->SetEnabled(false);
  EXPECT_TRUE(Shown(button->sealIcon.Get()));
  EXPECT_FALSE(button->available());
  hero->status()->skill(0)->SetEnabled(true);
  EXPECT_FALSE(Shown(button->sealIcon.Get()));

  // Rebound to another character, the first one's death no longer reaches the button.
  Actor* other = MakeCharacter("other");
  ui->characterDetailStatusUI->Initialize(other, -1);
  // The new character needs a burst of its own; with a closed button the last check could not show
  // that the hero's death was ignored.
  dynamic_cast<Burst::BurstGauge*>(other->BurstGauge())->SetValue(100.0f);
  Step(1);
  ASSERT_TRUE(button->interactable());
  hero->events()->onDeadFinish().Invoke();
  EXPECT_TRUE(button->interactable());
}

}  // namespace
}  // namespace Battle::testing
