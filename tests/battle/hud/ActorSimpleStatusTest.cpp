/*
 * Checks the small battle panels of characters and enemies: cursor, raised root, portrait look,
 * attack order sprite and sounds. SetUp installs a sound recorder, makes two actors per side and
 * binds one panel to each. The tests then drive the panels through taps, the actor manager's
 * selection, actor events or direct calls, and read the result from the scene objects. Selecting a
 * character also fills the detail panel that both character panels share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/hud/ActorStatusUI.h"
#include "battle/hud/IHudServices.h"
#include "battle/resources/BattleResources.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "engine/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::Hud {
namespace {

using engine::SceneObject;

// Keeps only the sound names, in call order, so a test can check both which sound played and that
// a repeated tap added none.
class SoundRecorder : public IHudServices {
 public:
  void PlaySE(const std::string& name) override { sounds.push_back(name); }
  void SetTargetLinesVisible(bool) override {}
  void OpenDocument(const std::string&, const std::string&, const std::string&) override {}
  std::vector<std::string> sounds;
};

// Panels built in code: a cursor 40 high, a root, an icon parent and template.
class ActorSimpleStatusTest : public Battle::testing::ActorFixture {
 protected:
  // The recorder goes into the service slot before any panel exists, and every panel is built and
  // wired to the detail panel before the first one is bound. Binding therefore finds the whole set
  // in place.
  void SetUp() override {
    ActorFixture::SetUp();
    recorder = std::make_shared<SoundRecorder>();
    app::ServiceSlot<IHudServices>::Set(recorder);
    heroes = {Make(Data(ActorType::Player, "a")), Make(Data(ActorType::Player, "b"))};
    foes = {Make(Data(ActorType::Zako, "x")), Make(Data(ActorType::Zako, "y"))};
    characterDetail = Panel<CharacterDetailStatusUI>("CharacterDetail");
    for (size_t i = 0; i < heroes.size(); ++i) {
      auto* panel = Simple<CharacterSimpleStatusUI>("Hero");
      panel->actorDetailStatusUI = characterDetail;
      characterPanels.push_back(panel);
    }
    for (size_t i = 0; i < foes.size(); ++i) enemyPanels.push_back(Simple<EnemySimpleStatusUI>("Foe"));
    for (size_t i = 0; i < heroes.size(); ++i) characterPanels[i]->Initialize(heroes[i], static_cast<int32_t>(i));
    for (size_t i = 0; i < foes.size(); ++i) enemyPanels[i]->Initialize(foes[i], static_cast<int32_t>(i));
  }
  // Empties the global slot before the base teardown, so this recorder is not left there for the
  // next test.
  void TearDown() override {
    app::ServiceSlot<IHudServices>::Set(nullptr);
    ActorFixture::TearDown();
  }

  // Fills just the references that detail and simple panels have in common. The others stay null
  // unless a test sets them, so the panels have to cope with missing images.
  template <class T>
  static T* Panel(const std::string& name) {
    auto* ui = SceneObject::Create(name)->AddComponent<T>();
    ui->statusParent = engine::RectTransform::Create("Icons");
    auto* iconObject = SceneObject::Create("IconTemplate");
    iconObject->AddComponent<engine::Image>();
    ui->statusIconTemplate = iconObject->AddComponent<StatusIcon>();
    return ui;
  }
  // Adds the cursor and root that a simple panel moves. The cursor's height sets how far the root
  // travels, so changing 40 here changes the 50 expected in the selection test.
  template <class T>
  static T* Simple(const std::string& name) {
    T* ui = Panel<T>(name);
    auto* cursor = engine::RectTransform::Create("Cursor");
    cursor->SetSizeDelta(engine::Vector2(40, 40));
    ui->cursor = cursor->GetSceneObject();
    ui->root = SceneObject::Create("Root")->GetTransform();
    return ui;
  }
  static void Tap(ActorSimpleStatusUI* panel) {
    engine::PointerEventData data(nullptr);
    panel->OnPointerClick(data);
  }
  static float RootY(ActorSimpleStatusUI* panel) { return panel->root->LocalPosition().y; }
  // The portrait, its background and frame, and a sprite per look.
  void AddLooks(ActorSimpleStatusUI* panel) {
    // A panel from SetUp was already bound without these images, so the tests call Initialize
    // again after this to apply the starting look.
    panel->iconBack = SceneObject::Create("Back")->AddComponent<engine::Image>();
    panel->iconFrame = SceneObject::Create("Frame")->AddComponent<engine::Image>();
    auto* portrait = SceneObject::Create("Portrait");
    auto* image = portrait->AddComponent<engine::Image>();
    panel->actorIcon = portrait->AddComponent<StatusActorIcon>();
    panel->actorIcon->icon = image;
    panel->actorIcon->grayScaleMaterial = &grey;
    panel->normalBack = &normalBack;
    panel->burstBack = &burstBack;
    panel->selectBack = &selectBack;
    panel->burstFrame = &burstFrame;
    panel->selectFrame = &selectFrame;
  }
  static engine::Sprite* Back(ActorSimpleStatusUI* panel) { return panel->iconBack->GetSprite(); }
  static engine::Sprite* Frame(ActorSimpleStatusUI* panel) { return panel->iconFrame->GetSprite(); }
  static float FrameAlpha(ActorSimpleStatusUI* panel) { return panel->iconFrame->GetColor().a; }

  engine::Sprite normalBack{"normalBack", 8, 8}, burstBack{"burstBack", 8, 8}, selectBack{"selectBack", 8, 8};
  engine::Sprite burstFrame{"burstFrame", 8, 8}, selectFrame{"selectFrame", 8, 8};
  engine::Material grey;

  std::shared_ptr<SoundRecorder> recorder;
  std::vector<Actor*> heroes;
  std::vector<Actor*> foes;
  CharacterDetailStatusUI* characterDetail = nullptr;
  std::vector<CharacterSimpleStatusUI*> characterPanels;
  std::vector<EnemySimpleStatusUI*> enemyPanels;
};

TEST_F(ActorSimpleStatusTest, SelectingACharacterRaisesItsPanelAndBindsTheDetailPanelWithItsIcons) {
  auto schedule = std::make_shared<Skill::SkillEffectSchedule>();
  StatusAilmentEffectInfo info;
  info.status = StatusAilments::Poison;
  info.schedule = schedule;
  // The event comes before the selection, so the detail panel must take over an icon that already
  // exists instead of waiting for a new event.
  heroes[1]->events()->onAddStatusAilment().Invoke(info);
  manager->SetSelectedCharacter(heroes[1]);
  EXPECT_FALSE(characterPanels[0]->cursor->ActiveSelf());
  EXPECT_TRUE(characterPanels[1]->cursor->ActiveSelf());
  EXPECT_FLOAT_EQ(RootY(characterPanels[1]), 50.0F);  // 40 × 1.25, upwards for characters
  EXPECT_FLOAT_EQ(RootY(characterPanels[0]), 0.0F);
  EXPECT_EQ(characterDetail->target(), heroes[1]);
  ASSERT_EQ(characterDetail->statusIcons().size(), 1U);
  EXPECT_EQ(characterDetail->statusIcons()[0].schedule, schedule.get());
  // The signed travel for this side: the same 40 × 1.25, turned negative.
  EXPECT_FLOAT_EQ(enemyPanels[0]->offsetY(), -50.0F);  // enemy panels drop
  // The action display lowers every panel and hides the cursor; the command display brings
  // the chosen one back.
  characterPanels[1]->DisplayBattleMode(false);
  EXPECT_FALSE(characterPanels[1]->cursor->ActiveSelf());
  EXPECT_FLOAT_EQ(RootY(characterPanels[1]), 0.0F);
  EXPECT_FLOAT_EQ(characterPanels[1]->statusParent->LocalPosition().y, -20.0F);
  characterPanels[1]->DisplayBattleMode(true);
  EXPECT_TRUE(characterPanels[1]->cursor->ActiveSelf());
  EXPECT_FLOAT_EQ(characterPanels[1]->statusParent->LocalPosition().y, 0.0F);
}

TEST_F(ActorSimpleStatusTest, TappingSelectsOnceAndARepeatedTapIsSilent) {
  // A known first selection makes the tap a real change. Selecting through the manager plays
  // nothing, so the list below holds the tap's sound alone.
  manager->SetSelectedCharacter(heroes[0]);
  Tap(characterPanels[1]);
  EXPECT_EQ(manager->SelectedCharacter(), heroes[1]);
  EXPECT_EQ(recorder->sounds, (std::vector<std::string>{"SE_BTL_ICON_SELECT"}));
  Tap(characterPanels[1]);
  EXPECT_EQ(recorder->sounds.size(), 1U);
  EXPECT_TRUE(characterPanels[1]->cursor->ActiveSelf());
}

TEST_F(ActorSimpleStatusTest, TappingAnEnemyMakesEveryCharacterTargetIt) {
  manager->SetSelectedCharacter(heroes[0]);
  Tap(enemyPanels[1]);
  for (Actor* hero : heroes) EXPECT_EQ(hero->Target(), foes[1]);
  EXPECT_EQ(recorder->sounds.size(), 1U);
  EXPECT_TRUE(enemyPanels[1]->cursor->ActiveSelf());
  EXPECT_FALSE(enemyPanels[0]->cursor->ActiveSelf());
  Tap(enemyPanels[1]);  // already the target: silent
  EXPECT_EQ(recorder->sounds.size(), 1U);
}

TEST_F(ActorSimpleStatusTest, ADeadEnemysPanelHidesAndRebindingKeepsOneListener) {
  // The baseline is taken after SetUp has bound the panels. Binding the same panel again must not
  // leave a second listener, or this count would grow.
  const size_t bound = heroes[0]->events()->onChangeTarget().Count();
  enemyPanels[0]->Initialize(foes[0], 0);
  EXPECT_EQ(heroes[0]->events()->onChangeTarget().Count(), bound);
  foes[1]->events()->onDeadFinish().Invoke();
  EXPECT_FALSE(enemyPanels[1]->GetSceneObject()->ActiveSelf());
  engine::Destroy(enemyPanels[0]->GetSceneObject());
  Step(1);
  // Two fewer than at the start: one panel's enemy has died and the other panel was destroyed, and
  // neither may leave a listener behind on the hero.
  EXPECT_EQ(heroes[0]->events()->onChangeTarget().Count(), bound - 2);
}

TEST_F(ActorSimpleStatusTest, AttackOrderSpriteIsCappedAtTwoAndLookedUpWithinTheSprites) {
  auto* resources = SceneObject::Create("BattleResources")->AddComponent<BattleResources>();
  // The resources are handed plain addresses, so each sprite is allocated on its own and stays put
  // while this vector grows.
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  for (int i = 0; i < 3; ++i) {
    sprites.push_back(std::make_unique<engine::Sprite>("order" + std::to_string(i), 8, 8));
    resources->attackedNumbers.emplace_back(sprites.back().get());
  }
  auto* panel = Simple<EnemySimpleStatusUI>("Foe");
  panel->attackedNumber = SceneObject::Create("Number")->AddComponent<engine::Image>();
  // Index 4 is capped to 2 and gives the third sprite; index 1 below is under the cap and gives
  // the second.
  panel->Initialize(foes[0], 4);  // slot 5: the last sprite until the first target change
  EXPECT_EQ(panel->attackedNumber->GetSprite(), sprites[2].get());
  panel->Initialize(foes[0], 1);
  EXPECT_EQ(panel->attackedNumber->GetSprite(), sprites[1].get());
  // The cap of two does not follow the list's size. Index 1 with one sprite left is out of range
  // and clears the image, instead of falling back to sprite 0.
  resources->attackedNumbers.resize(1);  // too few sprites: none rather than a read past them
  panel->Initialize(foes[0], 1);
  EXPECT_EQ(panel->attackedNumber->GetSprite(), nullptr);
  engine::Destroy(panel->GetSceneObject());
  Step(1);
}

TEST_F(ActorSimpleStatusTest, ThePortraitsLookFollowsSelectionDeathAndRevival) {
  AddLooks(characterPanels[0]);
  characterPanels[0]->Initialize(heroes[0], 0);
  EXPECT_FLOAT_EQ(FrameAlpha(characterPanels[0]), 0.0F);  // the frame starts invisible
  manager->SetSelectedCharacter(heroes[0]);
  EXPECT_EQ(Back(characterPanels[0]), &selectBack);
  EXPECT_EQ(Frame(characterPanels[0]), &selectFrame);
  EXPECT_FLOAT_EQ(FrameAlpha(characterPanels[0]), 1.0F);
  // Choosing the other hero is what deselects this one, and the frame is hidden through its alpha
  // going back to 0.
  manager->SetSelectedCharacter(heroes[1]);
  EXPECT_EQ(characterPanels[0]->iconBackType(), IconBackType::Normal);
  EXPECT_EQ(Back(characterPanels[0]), &normalBack);
  EXPECT_FLOAT_EQ(FrameAlpha(characterPanels[0]), 0.0F);

  heroes[0]->events()->onDeadFinish().Invoke();
  EXPECT_EQ(characterPanels[0]->iconBackType(), IconBackType::Dead);
  EXPECT_TRUE(characterPanels[0]->actorIcon->isDead());
  EXPECT_EQ(characterPanels[0]->actorIcon->icon->GetMaterial(), &grey);
  // Revival clears the portrait's dead flag at once while iconBackType stays Dead, so the two can
  // disagree until the next look change.
  heroes[0]->events()->onReborn().Invoke();
  EXPECT_FALSE(characterPanels[0]->actorIcon->isDead());
  EXPECT_EQ(characterPanels[0]->iconBackType(), IconBackType::Dead);  // the look waits for the next change
}

TEST_F(ActorSimpleStatusTest, AnActivatedEnemyShowsTheBurstLookAndSelectionKeepsIt) {
  AddLooks(enemyPanels[0]);
  enemyPanels[0]->Initialize(foes[0], 0);
  // The look is read after a step here and after both state changes below, since the special state
  // is set on the actor's status and not on the panel.
  Step(1);
  EXPECT_FALSE(enemyPanels[0]->isBurstMode());
  EXPECT_EQ(Back(enemyPanels[0]), &normalBack);
  foes[0]->status()->SetSpecialState(SpecialState::Activation);
  Step(1);
  EXPECT_TRUE(enemyPanels[0]->isBurstMode());
  EXPECT_EQ(Back(enemyPanels[0]), &burstBack);
  enemyPanels[0]->ChangeIconBack(IconBackType::Select);  // enemy panels have no select look
  EXPECT_EQ(Back(enemyPanels[0]), &burstBack);
  foes[0]->status()->SetSpecialState(SpecialState::None);
  Step(1);
  EXPECT_EQ(Back(enemyPanels[0]), &normalBack);
  EXPECT_FLOAT_EQ(FrameAlpha(enemyPanels[0]), 0.0F);
}

// Both panels get an attack icon, but the action display turns off only the simple panel's. The
// detail panel hides its status frame instead and shows it again with the command display.
TEST_F(ActorSimpleStatusTest, DisplaysSwitchTheElementIconsOfSimplePanelsOnly) {
  auto* attack = SceneObject::Create("Attack")->AddComponent<engine::Image>();
  auto* detailAttack = SceneObject::Create("DetailAttack")->AddComponent<engine::Image>();
  characterPanels[0]->attackElementIcon = attack;
  characterDetail->attackElementIcon = detailAttack;
  characterDetail->statusFrame = SceneObject::Create("Frame");
  characterPanels[0]->DisplayBattleMode(false);
  characterDetail->DisplayBattleMode(false);
  EXPECT_FALSE(attack->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(detailAttack->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(characterDetail->statusFrame->ActiveSelf());
  characterDetail->DisplayBattleMode(true);
  EXPECT_TRUE(characterDetail->statusFrame->ActiveSelf());
}

}  // namespace
}  // namespace Battle::Hud
