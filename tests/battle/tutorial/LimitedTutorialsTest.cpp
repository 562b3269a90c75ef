/*
 * Checks the one-time battle tutorials, whose read state is a bit mask in a shared record: 1 for
 * activation, 2 for charge attack, 4 for link aid. The controller that Arm builds keeps an entry
 * for a type while one of its bits is unread. A battle event marks the entry, the next turn start
 * that is not instant takes it up, and its window opens once the turn announcement has ended.
 * Closing the window writes the type's bits back, so a later controller leaves it out.
 */
#include <gtest/gtest.h>

#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/SpecialAction.h"
#include "battle/hud/TurnWidgets.h"
#include "data/records/RecordBanker.h"
#include "engine/Resources.h"
#include "tests/battle/tutorial/TutorialFixture.h"

namespace Battle::testing {
namespace {

using Tutorial::Limited::EventData;
using Tutorial::Limited::EventSettings;
using Tutorial::Limited::TutorialEventController;
using Tutorial::Limited::TutorialType;

class LimitedTutorialsTest : public TutorialFixture {
 protected:
  void SetUp() override {
    TutorialFixture::SetUp();
    record = data::record::RecordBanker::Instance()->battleTutorialReadRecord();
    // The tests compare the mask as a whole, so each must start from zero bits.
    record->SetTutorialReadRecord(0);
  }

  std::shared_ptr<TutorialEventController> Arm(std::vector<EventData> events) {
    EventSettings settings;
    settings.events = std::move(events);
    auto controller = std::make_shared<TutorialEventController>();
    controller->Initialize(settings);
    return controller;
  }
  static std::vector<int32_t> Kinds(const TutorialEventController& c) {
    std::vector<int32_t> kinds;
    for (const auto& [kind, event] : c.events) kinds.push_back(kind);
    return kinds;
  }
  Actor* ActivatingEnemy(const std::string& name) {
    Actor* enemy = MakeEnemy(name);
    // A second SpecialAction is not added when MakeEnemy already gave the enemy one.
    if (!enemy->GetComponent<SpecialAction>()) enemy->GetSceneObject()->AddComponent<SpecialAction>();
    return enemy;
  }
  // A turn start that is not instant, then the end of its announcement.
  void NextTurn(bool instant = false) {
    // The turn start must come before the end of its announcement: the first takes up what was
    // arranged, the second lets it open.
    turns->onNextTurn().Invoke(2, instant);
    EndTurnAnnouncement();
    Step(1);
  }
  static void StartChargeAttack(Actor* enemy) { enemy->events()->onStartChargeAttackAction().Invoke(); }

  data::record::BattleTutorialReadRecord* record = nullptr;
  const std::vector<EventData> all = {{TutorialType::Activation, 301},
                                      {TutorialType::ChargeAttack, 302},
                                      {TutorialType::LinkAid, 303}};
};

TEST_F(LimitedTutorialsTest, TheRecordAndRepeatedTypesDecideWhatIsArmed) {
  struct Case {
    const char* name;
    int32_t read;
    std::vector<EventData> events;
    std::vector<int32_t> armed;
  };
  // A type is left out only when all its bits are read: mask 5 is 1 | 4, which leaves 2, while
  // type 3 is 1 | 2 and stays armed with mask 1.
  const std::vector<Case> cases = {
      {"nothing read", 0, all, {1, 2, 4}},
      {"activation and link aid read", 5, all, {2}},
      {"all read", 7, all, {}},
      {"a second charge attack entry", 0, {{TutorialType::ChargeAttack, 1}, {TutorialType::ChargeAttack, 2}}, {2}},
      {"none is always read", 0, {{TutorialType::None, 1}}, {}},
      {"a pair with one bit read", 1, {{static_cast<TutorialType>(3), 1}}, {3}},
      {"a pair with both read", 3, {{static_cast<TutorialType>(3), 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record->SetTutorialReadRecord(c.read);
    auto controller = Arm(c.events);
    EXPECT_EQ(Kinds(*controller), c.armed);
    controller.reset();
    // The pair type opens its window without a trigger, so windows are closed here or they would
    // run into the next case. Bits written by closing don't matter, as each case sets the mask
    // first.
    Step(1);
    while (!help->open.empty()) CloseWindow();
  }
}

TEST_F(LimitedTutorialsTest, APairTypeOpensAtOnceAndRecordsBothBitsWhenClosed) {
  auto controller = Arm({{static_cast<TutorialType>(3), 77}});
  Step(1);
  EXPECT_EQ(help->shown, std::vector<int>{77});
  // Opening alone records nothing; the bits are written on closing.
  EXPECT_EQ(record->tutorialReadRecord(), 0);
  CloseWindow();
  EXPECT_EQ(record->tutorialReadRecord(), 3);
}

TEST_F(LimitedTutorialsTest, AChargeAttackOpensItsWindowOnceAfterTheNextTurnsAnnouncementWithAutoPlayOff) {
  Actor* boar = MakeEnemy("boar");
  battleManager->SetAutoMode(AutoMode::Full);
  auto controller = Arm(all);
  StartChargeAttack(boar);
  StartChargeAttack(boar);  // again before the window: arranged once
  Step(1);
  EXPECT_TRUE(help->shown.empty());
  EXPECT_EQ(battleManager->autoMode(), AutoMode::Full);

  NextTurn(true);  // an instant turn does not count
  EXPECT_TRUE(help->shown.empty());
  turns->onNextTurn().Invoke(3, false);
  // Auto play goes off at the turn start itself, before the window is up.
  EXPECT_EQ(battleManager->autoMode(), AutoMode::None);
  EXPECT_TRUE(help->shown.empty());  // after the announcement
  EndTurnAnnouncement();
  Step(1);
  EXPECT_EQ(help->shown, std::vector<int>{302});

  CloseWindow();
  EXPECT_EQ(record->tutorialReadRecord(), 2);
  // The entry was used up by its window, so another charge attack and two full turns open nothing
  // more.
  StartChargeAttack(boar);
  NextTurn();
  NextTurn();
  EXPECT_EQ(help->shown, std::vector<int>{302});
}

TEST_F(LimitedTutorialsTest, KindsShownInOneTurnEachRecordTheirOwnBit) {
  Actor* golem = ActivatingEnemy("golem");
  auto* linkAid = engine::SceneObject::Create("LinkAid")->AddComponent<Hud::LinkAidButton>();
  // The button is in place before Arm, because no frame passes between Arm and the first Invoke in
  // which a listener could still be added.
  ui->turnUI->linkAid = linkAid;
  auto controller = Arm(all);
  golem->status()->SetSpecialState(SpecialState::Activation);
  linkAid->onEnableLinkAid.Invoke(false);  // not usable: nothing
  linkAid->onEnableLinkAid.Invoke(true);
  NextTurn();
  EXPECT_EQ(help->shown, std::vector<int>{301});  // the other waits
  CloseWindow();
  EXPECT_EQ(record->tutorialReadRecord(), 1);
  // Closing the first window opens the waiting one at once, without another frame, and only bit 1
  // is written by then.
  EXPECT_EQ(help->shown, (std::vector<int>{301, 303}));
  CloseWindow();
  EXPECT_EQ(record->tutorialReadRecord(), 1 | 4);
  EXPECT_TRUE(touchGate());

  // A later battle arms only what is left.
  auto next = Arm(all);
  EXPECT_EQ(Kinds(*next), std::vector<int32_t>{2});
}

TEST_F(LimitedTutorialsTest, WithoutAnEnemyThatCanActivateTheActivationEntryStaysArmedAndQuiet) {
  Actor* rat = MakeEnemy("rat");
  // A disabled SpecialAction counts as none, so the state change below must not arrange a window.
  if (auto* special = rat->GetComponent<SpecialAction>()) special->SetEnabled(false);
  auto controller = Arm({{TutorialType::Activation, 301}});
  rat->status()->SetSpecialState(SpecialState::Activation);
  NextTurn();
  EXPECT_TRUE(help->shown.empty());
  EXPECT_EQ(Kinds(*controller), std::vector<int32_t>{1});
}

TEST_F(LimitedTutorialsTest, TheCommittedSettingsListTheThreeKinds) {
  engine::Ref<EventSettings> settings = engine::Resources::Load<EventSettings>(EventSettings::kResourcePath);
  ASSERT_TRUE(settings);
  std::vector<int32_t> kinds;
  for (const EventData& e : settings->events) kinds.push_back(static_cast<int32_t>(e.tutorialType));
  EXPECT_EQ(kinds, (std::vector<int32_t>{1, 2, 4}));
}

}  // namespace
}  // namespace Battle::testing
