/*
 * Tests the structure of the battle HUD: the groups that hold one panel per actor, the manager
 * that creates, pairs and shows those panels, and the registry that finds windows by type. The HUD
 * comes from its template in the fixture, which also lets a frame pass so the groups have started.
 * Tests that need character panels and windows call BuildInterface, which sets characters up by
 * slot, creates the windows and steps a few frames. Probe elements record the order in which a
 * group binds what it creates.
 */
#include <gtest/gtest.h>

#include "app/IHelpDialogManager.h"
#include "battle/hud/EnemyCursorController.h"
#include "tests/battle/hud/HudFixture.h"

namespace Battle::testing {
namespace {

using Hud::ActorUI;
using Hud::ActorUIGroup;
using Hud::CharacterSimpleStatusUI;
using Hud::EnemySimpleStatusUI;

// Sees what was bound before each rebinding.
class ProbeUI : public ActorUI {
 public:
  std::vector<std::string> seen;

 protected:
  // While this runs target() still returns the previous actor, so each entry reads "old -> new",
  // with "none" for null.
  void ChangeTarget(Actor* next) override {
    seen.push_back(std::string(target() ? target()->Name() : "none") + " -> " + (next ? next->Name() : "none"));
  }
  // Goes into the same list as the target changes, so the list also proves that the target is
  // changed before the element is set up.
  void Initialize() override { seen.push_back("set up " + std::to_string(index())); }
};

// A distinct type gives one object two elements; a lookup for ProbeUI finds both because this one
// derives from it.
class SecondProbeUI : public ProbeUI {};

class HudFrameTest : public HudFixture {};

TEST_F(HudFrameTest, TheGroupsStartWithoutTheirScenePlaceholders) {
  EXPECT_EQ(hud->GetTransform()->Find("Top/EnemyStatusGroup/EnemySimpleStatusPlaceholder"), nullptr);
  EXPECT_EQ(hud->GetTransform()->Find("Bottom/CharacterStatusGroup/CharacterSimpleStatusPlaceholder"), nullptr);
  EXPECT_EQ(ui->characterStatusGroup->size(), 0u);
}

TEST_F(HudFrameTest, CreateAtCopiesTheLayoutPlacesTheElementAndBindsItsWholeObject) {
  Actor* hero = MakeCharacter("hero");
  auto* element = ui->characterStatusGroup->CreateAt(0, hero);
  ASSERT_NE(element, nullptr);
  auto* layout = element->GetSceneObject()->GetComponent<engine::LayoutElement>();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->PreferredWidth(), 240.0f);
  EXPECT_EQ(layout->MinHeight(), 100.0f);
  EXPECT_EQ(layout->FlexibleWidth(), 0.0f);
  EXPECT_EQ(element->GetTransform()->Parent(), ui->characterStatusGroup->itemGroup.Get());
  EXPECT_EQ(element->GetTransform()->LocalScale(), engine::Vector3::one);
  EXPECT_EQ(element->target(), hero);
  EXPECT_EQ(element->index(), 0);

  // Every element over actors on the object is bound too, in component order.
  auto* group = engine::SceneObject::Create("Group")->AddComponent<ActorUIGroup>();
  auto* rowTemplate = engine::SceneObject::Create("Row")->AddComponent<ProbeUI>();
  auto* second = rowTemplate->GetSceneObject()->AddComponent<SecondProbeUI>();
  (void)second;
  group->itemTemplate = rowTemplate;
  Step(1);
  ActorUI* made = group->CreateAt(0, hero);
  // Read from the created object, not from the template row. CreateAt returns a single element,
  // but both on the object must have been bound.
  auto probes = made->GetSceneObject()->GetComponents<ProbeUI>();
  ASSERT_EQ(probes.size(), 2u);
  for (ProbeUI* p : probes) EXPECT_EQ(p->seen, (std::vector<std::string>{"none -> hero", "set up 0"}));
  // Binding again sees the old target first.
  made->Initialize(MakeEnemy("wolf"), 3);
  EXPECT_EQ(probes[0]->seen.back(), "set up 3");
  // The entry before the last, since one rebinding adds two: the target change and then the set-up
  // with the new index.
  EXPECT_EQ(probes[0]->seen[probes[0]->seen.size() - 2], "hero -> wolf");
}

TEST_F(HudFrameTest, SlotsAppendPastTheEndKeepTheirIndexAndRefuseRemovalsOutside) {
  ActorUIGroup& group = *ui->enemyStatusGroup;
  Actor* a = MakeEnemy("a");
  Actor* b = MakeEnemy("b");
  Actor* c = MakeEnemy("c");
  ActorUI* first = group.Create(a);  // an empty group starts at slot 0
  EXPECT_EQ(first->index(), 0);
  // Slot 5 does not exist in a group of one, so the element is appended at position 1, yet index()
  // stays 5. Position in the group and index() are thus separate things.
  ActorUI* far = group.CreateAt(5, b);
  EXPECT_EQ(far->index(), 5);
  EXPECT_EQ(group[1], far);
  // Creating at an occupied position inserts: the earlier element moves from 0 to 1 instead of
  // being replaced.
  ActorUI* front = group.CreateAt(0, c);
  engine::Ref<ActorUI> frontRef(front);
  EXPECT_EQ(group[0], front);
  EXPECT_EQ(group[1], first);
  // The group holds three elements, so 3 is just past the end. Refused removals return false and
  // leave the group as it was, which the size of 2 after the one valid removal confirms.
  EXPECT_FALSE(group.RemoveChild(3));
  EXPECT_FALSE(group.RemoveChild(-1));
  EXPECT_TRUE(group.RemoveChild(0));
  EXPECT_EQ(group.size(), 2u);
  Step(1);
  EXPECT_FALSE(static_cast<bool>(frontRef));
}

TEST_F(HudFrameTest, TheBattleBuildsOnePanelPerCharacterAndPairsItWithTheDetailPanel) {
  Actor* hero = MakeCharacter("hero");
  Actor* wolf = MakeEnemy("wolf");
  BuildInterface({hero});
  ASSERT_EQ(ui->characterStatusGroup->size(), 1u);
  auto* panel = ui->GetSelectedStatusUI(hero);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->index(), 0);
  EXPECT_EQ(panel->actorDetailStatusUI.Get(), ui->characterDetailStatusUI.Get());
  // The lookup covers character panels only, so an enemy gives null.
  EXPECT_EQ(ui->GetSelectedStatusUI(wolf), nullptr);
  // The wrong side and no actor are ignored.
  ui->CreateCharacterUI(wolf, 1);
  ui->CreateCharacterUI(nullptr, 1);
  ui->CreateEnemyUI(hero, 0);
  EXPECT_EQ(ui->characterStatusGroup->size(), 1u);
  EXPECT_EQ(ui->enemyStatusGroup->size(), 0u);
  // The main attacker is selected and the windows exist.
  EXPECT_EQ(manager->SelectedCharacter(), manager->MainAttacker());
  EXPECT_NE(Window<Hud::RetireConfirmWindow>(), nullptr);
}

TEST_F(HudFrameTest, EachRoundBuildsFreshEnemyPanelsAndBindsTheDetailPanelToTheFirst) {
  Actor* hero = MakeCharacter("hero");
  Actor* wolf = MakeEnemy("wolf");
  Actor* bat = MakeEnemy("bat");
  BuildInterface({hero});
  Hud::BattleHud::CreateEnemyUI(wolf, 0);
  Hud::BattleHud::CreateEnemyUI(bat, 1);
  Hud::BattleHud::InitializeEnemyDetailUI();
  EXPECT_EQ(ui->enemyDetailStatusUI->target(), wolf);
  // The detail panel occupies no slot in a group, so it is bound with -1.
  EXPECT_EQ(ui->enemyDetailStatusUI->index(), -1);
  auto* wolfPanel = dynamic_cast<EnemySimpleStatusUI*>((*ui->enemyStatusGroup)[0]);
  ASSERT_NE(wolfPanel, nullptr);
  EXPECT_EQ(wolfPanel->actorDetailStatusUI.Get(), ui->enemyDetailStatusUI.Get());

  Hud::BattleHud::ClearEnemyUI();
  // The group is empty at once, without a frame passing, so the next round can fill slot 0 right
  // away.
  EXPECT_EQ(ui->enemyStatusGroup->size(), 0u);
  Hud::BattleHud::CreateEnemyUI(bat, 0);
  ASSERT_EQ(ui->enemyStatusGroup->size(), 1u);
  EXPECT_EQ((*ui->enemyStatusGroup)[0]->target(), bat);
}

TEST_F(HudFrameTest, TheDisplayModeReachesEveryPanelButADeadEnemysAndSwitchesTheCursor) {
  Actor* hero = MakeCharacter("hero");
  Actor* wolf = MakeEnemy("wolf");
  Actor* bat = MakeEnemy("bat");
  BuildInterface({hero});
  ui->CreateEnemyUI(wolf, 0);
  ui->CreateEnemyUI(bat, 1);
  Step(2);
  // The enemy dies after its panel was built, so the panel is still in the group and has to be
  // passed over by the mode switch.
  bat->stateMachine()->SetState(ActorState::Dead);
  ASSERT_FALSE(bat->IsAlive());
  auto* wolfPanel = dynamic_cast<EnemySimpleStatusUI*>((*ui->enemyStatusGroup)[0]);
  auto* batPanel = dynamic_cast<EnemySimpleStatusUI*>((*ui->enemyStatusGroup)[1]);

  ui->DisplayBattleMode(true);
  EXPECT_TRUE(ui->GetSelectedStatusUI(hero)->battleMode());
  EXPECT_TRUE(ui->characterDetailStatusUI->battleMode());
  EXPECT_TRUE(ui->enemyDetailStatusUI->battleMode());
  EXPECT_TRUE(wolfPanel->battleMode());
  EXPECT_FALSE(batPanel->battleMode());
  EXPECT_TRUE(Hud::EnemyCursorController::IsEnabled());
  ui->DisplayBattleMode(false);
  EXPECT_FALSE(wolfPanel->battleMode());
  EXPECT_FALSE(Hud::EnemyCursorController::IsEnabled());
}

TEST_F(HudFrameTest, TheStatusDisplayShowsAndHidesAsOne) {
  BuildInterface({MakeCharacter("hero")});
  ui->VisibleBattleUI(false);
  for (engine::Behaviour* part : std::initializer_list<engine::Behaviour*>{
           ui->characterDetailStatusUI.Get(), ui->enemyDetailStatusUI.Get(), ui->characterStatusGroup.Get(),
           ui->enemyStatusGroup.Get()})
    EXPECT_FALSE(part->GetSceneObject()->ActiveSelf());
  ui->VisibleBattleUI(true);
  EXPECT_TRUE(ui->characterStatusGroup->GetSceneObject()->ActiveSelf());
}

TEST_F(HudFrameTest, TheRegistryWalksOnceAndCachesAWindowUnderEveryTypeAskedFor) {
  BuildInterface({MakeCharacter("hero")});
  auto* registry = Hud::WindowManager::Instance();
  ASSERT_EQ(registry->windows().size(), 9u);
  for (const auto& window : registry->windows()) EXPECT_EQ(window->GetTransform()->Parent(), registry->GetTransform());
  // Setting up the interface may already have searched for windows, so the counts below are
  // relative to this value.
  const int before = registry->walks();
  auto* retire = registry->Get<Hud::RetireConfirmWindow>();
  EXPECT_EQ(registry->Get<Hud::RetireConfirmWindow>(), retire);
  // The first request searches and the second is answered from the cache, so two calls cost one
  // walk.
  EXPECT_EQ(registry->walks(), before + 1);
  EXPECT_EQ(registry->Get<Hud::ConfirmWindowOf<bool>>(), retire);
  EXPECT_EQ(registry->Get<Hud::ConfirmWindowOf<bool>>(), retire);
  // The cache is keyed by the requested type, not by the window found: asking for the base type
  // costs one more walk, although it ends at the same window.
  EXPECT_EQ(registry->walks(), before + 2);
  // A type no template provides is none, and nothing is cached for it.
  class Unknown : public Hud::Window {};
  EXPECT_EQ(registry->Get<Unknown>(), nullptr);
  EXPECT_EQ(registry->Get<Unknown>(), nullptr);
  // Both failed requests search again, taking the count from 2 to 4.
  EXPECT_EQ(registry->walks(), before + 4);
}

TEST_F(HudFrameTest, ADescriptionWindowRunsItsCloseActionWhenTheHelpDialogHasEnded) {
  struct Help : app::IHelpDialogManager {
    bool IsDialogOpened() const override { return false; }
    bool tips() const override { return false; }
    void CloseCurrentDialog() override {}
    engine::Routine ShowForID(int id) override {
      shown.push_back(id);
      co_await engine::WaitForSeconds{0.5f};
    }
    std::vector<int> shown;
  };
  auto help = std::make_shared<Help>();
  app::ServiceSlot<app::IHelpDialogManager>::Set(help);
  bool closed = false;
  ui->OpenDescriptionWindow(42, [&] { closed = true; });
  // The id is recorded before any frame is stepped, so the routine runs up to its first wait
  // within the call itself.
  EXPECT_EQ(help->shown, std::vector<int>{42});
  EXPECT_FALSE(closed);
  Step(40);
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace Battle::testing
