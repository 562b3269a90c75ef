/*
 * Checks that the HUD templates carry the parts the code relies on, and that the panels ask for
 * the expected text keys. SetUp builds the interface for one character, adds one enemy panel and
 * selects the character. The first test reads the parts directly and opens the detail window by a
 * long press. The second feeds the window one status at a time, gathers the labels as text and
 * compares the whole with a golden file.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/actors/StatusAilment.h"
#include "battle/hud/ActorDetailWindow.h"
#include "battle/hud/BattleHud.h"
#include "battle/skill/EnumNames.h"
#include "engine/ui/PointerEventData.h"
#include "tests/battle/hud/HudFixture.h"
#include "tests/support/GoldenFile.h"

namespace Battle::Hud {
namespace {

// The committed HUD templates over a character with two abilities and one enemy; no text tables
// are loaded, so every label reads as its own key.
class HudPanelTemplatesTest : public Battle::testing::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    ActorData data = Data(ActorType::Player, "hero");
    // Two of the three entries appear as abilities: Item(0) shows the 2 of the second entry as its
    // cool time, and Item(2) stays hidden.
    data.activeSkills = {Skill(1, 0), Skill(3, 2), Skill(2, 0)};
    hero = Make(data);
    hero->GetSceneObject()->AddComponent<CharacterTurnAction>();
    BuildInterface({hero});
    foe = MakeEnemy("foe");
    BattleHud::CreateEnemyUI(foe, 0);
    manager->SetSelectedCharacter(hero);
    Step(1);
  }
  CharacterSimpleStatusUI* HeroPanel() const { return ui->GetSelectedStatusUI(hero); }

  Actor* hero = nullptr;
  Actor* foe = nullptr;
};

TEST_F(HudPanelTemplatesTest, TheCommittedPanelsCarryTheirParts) {
  CharacterSimpleStatusUI* panel = HeroPanel();
  ASSERT_NE(panel, nullptr);
  // A fatal check, because the lines below dereference these parts.
  ASSERT_TRUE(panel->hpGauge && panel->actorIcon && panel->actorSimpleSkills && panel->statusParent);
  EXPECT_EQ(panel->hpGauge->currentHpText->GetText(), "1,000");
  EXPECT_EQ(panel->actorIcon->target(), hero);
  // The row has four places for two abilities, so the spare ones must stay hidden even in the
  // command display.
  ASSERT_EQ(panel->actorSimpleSkills->abilitys.size(), 4U);
  // The small row shows its two abilities in the command display only.
  panel->DisplayBattleMode(true);
  EXPECT_TRUE(panel->actorSimpleSkills->Item(1)->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(panel->actorSimpleSkills->Item(2)->GetSceneObject()->ActiveSelf());
  panel->DisplayBattleMode(false);
  EXPECT_FALSE(panel->actorSimpleSkills->Item(0)->GetSceneObject()->ActiveSelf());

  CharacterDetailStatusUI* detail = ui->characterDetailStatusUI.Get();
  EXPECT_EQ(detail->target(), hero);
  EXPECT_EQ(detail->textName->GetText(), "hero");
  ASSERT_TRUE(detail->actorSkills);
  EXPECT_EQ(detail->actorSkills->Item(0)->coolTimeText->GetText(), "<size=32>2</size> turn");
  EXPECT_FALSE(detail->actorSkills->Item(2)->GetSceneObject()->ActiveSelf());

  auto* enemyPanel = dynamic_cast<EnemySimpleStatusUI*>((*ui->enemyStatusGroup)[0]);
  ASSERT_NE(enemyPanel, nullptr);
  EXPECT_TRUE(enemyPanel->hpGauge && enemyPanel->attackedNumber && enemyPanel->actorIcon);

  auto* window = Window<ActorDetailWindow>();
  ASSERT_NE(window, nullptr);
  // The handler is called directly with a bare event, so no input has to be simulated. The window
  // it opens already exists from BuildInterface.
  engine::PointerEventData press(nullptr);
  panel->OnPointerLongPress(press);
  EXPECT_TRUE(window->isOpen());
  EXPECT_EQ(window->nameText->GetText(), "hero");
  // The view holds fifty row items although nothing here gives the hero a status alteration.
  EXPECT_EQ(window->statusAlterationView->viewItems().size(), 50U);
}

// Every label the panels and the detail window ask for, one line per status the window can list.
TEST_F(HudPanelTemplatesTest, LabelKeys) {
  auto* window = Window<ActorDetailWindow>();
  ASSERT_NE(window, nullptr);
  std::ostringstream out;
  out << "detail panel level: " << ui->characterDetailStatusUI->textLevel->GetText() << "\n";
  // An empty list makes the window write its text for a character without alterations, which the
  // golden file also records.
  window->ResetUI(hero, {});
  out << "window level: " << window->levelText->GetText() << "\n";
  out << "window without alterations: " << window->healthText->GetText() << "\n";

  std::vector<std::pair<std::string, StatusAlterationInfo>> rows;
  // Stops at bit 30, the highest one a positive 32-bit int can hold.
  for (int bit = 0; bit < 31; ++bit) {
    const auto flag = static_cast<StatusAilments>(1 << bit);
    const std::string name = StatusAilment::MemberName(flag);
    // Skips bits without a named member, for which the name is empty or just the number, such as
    // "8" for bit 3. Unused bits therefore add no lines.
    if (name.empty() || name == std::to_string(1 << bit)) continue;
    rows.push_back({"Status (" + name + ")", StatusAlterationInfo(hero, nullptr, StatusType::StatusAilments, 1 << bit, nullptr, nullptr)});
  }
  // Each parameter gives a buff line and then a debuff line, in the order of the enum's table, so
  // reordering that table changes the golden file.
  for (const auto& [name, parameter] : Skill::EnumNames<ActorParameterType>::values)
    for (const bool buff : {true, false})
      rows.push_back({std::string(buff ? "Buff" : "Debuff") + " (" + std::string(name) + ")",
                      StatusAlterationInfo(hero, nullptr, buff ? StatusType::Buff : StatusType::Debuff,
                                           static_cast<int32_t>(parameter), nullptr, nullptr)});
  for (const auto& [icon, info] : rows) {
    window->ResetUI(hero, {info});
    // The window is refilled with a single alteration each time, so the first row is the one being
    // recorded.
    const StatusAlterationViewItem* row = window->statusAlterationView->viewItems()[0].Get();
    out << icon << ": " << row->statusName->GetText() << " " << row->description->GetText() << " "
        << row->restTurn->GetText() << "\n";
  }
  // The comparison covers the complete text, so a new named status or parameter adds lines and the
  // golden file has to be updated with it.
  engine::testing::ExpectGoldenFile(out.str(), std::string(GAME_SOURCE_DIR) + "/tests/battle/data/hud_label_keys.golden.txt");
}

}  // namespace
}  // namespace Battle::Hud
