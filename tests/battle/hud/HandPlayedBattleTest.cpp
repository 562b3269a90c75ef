// A battle played by hand on the real interface: each command phase the player taps an enemy to
// aim at, reserves every charged ability and every burst on the characters' buttons and every
// charged link support on the buddies' buttons, and taps the start button; the battle is won
// that way (through the fixture's continues after a loss).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/actors/ActorManager.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/EnemyCursorController.h"
#include "battle/hud/LinkWidgets.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/turn/CharacterTurnAction.h"
#include "battle/turn/TurnManager.h"
#include "data/records/RecordBanker.h"
#include "engine/ui/PointerEventData.h"
#include "tests/battle/WholeBattleFixture.h"
#include "tests/battle/hud/HudBattleStandIns.h"
#include "tests/battle/hud/PersonVoiceLog.h"

namespace Battle::testing {
namespace {

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/skills_battle.json";

// Completed taps on the battle's buttons and panels.
void Press(BaseSystem::UI::AnimationButton* button) { button->onAnimationDone().Invoke(button); }
template <class Panel>
void Touch(Panel* panel) {
  engine::PointerEventData data(nullptr);
  panel->OnPointerClick(data);
}

// The player at the command display: what was tapped, turn by turn.
class Player {
 public:
  explicit Player(std::vector<std::string>& log) : log_(log) {}

  void Frame() {
    Hud::BattleUIManager* ui = Hud::BattleUIManager::Instance();
    TurnManager* turns = TurnManager::Instance();
    const auto sequence = turns ? turns->current() : nullptr;
    if (!ui || !sequence || sequence->order() != TurnActionOrder::BeginTurn || !ui->turnUI->isShow()) return;
    if (sequence.get() == played_ || !Settled(*ui)) return;
    played_ = sequence.get();
    ++commands;
    if (Hud::EnemyCursorController::IsEnabled()) ++cursorShown;
    AimAtFirstEnemy(*ui);
    for (const auto& item : ui->characterStatusGroup->items()) {
      auto* panel = dynamic_cast<Hud::CharacterSimpleStatusUI*>(item.Get());
      Actor* character = panel ? panel->target() : nullptr;
      if (!character || !character->IsAlive()) continue;
      Touch(panel);  // the detail panel shows this character's buttons
      ReserveWhatIsCharged(*ui, *character);
    }
    ReserveChargedLinkSupports(*ui);
    ui->turnUI->turnStartButton->turnStart->onClick().Invoke();
  }

  int commands = 0;
  int cursorShown = 0;
  int abilities = 0;
  int bursts = 0;
  int aims = 0;
  int linkSupports = 0;
  // Command phases where a buddy's button counted down its charge.
  int chargesShown = 0;

 private:
  // The command panels have finished sliding in and take touches.
  static bool Settled(Hud::BattleUIManager& ui) {
    for (const auto& panel : ui.turnUI->panels)
      if (panel && panel->canvasGroup && !panel->canvasGroup->Interactable()) return false;
    return true;
  }
  void AimAtFirstEnemy(Hud::BattleUIManager& ui) {
    for (const auto& item : ui.enemyStatusGroup->items()) {
      auto* panel = dynamic_cast<Hud::EnemySimpleStatusUI*>(item.Get());
      Actor* enemy = panel ? panel->target() : nullptr;
      if (!enemy || !enemy->IsAlive()) continue;
      Touch(panel);
      ActorManager* actors = ActorManager::Instance();
      if (actors->SelectedCharacter() && actors->SelectedCharacter()->Target() == enemy) ++aims;
      return;
    }
  }
  void ReserveWhatIsCharged(Hud::BattleUIManager& ui, Actor& character) {
    Hud::CharacterDetailStatusUI* detail = ui.characterDetailStatusUI.Get();
    if (detail->target() != &character) return;
    auto* plan = character.GetComponent<CharacterTurnAction>();
    for (const auto& icon : detail->actorSkills->abilitys) {
      if (!icon || !icon->GetSceneObject()->ActiveSelf() || !icon->isAvailable() || icon->isOn()) continue;
      Press(icon->button.Get());
      if (plan->SkillReserved()[static_cast<size_t>(icon->index())]) {
        ++abilities;
        log_.push_back("tap ability " + character.Name());
      }
    }
    Hud::BurstSkillButton* burst = detail->burstSkillButton.Get();
    if (burst && burst->interactable() && !burst->isOn()) {
      Press(burst->button.Get());
      if (plan->SkillReserved()[0]) {
        ++bursts;
        log_.push_back("tap burst " + character.Name());
      }
    }
  }

  void ReserveChargedLinkSupports(Hud::BattleUIManager& ui) {
    ActorManager* actors = ActorManager::Instance();
    Actor* leader = actors ? actors->DividerLeader() : nullptr;
    auto* plan = leader ? leader->GetComponent<CharacterTurnAction>() : nullptr;
    bool charging = false;
    for (const auto& button : ui.turnUI->linkSupports->linkSupports) {
      if (!button) continue;
      if (!button->interactable() && button->coolTime && button->coolTime->ActiveSelf()) charging = true;
      if (!plan || !button->available() || !button->interactable() || button->isOn()) continue;
      Press(button->button.Get());
      if (plan->LinkSupportReserved()[static_cast<size_t>(button->index())]) {
        ++linkSupports;
        log_.push_back("tap link support " + button->target().data.name);
      }
    }
    if (charging) ++chargesShown;
  }

  std::vector<std::string>& log_;
  const TurnSequence* played_ = nullptr;
};


class HandPlayedBattleTest : public WholeBattleFixture {};

TEST_F(HandPlayedBattleTest, TapsAloneWinTheBattle) {
  std::vector<std::string> taps;
  Player player(taps);
  HudTurnServices* turnServices = nullptr;
  std::vector<std::string> turnsPlayed;
  WholeBattle::Options options;
  options.byHand = true;
  options.prepare = [&](std::shared_ptr<BattleInfo>) {
    turnServices = InstallHud();
    auto* battleOptions = data::record::RecordBanker::Instance()->battleOptionRecord();
    battleOptions->SetIsConfirmBattleStart(false);
    battleOptions->SetIsConfirmReserveSkill(false);
    battleOptions->SetIsConfirmBurstSkill(false);
  };
  auto voices = std::make_shared<PersonVoiceLog>();
  voices->plays = false;
  options.onFrame = [&](int) {
    if (IBattleSoundService::Get() != voices.get()) app::ServiceSlot<IBattleSoundService>::Set(voices);
    player.Frame();
  };
  options.onRecord = [&](const std::string& line) {
    // "turn N" opens a turn; its banner line and instant turns are no command phase.
    if (line.rfind("turn ", 0) == 0 && line.find("instant") == std::string::npos && line.find("banner") == std::string::npos)
      turnsPlayed.push_back(line);
  };
  const std::string course = Play(kDescription, options);

  EXPECT_NE(course.find("result screen"), std::string::npos) << course;
  EXPECT_NE(course.find("round 3 End -> Quit"), std::string::npos);
  // Every turn waited for the player, who aimed, and the turns ran only from the start button.
  ASSERT_GT(player.commands, 0);
  EXPECT_EQ(player.commands, static_cast<int>(turnsPlayed.size()));
  EXPECT_EQ(player.aims, player.commands);
  EXPECT_EQ(player.cursorShown, player.commands);
  EXPECT_EQ(turnServices->starts, 0);
  // The reserved commands were played.
  EXPECT_GT(player.abilities, 0);
  EXPECT_GT(player.bursts, 0);
  EXPECT_NE(course.find("action ability by"), std::string::npos);
  EXPECT_NE(course.find("action burst by"), std::string::npos);
  // The buddy's button counted its charge down, was reserved for the divider leader with its
  // voice, and the link support was played.
  EXPECT_GT(player.chargesShown, 0);
  EXPECT_GT(player.linkSupports, 0);
  EXPECT_EQ(std::count(voices->situations.begin(), voices->situations.end(), PersonVoiceSituation::DividerReserve),
            player.linkSupports);
  EXPECT_NE(course.find("action link support by"), std::string::npos);
}

}  // namespace
}  // namespace Battle::testing
