/*
 * Checks the two rows of ability icons, the detailed one that takes taps and the small one on a
 * character's panel, together with the collector that supplies their overlays. Both rows are bound
 * to the same character, whose skill status, life events and turn events drive them, while
 * reservations live in that character's turn action. Taps and long presses go in through the
 * detailed row, and the tests compare both rows, the reservation and the voices asked for. Icons
 * leave out the burst skill, so icon i stands for skill i + 1 throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/ActorEvents.h"
#include "battle/hud/SkillIcons.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/turn/CharacterTurnAction.h"
#include "engine/SceneObject.h"
#include "tests/battle/hud/HudFixture.h"
#include "tests/battle/hud/PersonVoiceLog.h"

namespace Battle::Hud {
namespace {

using engine::SceneObject;

SceneObject* Child(SceneObject* parent, const std::string& name) {
  auto* child = SceneObject::Create(name);
  // Passing false keeps the child's local placement instead of preserving its world position.
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

// Both skill rows built in code over the committed HUD, for a character whose burst skill is
// followed by two abilities: one two turns from charged, one charged.
class SkillIconsTest : public Battle::testing::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    voices = std::make_shared<testing::PersonVoiceLog>();
    // The log takes the sound slot before the characters and rows exist, so voices asked for by
    // later taps end up in it.
    app::ServiceSlot<IBattleSoundService>::Set(voices);
    hero = Character("hero");
    other = Character("other");
    BuildInterface({hero, other});
    detail = MakeDetailRow(3);
    small = MakeSmallRow(3);
    panel = ui->GetSelectedStatusUI(hero);
    ASSERT_NE(panel, nullptr);
    // The small row has to be hung on the hero's panel before the binding, since a tap on the
    // detailed row is expected to show there too.
    panel->actorSimpleSkills = small;
    small->Initialize(hero, -1);
    detail->Initialize(hero, -1);
    // Confirmation is off by default here, so a tap reserves at once; tests that need the window
    // switch it on.
    SetConfirm(false);
    Step(1);
  }
  void TearDown() override {
    // The slot is static, so it is emptied here and the log doesn't stay in use after the test.
    app::ServiceSlot<IBattleSoundService>::Set(nullptr);
    HudFixture::TearDown();
  }

  Actor* Character(const std::string& name) {
    ActorData data = Data(ActorType::Player, name);
    SkillData burst = Skill(1, 0);
    burst.division = SkillDivision::BurstSkill;
    // The first argument is the cost and the second the turns still to wait: 3 - 2 leaves a cp of
    // 1.
    SkillData waiting = Skill(3, 2);  // cp 1 of 3
    waiting.division = SkillDivision::AttackAbility;
    SkillData ready = Skill(2, 0);
    ready.division = SkillDivision::AttackAbility;
    ready.category = SkillCategory::AllAttack;
    // The order fixes the indices used in the tests: the burst skill is 0, the waiting ability is
    // 1 (icon 0) and the ready one is 2 (icon 1).
    data.activeSkills = {burst, waiting, ready};
    Actor* actor = Make(data);
    actor->GetSceneObject()->AddComponent<CharacterTurnAction>();
    return actor;
  }
  ActorSkills* MakeDetailRow(int slots) {
    auto* row = SceneObject::Create("Skills")->AddComponent<ActorSkills>();
    for (int i = 0; i < slots; ++i) {
      auto* object = SceneObject::Create("Skill" + std::to_string(i));
      object->SetActive(false);  // fields first, then the icon wakes
      auto* icon = object->AddComponent<ActorSkillIcon>();
      icon->button = Child(object, "Button")->AddComponent<BattleSinkButton>();
      icon->icon = Child(object, "Icon")->AddComponent<engine::Image>();
      icon->selected = Child(object, "Selected");
      icon->passive = Child(object, "Passive");
      icon->seal = Child(object, "Seal");
      icon->seal->AddComponent<engine::Image>();
      icon->coolTime = Child(object, "CoolTime");
      icon->coolTime->AddComponent<engine::Image>();
      icon->coolTimeText = Child(object, "CoolTimeText")->AddComponent<engine::Text>();
      icon->addIcon = Child(object, "Glow")->AddComponent<engine::Image>();
      object->SetActive(true);
      row->abilitys.emplace_back(icon);
    }
    return row;
  }
  ActorSimpleSkills* MakeSmallRow(int slots) {
    auto* row = SceneObject::Create("SimpleSkills")->AddComponent<ActorSimpleSkills>();
    for (int i = 0; i < slots; ++i) {
      auto* object = SceneObject::Create("Simple" + std::to_string(i));
      // As in the detailed row, the object sleeps until its parts are there; the toggle and image
      // must also sit on the object before the icon wakes.
      object->SetActive(false);
      object->AddComponent<engine::Toggle>();
      object->AddComponent<engine::Image>();
      auto* icon = object->AddComponent<ActorSimpleSkillIcon>();
      icon->cannotable = Child(object, "Cannot")->AddComponent<engine::Image>();
      icon->deadIcon = Child(object, "Dead");
      object->SetActive(true);
      row->abilitys.emplace_back(icon);
    }
    return row;
  }
  void SetConfirm(bool on) {
    options->SetIsConfirmReserveSkill(on);
    options->SetIsConfirmInstantSkill(on);
  }
  ActorSkillIcon* Icon(int i) const { return detail->Item(i); }
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object->ActiveSelf(); }
  static bool Glow(ActorSkillIcon* icon) { return icon->addIcon->GetSceneObject()->ActiveSelf(); }
  // The index counts skills, not icons, so the ability of icon 1 is looked up with 2.
  bool Reserved(Actor* actor, int index) const {
    return actor->GetSceneObject()->GetComponent<CharacterTurnAction>()->SkillReserved()[static_cast<size_t>(index)];
  }
  void TapIcon(int i) { Press(Icon(i)->button.Get()); }
  void LongPressIcon(int i) {
    engine::PointerEventData data(nullptr);
    Icon(i)->button->OnPointerLongPress(data);
  }

  std::shared_ptr<testing::PersonVoiceLog> voices;
  Actor* hero = nullptr;
  Actor* other = nullptr;
  ActorSkills* detail = nullptr;
  ActorSimpleSkills* small = nullptr;
  CharacterSimpleStatusUI* panel = nullptr;
};

TEST_F(SkillIconsTest, EachAbilityHasASlotAndAChargingOneCountsItsTurns) {
  EXPECT_TRUE(Icon(0)->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(Icon(1)->GetSceneObject()->ActiveSelf());
  // A slot without an ability is switched off as a whole, in both rows.
  EXPECT_FALSE(Icon(2)->GetSceneObject()->ActiveSelf());  // two abilities, three slots
  EXPECT_FALSE(small->Item(2)->GetSceneObject()->ActiveSelf());

  // A cost of 3 with a cp of 1 leaves 2 turns. Until then the icon refuses taps, doesn't glow and
  // carries the mark in the small row.
  EXPECT_EQ(Icon(0)->coolTimeText->GetText(), "<size=32>2</size> turn");
  EXPECT_TRUE(Shown(Icon(0)->coolTime));
  EXPECT_FALSE(Icon(0)->interactable());
  EXPECT_FALSE(Glow(Icon(0)));
  EXPECT_TRUE(Shown(small->Item(0)->cannotable->GetSceneObject()));

  EXPECT_EQ(Icon(1)->coolTimeText->GetText(), "");
  EXPECT_FALSE(Shown(Icon(1)->coolTime));
  EXPECT_TRUE(Icon(1)->interactable());
  EXPECT_TRUE(Glow(Icon(1)));
  EXPECT_FALSE(Shown(small->Item(1)->cannotable->GetSceneObject()));

  // Charged between two turn starts: tappable at once, the number stays until the next start.
  hero->status()->skill(1)->SetCp(3);
  EXPECT_TRUE(Icon(0)->interactable());
  EXPECT_TRUE(Shown(Icon(0)->coolTime));
  EXPECT_FALSE(Shown(small->Item(0)->cannotable->GetSceneObject()));
  turns->onStartTurn().Invoke(2, false);
  EXPECT_FALSE(Shown(Icon(0)->coolTime));
  EXPECT_EQ(Icon(0)->coolTimeText->GetText(), "");
}

TEST_F(SkillIconsTest, ANegativeCpShowsTheOverlayWithoutANumber) {
  // A plain subtraction would give 3 - (-4) = 7 turns, but a negative cp is shown without any
  // number, under the overlay alone.
  hero->status()->skill(1)->SetCp(-4);
  turns->onStartTurn().Invoke(2, false);
  EXPECT_TRUE(Shown(Icon(0)->coolTime));
  EXPECT_EQ(Icon(0)->coolTimeText->GetText(), "");
  EXPECT_FALSE(Icon(0)->interactable());
}

TEST_F(SkillIconsTest, ATapReservesAtOnceWithoutConfirmationAndASecondTapCancels) {
  TapIcon(1);
  EXPECT_TRUE(Icon(1)->isOn());
  EXPECT_TRUE(Shown(Icon(1)->selected));
  // One tap has to agree in three places: the icon, the small row's icon and the character's turn
  // action. The glow invites a tap, so it goes out while the skill is reserved and returns on
  // cancelling.
  EXPECT_TRUE(Reserved(hero, 2));
  EXPECT_TRUE(small->Item(1)->isOn());
  EXPECT_FALSE(Glow(Icon(1)));
  EXPECT_FALSE(Window<SkillConfirmWindow>()->isOpen());
  TapIcon(1);
  EXPECT_FALSE(Icon(1)->isOn());
  EXPECT_FALSE(Reserved(hero, 2));
  EXPECT_FALSE(small->Item(1)->isOn());
  EXPECT_TRUE(Glow(Icon(1)));
  const int reserve = static_cast<int>(PersonVoiceSituation::AbilityReserve);
  const int cancel = static_cast<int>(PersonVoiceSituation::AbilityCancel);
  // The full list is compared, so each tap must ask for exactly one voice, first for reserving and
  // then for cancelling.
  EXPECT_EQ(voices->voices, (std::vector<std::string>{"hero " + std::to_string(reserve), "hero " + std::to_string(cancel)}));
}

TEST_F(SkillIconsTest, ALongPressShowsTheWindowOnlyWhenATapWouldNot) {
  LongPressIcon(1);
  auto* window = Window<SkillConfirmWindow>();
  EXPECT_TRUE(window->isOpen());
  EXPECT_FALSE(Icon(1)->isOn());  // nothing decided yet
  // The window is closed and settled, and the static state shared by confirm windows is reset, so
  // the second half starts afresh and the closed window is not a leftover.
  window->CloseImmediately();
  Settle(window);
  ConfirmWindow::ResetStatic();
  SetConfirm(true);
  LongPressIcon(1);  // the tap shows it already
  EXPECT_FALSE(window->isOpen());
  TapIcon(1);
  EXPECT_TRUE(window->isOpen());
}

TEST_F(SkillIconsTest, ASealedChargedSkillStaysTappableAndOpensReadOnly) {
  // Sealing is separate from charging: the skill keeps its full cp. The icon therefore still takes
  // the tap so the player can read the skill, but OK is off and nothing can be reserved.
  hero->status()->skill(2)->SetEnabled(false);
  EXPECT_TRUE(Icon(1)->isSeal());
  EXPECT_TRUE(Shown(Icon(1)->seal));
  EXPECT_TRUE(Icon(1)->interactable());
  SetConfirm(true);
  TapIcon(1);
  auto* window = Window<SkillConfirmWindow>();
  ASSERT_TRUE(window->isOpen());
  EXPECT_FALSE(window->okButton->Interactable());
  hero->status()->skill(2)->SetEnabled(true);
  EXPECT_FALSE(Shown(Icon(1)->seal));
}

TEST_F(SkillIconsTest, DeathAndRevivalSwitchTheRowsAndTheDeadMarks) {
  // The event is raised directly, without changing HP or state, so the rows must react to the
  // event itself. Icon 1 is the one checked after revival because its skill is charged; icon 0
  // would be off either way.
  hero->events()->onDeadFinish().Invoke();
  EXPECT_FALSE(Icon(0)->interactable());
  EXPECT_FALSE(Icon(1)->interactable());
  EXPECT_FALSE(Glow(Icon(1)));
  EXPECT_TRUE(Shown(small->Item(0)->deadIcon));
  hero->events()->onReborn().Invoke();
  EXPECT_TRUE(Icon(1)->interactable());
  EXPECT_TRUE(Glow(Icon(1)));
  EXPECT_FALSE(Shown(small->Item(0)->deadIcon));
}

TEST_F(SkillIconsTest, TheEndOfATurnReleasesEveryReservation) {
  TapIcon(1);
  ASSERT_TRUE(Reserved(hero, 2));
  // The flag marks an instant turn, which comes in between and must not cost the player the
  // reservations; the normal end clears them in both rows and in the turn action.
  turns->onEndTurn().Invoke(1, true);  // an instant turn keeps them
  EXPECT_TRUE(Icon(1)->isOn());
  turns->onEndTurn().Invoke(1, false);
  EXPECT_FALSE(Icon(1)->isOn());
  EXPECT_FALSE(Reserved(hero, 2));
  EXPECT_FALSE(small->Item(1)->isOn());
}

TEST_F(SkillIconsTest, RebindingTheRowLeavesThePreviousCharacterBehind) {
  // Binding again must drop the listeners on the first character. Otherwise the hero's death or
  // seal below would change icons that now show the other one.
  detail->Initialize(other, -1);
  hero->events()->onDeadFinish().Invoke();
  EXPECT_TRUE(Icon(1)->interactable());
  EXPECT_TRUE(Glow(Icon(1)));
  hero->status()->skill(2)->SetEnabled(false);
  EXPECT_FALSE(Icon(1)->isSeal());
  other->status()->skill(2)->SetEnabled(false);
  EXPECT_TRUE(Icon(1)->isSeal());
}

TEST_F(SkillIconsTest, TheCollectorPicksOverlaysByKindAndClampsTheRarity) {
  SkillIconCollector* collector = SkillIconCollector::Instance();  // the HUD's own
  ASSERT_NE(collector, nullptr);
  // Each sprite is a distinct object, so comparing pointers shows which field the collector
  // picked.
  engine::Sprite instant("instant", 1, 1), all("all", 1, 1), reserve("reserve", 1, 1);
  collector->skillCoolTimeInstant = &instant;
  collector->skillCoolTimeInstantAll = &all;
  collector->skillCoolTimeReserve = &reserve;
  collector->skillSealInstant = &instant;
  collector->skillSealInstantAll = &all;
  collector->skillSealReserve = &reserve;
  struct Case {
    bool isInstant, targetAll;
    engine::Sprite* sprite;
  };
  // Whether the skill hits everyone matters for instant skills alone; reserved ones use the same
  // overlay in both cases.
  const Case cases[] = {{true, false, &instant}, {true, true, &all}, {false, true, &reserve}, {false, false, &reserve}};
  for (const Case& c : cases) {
    EXPECT_EQ(collector->GetSkillCoolTimeIcon(c.isInstant, c.targetAll), c.sprite);
    EXPECT_EQ(collector->GetSkillSealIcon(c.isInstant, c.targetAll), c.sprite);
  }
  engine::Sprite first("r1", 1, 1), second("r2", 1, 1);
  // With two frames, rarity 0 falls to the first, and both 2 and 9 end at the second. An empty
  // list gives null instead of clamping to an entry that doesn't exist.
  collector->badyInstantIconFrames = {&first, &second};
  EXPECT_EQ(collector->GetBadyIconFrame(true, 0), &first);
  EXPECT_EQ(collector->GetBadyIconFrame(true, 2), &second);
  EXPECT_EQ(collector->GetBadyIconFrame(true, 9), &second);
  EXPECT_EQ(collector->GetBadyIconFrame(false, 1), nullptr);  // no reserved frames
  EXPECT_TRUE(ActorSkillIcon::IsTargetAllCategory(SkillCategory::AllStatusAilment));
  EXPECT_FALSE(ActorSkillIcon::IsTargetAllCategory(SkillCategory::StatusAilment));
  // The binding takes its overlays from the collector.
  detail->Initialize(hero, -1);
  EXPECT_EQ(Icon(0)->CoolTimeIcon()->GetSprite(), &reserve);
}

}  // namespace
}  // namespace Battle::Hud
