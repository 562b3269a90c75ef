// Touch choice of actors and the enemy cursor over the selected character's target.
#include <gtest/gtest.h>

#include "battle/actors/ActorEvents.h"
#include "battle/hud/ActorSelector.h"
#include "battle/hud/EnemyCursorController.h"
#include "battle/hud/TargetSelectWindow.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/resources/ActorModel.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/skill/Skill.h"
#include "battle/skill/targets/selectors/Cycle.h"
#include "engine/rendering/Camera.h"
#include "tests/battle/hud/HudFixture.h"

namespace Battle::testing {
namespace {

using Hud::ActorSelector;
using Hud::EnemyCursorController;
using Hud::TargetIcon;
using Hud::TargetSelectWindow;

// Returns the new object so that a call can be chained with AddComponent or GetTransform.
engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name) {
  auto* child = engine::SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

// Builds an interface with one character, hero, and keeps its target window at hand. The cursor
// tests below extend this fixture.
class TargetingTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    hero = MakeCharacter("hero");
    BuildInterface({hero});
    window = Window<TargetSelectWindow>();
    // A fatal failure during SetUp makes googletest skip the test body, so the tests can use
    // window without checking it again.
    ASSERT_NE(window, nullptr);
  }
  // The icons in use, in order, with the actor each shows and whether it takes a touch.
  std::vector<std::string> ShownIcons() const {
    std::vector<std::string> shown;
    // Icons outside the current choice are inactive and are skipped before their target is read. A
    // fallen actor's icon is listed as, for example, "b (locked)".
    for (const auto& ref : window->targetIcons())
      if (ref->GetSceneObject()->ActiveSelf())
        shown.push_back(ref->target()->Name() + (ref->interactable() ? "" : " (locked)"));
    return shown;
  }
  // The number is a slot in targetIcons, counted from 0, and is not range checked.
  void Tap(int icon) { Press(window->targetIcons()[static_cast<size_t>(icon)]->button.Get()); }
  // Cuts the three characters of "se " from each sound entry and keeps the order, so tests can
  // compare sequences and not just counts.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> sounds;
    for (const std::string& line : hudServices->log)
      if (line.rfind("se ", 0) == 0) sounds.push_back(line.substr(3));
    return sounds;
  }

  Actor* hero = nullptr;
  TargetSelectWindow* window = nullptr;
};

TEST_F(TargetingTest, TheWindowShowsAtMostThreeCandidatesAndLocksTheFallen) {
  // The three slots exist before any choice is made; Select fills or hides them.
  ASSERT_EQ(window->targetIcons().size(), 3u);
  // The clones sit beside the template.
  for (const auto& icon : window->targetIcons())
    EXPECT_EQ(icon->GetTransform()->Parent(), window->targetIcon->GetTransform()->Parent());
  Actor* a = MakeEnemy("a");
  Actor* b = MakeEnemy("b");
  Actor* c = MakeEnemy("c");
  Actor* d = MakeEnemy("d");
  // Falls before Select, so the icon is bound to an actor that is already dead.
  b->stateMachine()->SetState(ActorState::Dead);

  // Four candidates meet three slots. The first three are taken in order, and the dead b keeps its
  // slot locked instead of giving it up to d.
  window->Select({a, b, c, d}, 1, nullptr);
  EXPECT_TRUE(window->isOpen());
  EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"a", "b (locked)", "c"}));
  EXPECT_EQ(window->targetIcons()[2]->index(), 2);
  // The portrait shows the same actor.
  EXPECT_EQ(window->targetIcons()[0]->icon->target(), a);
  window->Close();
  Settle(window);

  // Fewer candidates hide the rest; a new choice binds afresh.
  window->Select({d}, 1, nullptr);
  // Slot 0 showed a before and must now show d, while the other two slots are hidden again.
  EXPECT_EQ(ShownIcons(), std::vector<std::string>{"d"});
}

TEST_F(TargetingTest, AChoiceRunsOnSelectBeforeTheCloseHandlerAndAFallenChoiceIsIgnored) {
  Actor* wolf = MakeEnemy("wolf");
  Actor* bat = MakeEnemy("bat");
  std::vector<std::string> log;
  // This handler runs on a close after a choice as well as on a cancel, so the log can show which
  // of the two callbacks came first.
  window->onSelectCancel().Add([&] { log.push_back("closed"); });
  window->Select({wolf, bat}, 1, [&](const std::vector<Actor*>& chosen) {
    for (Actor* actor : chosen) log.push_back("chose " + actor->Name());
  });
  Settle(window);
  // Falls after the window opened, so its icon was bound while it was still alive and the check
  // has to happen at the moment of choice.
  bat->stateMachine()->SetState(ActorState::Dead);
  // Goes straight to the window's handler, past the icon and any lock on it. The window must stay
  // open and neither callback may run.
  window->OnSelectTarget(bat);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(window->isOpen());

  hudServices->log.clear();
  Tap(0);
  // The order is a rule: the chooser gets its actors before anyone hears that the window closed.
  EXPECT_EQ(log, (std::vector<std::string>{"chose wolf", "closed"}));
  EXPECT_FALSE(window->isOpen());
  // The tap sounds first, then the closing window.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"SE_BTL_ENTER", "SE_BTL_WINDOW"}));
}

TEST_F(TargetingTest, ClosingWithoutAChoiceRunsOnlyTheCloseHandler) {
  Actor* wolf = MakeEnemy("wolf");
  std::vector<std::string> log;
  window->onSelectCancel().Add([&] { log.push_back("closed"); });
  window->Select({wolf}, 1, [&](const std::vector<Actor*>&) { log.push_back("chose"); });
  Settle(window);
  hudServices->log.clear();
  // Stands for a touch outside the window.
  window->CloseTouchOutWindow();
  EXPECT_EQ(log, std::vector<std::string>{"closed"});
  EXPECT_FALSE(window->isOpen());
  // The cancel sound takes the place of the enter sound; the closing sound is the same as after a
  // choice.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"SE_BTL_CANCEL", "SE_BTL_WINDOW"}));
}

// An icon that refuses every touch, as a link-aid target does for an unfit actor.
class RefusingIcon : public TargetIcon {
 public:
  bool selectable() const override { return false; }
};

TEST_F(TargetingTest, AnIconTogglesItsSelectionAndCancelsOnTheSecondTouch) {
  Actor* wolf = MakeEnemy("wolf");
  // The icon is assembled by hand, apart from the window. Its button and frames are set before
  // Initialize, which wires the tap and puts the frames into their unselected state.
  auto* object = engine::SceneObject::Create("Icon");
  auto* icon = object->AddComponent<TargetIcon>();
  icon->button = Child(object, "Button")->AddComponent<Hud::BattleSinkButton>();
  icon->selectedFrame = Child(object, "Selected");
  icon->maskFrame = Child(object, "Mask");
  icon->Initialize(wolf, 0);
  EXPECT_FALSE(icon->selectedFrame->ActiveSelf());
  // The two frames are opposites: the mask shows while the icon is unselected, the selected frame
  // while it is selected.
  EXPECT_TRUE(icon->maskFrame->ActiveSelf());
  std::vector<std::string> log;
  icon->onSelect = [&](Actor* actor) { log.push_back("select " + actor->Name()); };
  icon->onCancelSelect = [&](Actor* actor) { log.push_back("cancel " + actor->Name()); };

  Press(icon->button.Get());
  EXPECT_TRUE(icon->selected());
  EXPECT_TRUE(icon->selectedFrame->ActiveSelf());
  EXPECT_FALSE(icon->maskFrame->ActiveSelf());
  Press(icon->button.Get());
  EXPECT_FALSE(icon->selected());
  // One callback per touch: the second touch cancels without reporting a selection again.
  EXPECT_EQ(log, (std::vector<std::string>{"select wolf", "cancel wolf"}));

  // A handler that unselects at once falls through to the cancel.
  icon->onSelect = [&](Actor*) { icon->SetSelected(false); };
  log.clear();
  Press(icon->button.Get());
  // The replaced onSelect logs nothing, so this single entry comes from onCancelSelect within the
  // same touch.
  EXPECT_EQ(log, std::vector<std::string>{"cancel wolf"});

  // Gets no button and no frames, so Initialize and a refused click have to work without them.
  auto* refusing = engine::SceneObject::Create("Refusing")->AddComponent<RefusingIcon>();
  refusing->Initialize(wolf, 0);
  refusing->onSelect = [&](Actor*) { log.push_back("refused one chosen"); };
  hudServices->log.clear();
  // Called directly because this icon has no button to press.
  refusing->OnClickEvent();
  EXPECT_FALSE(refusing->selected());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"SE_BTL_CANCEL"});
}

TEST_F(TargetingTest, TheSkillSystemsChoiceReachesTheWindowThroughTheSelector) {
  ActorSelector* selector = ActorSelector::Instance();
  ASSERT_NE(selector, nullptr);
  Actor* wolf = MakeEnemy("wolf");
  Actor* bat = MakeEnemy("bat");
  std::vector<Actor*> chosen;
  // The candidates are passed in the reverse of their creation order, which shows that the window
  // keeps the caller's order. Slot 1 is therefore wolf.
  Skill::ISkillBattleServices::Get()->SelectActor({bat, wolf}, [&](Actor* actor) { chosen.push_back(actor); });
  ASSERT_TRUE(window->isOpen());
  EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"bat", "wolf"}));
  Settle(window);
  Tap(1);
  EXPECT_EQ(chosen, std::vector<Actor*>{wolf});
  // The window has to finish closing before the selector opens it again.
  Settle(window);

  // By side: every enemy, or every character.
  selector->SelectEnemy(nullptr);
  EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"wolf", "bat"}));
  window->Close();
  Settle(window);
  selector->SelectCharacter([&](Actor* actor) { chosen.push_back(actor); });
  EXPECT_EQ(ShownIcons(), std::vector<std::string>{"hero"});
  Settle(window);
  Tap(0);
  // chosen still holds wolf from the first choice, so the new pick is read from the back.
  EXPECT_EQ(chosen.back(), hero);
}

TEST_F(TargetingTest, TheLinkAidPairGoesToItsWindowUnlessAConfirmWindowIsOpen) {
  ActorSelector* selector = ActorSelector::Instance();
  auto* linkAid = Window<Hud::LinkAidSelectWindow>();
  ASSERT_NE(linkAid, nullptr);
  Actor* giver = MakeCharacter("giver");
  std::vector<std::string> log;
  auto record = [&](Actor* sender, Actor* receiver) { log.push_back(sender->Name() + " -> " + receiver->Name()); };

  // Any confirm window would do; the retire question is used because it is at hand and can be
  // opened without callbacks.
  Window<Hud::RetireConfirmWindow>()->Open(false, nullptr, nullptr, nullptr, false);
  ASSERT_TRUE(Hud::ConfirmWindow::isOpenConfirmWindow());
  // With the question up, the request opens nothing, so it is made again below once the question
  // has gone.
  selector->SelectLinkAidActors(record);
  EXPECT_FALSE(linkAid->isOpen());
  Window<Hud::RetireConfirmWindow>()->Dismiss(true);
  // Gives the dismissed window two frames, after which the shared open flag must read false.
  Step(2);
  ASSERT_FALSE(Hud::ConfirmWindow::isOpenConfirmWindow());

  selector->SelectLinkAidActors(record);
  ASSERT_TRUE(linkAid->isOpen());
  Settle(linkAid);
  // Both ends of the pair are set by hand, without touching icons. Deciding then passes them on as
  // sender first, receiver second.
  linkAid->SetSender(giver);
  linkAid->SetReceiver(hero);
  linkAid->DecideAction(nullptr);
  EXPECT_EQ(log, std::vector<std::string>{"giver -> hero"});
}

// Adds two cameras to the fixture: a world camera that sees the enemies and an orthographic canvas
// camera for the marker.
class EnemyCursorTest : public TargetingTest {
 protected:
  void SetUp() override {
    TargetingTest::SetUp();
    controller = EnemyCursorController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->cursor, nullptr);
    auto* world = engine::SceneObject::Create("World")->AddComponent<engine::Camera>();
    auto* canvas = engine::SceneObject::Create("Canvas")->AddComponent<engine::Camera>();
    canvas->SetOrthographic(true);
    canvas->SetOrthographicSize(360);
    canvas->GetTransform()->SetPosition({0, 0, -100});
    world->GetTransform()->SetPosition({0, 1, -10});
    // The cameras are reached through the battle manager, which is also where MarkerOver finds
    // them.
    battleManager->main3DCamera = world;
    battleManager->main2DCamera = canvas;
  }
  // An enemy model with a joint root and, when asked, a head above it.
  Actor* EnemyWithModel(const std::string& name, bool head, const engine::Vector3& at) {
    Actor* enemy = MakeEnemy(name);
    enemy->model = std::make_shared<ActorModel>();
    auto* root = Child(enemy->GetSceneObject(), name + " root")->GetTransform();
    root->SetPosition(at);
    enemy->model->_jointRoot = root;
    if (head) {
      auto* headBone = Child(root->GetSceneObject(), name + " head")->GetTransform();
      headBone->SetPosition(at + engine::Vector3(0, 2, 0));
      enemy->model->_head = headBone;
    }
    return enemy;
  }
  // Where the marker belongs over a world point.
  engine::Vector3 MarkerOver(const engine::Vector3& world) const {
    engine::Transform* marker = controller->cursor.Get();
    engine::Vector3 saved = marker->LocalPosition();
    marker->SetPosition(battleManager->main2DCamera->ViewportToWorldPoint(
        battleManager->main3DCamera->WorldToViewportPoint(world)));
    // The offset is added after the conversion, so it counts in the marker's local units and not
    // in world units.
    engine::Vector3 expected = marker->LocalPosition() + engine::Vector3(0, EnemyCursorController::CursorOffsetY, 0);
    // Callers compare the result with the marker's real position, and the two arguments may be
    // evaluated in either order. Without this restore, the helper could overwrite the very value
    // under test.
    marker->SetLocalPosition(saved);
    return expected;
  }

  EnemyCursorController* controller = nullptr;
};

TEST_F(EnemyCursorTest, TheMarkerShowsOnlyInTheCommandDisplay) {
  // Hidden from the start, until the command display is turned on.
  EXPECT_FALSE(controller->Enabled());
  EXPECT_FALSE(controller->cursor->GetSceneObject()->ActiveSelf());
  ui->DisplayBattleMode(true);
  EXPECT_TRUE(Hud::BattleHud::IsEnemyCursorEnabled());
  EXPECT_TRUE(controller->cursor->GetSceneObject()->ActiveSelf());
  ui->DisplayBattleMode(false);
  EXPECT_FALSE(Hud::BattleHud::IsEnemyCursorEnabled());
  EXPECT_FALSE(controller->cursor->GetSceneObject()->ActiveSelf());
}

TEST_F(EnemyCursorTest, TheMarkerFollowsTheSelectedCharactersTargetOverItsHeadOrJointRoot) {
  Actor* wolf = EnemyWithModel("wolf", true, {3, 0, 5});
  // No head, so the marker has to fall back to the joint root, {-2, 0, 4}.
  Actor* slime = EnemyWithModel("slime", false, {-2, 0, 4});
  Actor* other = MakeCharacter("other");
  ASSERT_EQ(controller->selectedPlayableActor(), hero);
  ui->DisplayBattleMode(true);

  ASSERT_NE(MarkerOver({3, 2, 5}), MarkerOver({3, 0, 5}));  // the anchor shows
  hero->SetTarget(wolf, true);
  EXPECT_EQ(controller->target(), wolf);
  // Checked without a Step: the change of target places the marker at once.
  EXPECT_EQ(controller->cursor->LocalPosition(), MarkerOver({3, 2, 5}));
  hero->SetTarget(slime, true);
  Step(1);
  EXPECT_EQ(controller->cursor->LocalPosition(), MarkerOver({-2, 0, 4}));

  // A new selection is followed instead, and the old one no longer moves the marker.
  manager->SetSelectedCharacter(other);
  EXPECT_EQ(controller->selectedPlayableActor(), other);
  // Selecting other does not clear the followed target. It still reads slime and becomes wolf when
  // other aims.
  EXPECT_EQ(controller->target(), slime);
  // Switching back and forth would pile up subscriptions if one were left behind. The counts below
  // must come to 0 for hero and 1 for other.
  manager->SetSelectedCharacter(hero);
  manager->SetSelectedCharacter(other);
  other->SetTarget(wolf, true);
  EXPECT_EQ(controller->target(), wolf);
  EXPECT_EQ(hero->events()->onChangeTarget().Count(), 0u);
  EXPECT_EQ(other->events()->onChangeTarget().Count(), 1u);

  // The marker keeps its place as the followed model moves, once per frame while shown.
  wolf->model->_jointRoot->SetPosition({1, 0, 6});
  Step(1);
  // Only the root was moved, to {1, 0, 6}; its head follows to {1, 2, 6}, and the marker with it.
  EXPECT_EQ(controller->cursor->LocalPosition(), MarkerOver({1, 2, 6}));
  ui->DisplayBattleMode(false);
  wolf->model->_jointRoot->SetPosition({0, 0, 6});
  Step(1);
  // While hidden the marker is not updated: it stays over {1, 2, 6} although the model has moved
  // on to {0, 0, 6}.
  EXPECT_EQ(controller->cursor->LocalPosition(), MarkerOver({1, 2, 6}));
}

// A target object that records its updates and holds what it was given.
class RecordingTarget : public Skill::ISkillTarget {
 public:
  // A destroyed object keeps its entry in held, so whoever reads this list has to skip what is
  // gone.
  std::vector<engine::Object*> objects() const override {
    std::vector<engine::Object*> out;
    for (const auto& ref : held) out.push_back(ref.Get());
    return out;
  }
  void SetObjects(const std::vector<engine::Object*>& objects) override {
    held.clear();
    for (engine::Object* o : objects) held.emplace_back(o);
  }
  // Notes the owner and leaves held alone, so a test sees who asked for an update without its
  // targets changing.
  void Update(engine::Object* owner) override { updates.push_back(owner); }
  // Offers no answer here, so the actors that SkillTargets returns must have come from objects().
  std::optional<std::vector<Actor*>> Targets(engine::Object*) override { return std::nullopt; }
  std::vector<engine::Ref<engine::Object>> held;
  std::vector<engine::Object*> updates;
};

TEST_F(TargetingTest, TheBattleScenesTurnServicesReadAndUpdateTheActiveSkillsTargets) {
  auto* presentation = engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
  ITurnServices* services = ITurnServices::Get();
  // Adding the component is enough to make it the turn services in use.
  ASSERT_EQ(services, static_cast<ITurnServices*>(presentation));
  Actor* wolf = MakeEnemy("wolf");
  Actor* bat = MakeEnemy("bat");
  auto target = std::make_shared<RecordingTarget>();
  target->SetObjects({wolf, bat});
  auto* actions = hero->GetSceneObject()->AddComponent<ActorActions>();
  auto aimed = std::make_shared<Skill::Skill>(hero, target, std::vector<std::shared_ptr<Skill::ISkillEffectInvoker>>{}, nullptr);
  auto untargeted = std::make_shared<Skill::Skill>(hero, nullptr, std::vector<std::shared_ptr<Skill::ISkillEffectInvoker>>{}, nullptr);
  // Slot 0 has a target object and slot 1 has none; higher slots do not exist.
  actions->SetSkills({{aimed, nullptr}, {untargeted, nullptr}});

  EXPECT_EQ(services->SkillTargets(hero, 0), (std::vector<Actor*>{wolf, bat}));
  // No target object, no slot or no actions: none.
  EXPECT_EQ(services->SkillTargets(hero, 1), std::nullopt);
  EXPECT_EQ(services->SkillTargets(hero, 7), std::nullopt);
  // wolf never received an ActorActions component. All three cases give nullopt, which differs
  // from an empty list of targets.
  EXPECT_EQ(services->SkillTargets(wolf, 0), std::nullopt);
  // A fallen target object reads as gone, not as a dangling actor.
  engine::DestroyImmediate(bat->GetSceneObject());
  EXPECT_EQ(services->SkillTargets(hero, 0), std::vector<Actor*>{wolf});

  services->UpdateSkillTarget(hero, 0);
  services->UpdateSkillTarget(hero, 1);
  // A single entry, owned by hero: the update of slot 1, which has no target object, passes
  // without effect.
  EXPECT_EQ(target->updates, std::vector<engine::Object*>{hero});

  // Moves the shared counter off zero first; otherwise the reset could not be told from doing
  // nothing.
  Skill::Targets::Selectors::Cycle::Next();
  ASSERT_NE(Skill::Targets::Selectors::Cycle::counter(), 0);
  services->ResetTargetCycle();
  EXPECT_EQ(Skill::Targets::Selectors::Cycle::counter(), 0);
}

}  // namespace
}  // namespace Battle::testing
