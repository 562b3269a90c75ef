/*
 * Checks the tutorial event chains, tables of entries that are started by id and linked by their
 * next id. An event starts at once or waits for its trigger, and when it ends it hands on its next
 * id, where -1 finishes the chain and calls the end action. Description events show help windows
 * one at a time through a shared waiting list, and the touch gate stays shut while one is up.
 * Handling events lay a copy of a HUD element on a mask; a tap on the copy ends the event and is
 * then passed to the real element.
 */
#include <gtest/gtest.h>

#include "battle/hud/BattleSinkButton.h"
#include "battle/hud/SystemButtons.h"
#include "battle/hud/TurnWidgets.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "tests/battle/tutorial/TutorialFixture.h"

namespace Battle::testing {
namespace {

using Tutorial::EventData;
using Tutorial::EventSettings;
using Tutorial::TutorialEvent;
using Tutorial::TutorialEventController;
using Trigger = TutorialEvent::TriggerType;
using Kind = TutorialEvent::EventType;
using UIType = Tutorial::UIHandlingEvent::UIType;

// The last field depends on the kind: here it is the description id that turns up in help->shown,
// in Handling it is the index of the element. The UI type only fills its place.
EventData Description(int32_t id, int32_t next, int32_t descriptionId, Trigger trigger = Trigger::None) {
  return {id, next, trigger, Kind::DescriptionWindow, UIType::BattleStartButton, descriptionId};
}
EventData Handling(int32_t id, int32_t next, UIType type, int32_t index, Trigger trigger = Trigger::None) {
  return {id, next, trigger, Kind::UIHandling, type, index};
}

class TutorialEventsTest : public TutorialFixture {
 protected:
  // The settings are gone when Run returns, yet later events still start, so the controller can't
  // lean on them. The end action captures the fixture, and the caller holds the controller for as
  // long as the chain should run.
  std::shared_ptr<TutorialEventController> Run(int32_t start, std::vector<EventData> events) {
    EventSettings settings;
    settings.startTutorialEventId = start;
    settings.events = std::move(events);
    auto controller = std::make_shared<TutorialEventController>();
    controller->Initialize(settings, [this] { ++ended; });
    return controller;
  }
  // Counts calls of the end action, which tells a finished chain from one that broke off.
  int ended = 0;
};

TEST_F(TutorialEventsTest, AChainRunsItsFirstEventAtOnceAndATriggeredOneAfterTheNextTurnAnnouncement) {
  auto chain = Run(1, {Description(1, 2, 11), Description(2, -1, 12, Trigger::StartTurnEnd)});
  Step(1);
  EXPECT_EQ(help->shown, std::vector<int>{11});
  EXPECT_FALSE(touchGate());  // the turn interface waits for the window

  CloseWindow();
  // The gate follows the window, not the chain: it opens here although event 2 is still to come.
  EXPECT_TRUE(touchGate());
  Step(5);
  EXPECT_EQ(help->shown, std::vector<int>{11});  // event 2 waits for its trigger
  EXPECT_EQ(ended, 0);

  EndTurnAnnouncement();
  Step(1);
  EXPECT_EQ(help->shown, (std::vector<int>{11, 12}));
  EndTurnAnnouncement();  // fired once: a second announcement opens nothing
  Step(1);
  EXPECT_EQ(help->shown.size(), 2u);

  CloseWindow();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(touchGate());
}

TEST_F(TutorialEventsTest, UnknownKindsAndIdsEndTheChainWithoutTheEndAction) {
  struct Case {
    const char* name;
    int32_t start;
    std::vector<EventData> events;
    std::vector<int> shown;
  };
  EventData unknown = Description(2, -1, 0);
  // Its next id is -1, so if the unknown kind were merely skipped the chain would finish and ended
  // would become 1.
  unknown.eventType = static_cast<Kind>(7);
  // Only -1 is a proper end; next id 9 just stops the chain. In the duplicate case the first entry
  // shows 24 and leads to the absent id 3, while the second would have shown 25 and ended
  // properly.
  const std::vector<Case> cases = {
      {"unknown kind reached", 1, {Description(1, 2, 21), unknown}, {21}},
      {"unknown kind first", 2, {unknown}, {}},
      {"next id not in the table", 1, {Description(1, 9, 22)}, {22}},
      {"start id not in the table", 5, {Description(1, -1, 23)}, {}},
      // Of two entries with one id the first is kept.
      {"duplicate id", 1, {Description(1, 3, 24), Description(1, -1, 25)}, {24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    help->shown.clear();
    ended = 0;
    auto chain = Run(c.start, c.events);
    Step(1);
    while (!help->open.empty()) CloseWindow();
    EXPECT_EQ(help->shown, c.shown);
    EXPECT_EQ(ended, 0);
  }
}

TEST_F(TutorialEventsTest, WindowsThatCloseAsTheyOpenRunTheChainOnAndACycleOfThemStops) {
  // No help dialogs: each window closes while it opens.
  app::ServiceSlot<app::IHelpDialogManager>::Clear();
  // Both events run inside Run itself, so the end action has been called before any frame passes.
  auto straight = Run(1, {Description(1, 2, 51), Description(2, -1, 52)});
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(touchGate());

  ended = 0;
  // Event 1 leads to 2 and 2 back to 1, with no window to wait for. The chain has to break off
  // instead of calling itself without end, and it never reaches -1.
  auto cycle = Run(1, {Description(1, 2, 53), Description(2, 1, 54)});
  EXPECT_EQ(ended, 0);
  // The open flag and the waiting list are static, so anything left in them would hold up windows
  // of later chains.
  EXPECT_FALSE(Tutorial::DescriptionWindowOpenEvent::opendWindow());
  EXPECT_TRUE(Tutorial::DescriptionWindowOpenEvent::waitOpenDescriptionEvents().empty());
  EXPECT_TRUE(touchGate());
}

TEST_F(TutorialEventsTest, WithoutItsSettingsAssetTheChainNeverStarts) {
  // The first tutorial mission's committed settings open their first window at once.
  auto chain = std::make_shared<TutorialEventController>();
  // This overload is given no settings and finds its table in the committed assets.
  chain->Initialize([this] { ++ended; });
  Step(1);
  ASSERT_FALSE(chain->events.empty());
  EXPECT_EQ(help->shown.size(), 1u);

  // A path without an asset loads as null, not as an empty table.
  EXPECT_EQ(engine::Resources::Load<EventSettings>(EventSettings::ResourcePath(99)), nullptr);
}

TEST_F(TutorialEventsTest, WaitingWindowsOpenInTurnAndEachEndsItsOwnEvent) {
  using Tutorial::DescriptionWindowOpenEvent;
  std::vector<std::string> changes;
  // The first argument is the next id handed to the Start callback, the last the description id:
  // closing window 31 must report 10.
  auto first = std::make_shared<DescriptionWindowOpenEvent>(10, nullptr, 31);
  auto second = std::make_shared<DescriptionWindowOpenEvent>(20, nullptr, 32);
  auto third = std::make_shared<DescriptionWindowOpenEvent>(30, nullptr, 33);
  first->Start([&](int32_t next) { changes.push_back("first -> " + std::to_string(next)); });
  second->Start([&](int32_t next) { changes.push_back("second -> " + std::to_string(next)); });
  third->Start([&](int32_t next) { changes.push_back("third -> " + std::to_string(next)); });
  Step(1);
  EXPECT_EQ(help->shown, std::vector<int>{31});
  // Only the first window is up; the other two wait in the shared list.
  EXPECT_EQ(DescriptionWindowOpenEvent::waitOpenDescriptionEvents().size(), 2u);

  CloseWindow();
  EXPECT_EQ(changes, std::vector<std::string>{"first -> 10"});
  // The next waiting window opens during the close, with no frame between.
  EXPECT_EQ(help->shown, (std::vector<int>{31, 32}));
  EXPECT_FALSE(touchGate());  // still a window up
  CloseWindow();
  CloseWindow();
  EXPECT_EQ(changes, (std::vector<std::string>{"first -> 10", "second -> 20", "third -> 30"}));
  EXPECT_TRUE(touchGate());
  EXPECT_FALSE(DescriptionWindowOpenEvent::opendWindow());
}

TEST_F(TutorialEventsTest, TappingTheStartButtonsCopyEndsTheEventThenTapsTheButton) {
  BuildInterface({MakeCharacter("hero")});
  auto chain = Run(1, {Handling(1, -1, UIType::BattleStartButton, 0)});
  Hud::BattleStartButton* element = ui->turnUI->turnStartButton.Get();
  engine::SceneObject* copy = setter->instanceObject.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(maskShown());
  EXPECT_EQ(copy->GetTransform()->Parent(), setter->mask->GetTransform());
  // The copy is the first child of the mask.
  EXPECT_EQ(copy->GetTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(copy->GetTransform()->Position(), element->GetTransform()->Position());
  // The copied component is switched off so that it doesn't act as a second start button; its
  // inner button still takes the click.
  EXPECT_FALSE(copy->GetComponent<Hud::BattleStartButton>()->Enabled());
  app::TutorialUIMarker* marker = setter->tutorialUIMarker.Get();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->MarkerMode, app::TutorialUIMarker::Mode::LeftUp);
  EXPECT_EQ(marker->GetTransform()->Position(), element->GetTransform()->Position());
  // The marker lies at the element's position, so a graphic of it that took raycasts could catch
  // the tap meant for the copy.
  for (engine::Graphic* g : marker->GetSceneObject()->GetComponentsInChildren<engine::Graphic>(true))
    EXPECT_FALSE(g->RaycastTarget());
  EXPECT_EQ(ended, 0);

  // Emptied so that the first entry found below stems from the tap.
  hudServices->log.clear();
  copy->GetComponent<Hud::BattleStartButton>()->turnStart->onClick().Invoke();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(maskShown());
  EXPECT_FALSE(copy->ActiveSelf());
  // The real button's own tap followed.
  ASSERT_FALSE(hudServices->log.empty());
  EXPECT_EQ(hudServices->log.front(), "se SE_BTL_ENTER");
  // The click only hides the copy; it is gone a frame later, and the mask is then without
  // children.
  Step(1);
  EXPECT_EQ(setter->instanceObject.Get(), nullptr);
  EXPECT_TRUE(setter->mask->GetTransform()->ChildCount() == 0);
}

TEST_F(TutorialEventsTest, AStatusPanelCopyGetsAButtonOnItsHitRectAndAPanelOutsideTheGroupShowsNothing) {
  BuildInterface({MakeCharacter("hero")});
  Actor* wolf = MakeEnemy("wolf");
  Hud::BattleHud::CreateEnemyUI(wolf, 0);
  Step(2);
  // Only index 0 has a panel, so index 3 finds nothing to copy and the mask stays down.
  auto missing = Run(1, {Handling(1, -1, UIType::EnemyStatus, 3)});
  Step(1);
  EXPECT_FALSE(maskShown());
  EXPECT_EQ(setter->instanceObject.Get(), nullptr);

  // Both chains share the ended counter, and the one without a panel never ends, so the single
  // count below belongs to this chain.
  auto chain = Run(1, {Handling(1, -1, UIType::EnemyStatus, 0)});
  Step(1);
  engine::SceneObject* copy = setter->instanceObject.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(setter->tutorialUIMarker->MarkerMode, app::TutorialUIMarker::Mode::RightDown);
  // The panel's own hit rect, as the copy has it.
  auto* panel = copy->GetComponent<Hud::ActorSimpleStatusUI>();
  ASSERT_TRUE(panel && panel->hitRect);
  EXPECT_EQ(panel->hitRect->GetSceneObject(), copy);  // the panels take touches on their whole face
  // The panel's touch area is given a Button on the copy, which is what the tap goes through.
  auto* button = panel->hitRect->GetSceneObject()->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick().Invoke();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(maskShown());
}

TEST_F(TutorialEventsTest, TheBurstButtonsCopyEndsTheEventBeforeTheButtonsOwnTap) {
  BuildInterface({MakeCharacter("hero")});
  // The burst control as the HUD names it, with its sink button one level down.
  auto* burst = engine::SceneObject::Create("BurstSkillButton");
  burst->AddComponent<engine::RectTransform>();
  burst->GetTransform()->SetParent(ui->turnUI->GetTransform(), false);
  auto* face = engine::SceneObject::Create("Button");
  face->GetTransform()->SetParent(burst->GetTransform(), false);
  auto* sink = face->AddComponent<Hud::BattleSinkButton>();
  std::vector<std::string> order;
  // The next event's window shows whether the event had ended when the button's tap ran.
  sink->onAnimationDone().AddListener(
      [&](engine::Object*) { order.push_back(help->shown.empty() ? "burst before end" : "burst after end"); });
  Step(1);

  auto chain = Run(1, {Handling(1, 2, UIType::BurstSkillIcon, 0), Description(2, -1, 41)});
  Step(1);
  engine::SceneObject* copy = setter->instanceObject.Get();
  ASSERT_NE(copy, nullptr);
  // Only the start of the name is compared, which leaves room for a suffix on the copy.
  EXPECT_EQ(copy->Name().rfind("BurstSkillButton", 0), 0u);
  auto* copySink = copy->GetComponentInChildren<Hud::BattleSinkButton>(true);
  ASSERT_NE(copySink, nullptr);
  // The listener sits on the real sink, so the one entry in order shows that the tap was passed on
  // once, and that window 41 was already up by then.
  copySink->onAnimationDone().Invoke(copySink);
  EXPECT_EQ(order, std::vector<std::string>{"burst after end"});
  EXPECT_FALSE(maskShown());
  EXPECT_EQ(help->shown, std::vector<int>{41});  // the next event started
}

TEST_F(TutorialEventsTest, TheAutoButtonEventUnlocksTheButtonAndEndsNothing) {
  // The HUD's own auto button, locked as a tutorial battle starts it.
  auto* button = ui->GetComponentInChildren<Hud::AutoPlayButton>(true);
  ASSERT_NE(button, nullptr);
  button->SetInteractable(false);
  // Written out by hand, as neither helper makes this kind. Its next id is -1, yet unlocking the
  // button does not finish the chain.
  auto chain = Run(1, {{1, -1, Trigger::None, Kind::AutoButtonHandlingEvent, UIType::BattleStartButton, 0}});
  Step(1);
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(button->Interactable());
  EXPECT_EQ(ended, 0);
}

TEST_F(TutorialEventsTest, ASkillIconCopyTapsTheIconAtItsIndexAsItIsAtTapTime) {
  BuildInterface({MakeCharacter("hero")});
  Hud::ActorSkills* row = ui->characterDetailStatusUI->actorSkills.Get();
  ASSERT_NE(row, nullptr);
  Hud::ActorSkillIcon* icon = row->Item(0);
  ASSERT_NE(icon, nullptr);
  std::vector<std::string> taps;
  icon->onClickEvent = [&] { taps.push_back("old"); };
  auto chain = Run(1, {Handling(1, -1, UIType::SkillIcon, 0)});
  Step(1);
  auto* copy = setter->instanceObject->GetComponent<Hud::ActorSkillIcon>();
  ASSERT_NE(copy, nullptr);
  // Replaced after the copy was made: the copy must look up the icon's handler when tapped, since
  // one kept from the start would push "old".
  icon->onClickEvent = [&] { taps.push_back(ended ? "new after end" : "new before end"); };
  copy->onClickEvent();
  EXPECT_EQ(taps, std::vector<std::string>{"new after end"});
}

}  // namespace
}  // namespace Battle::testing
