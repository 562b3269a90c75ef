// The seeded whole battle with the real HUD behind the battle's seams: the interface takes the
// panels, the windows and the turn starts, and the battle keeps its recorded course.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/WindowManager.h"
#include "engine/Templates.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.golden.txt";

// The stand-ins keep recording the course; the interface calls reach the HUD as well.
class HudFlowServices : public FakeBattleFlowServices {
 public:
  void SetUpCharacter(Actor& character, const ActorInfo& info, int32_t index) override {
    FakeBattleFlowServices::SetUpCharacter(character, info, index);
    Hud::BattleHud::SetUpCharacter(character, index);
  }
  void CreateBuddiesAndInterface(const BattleInfo& info) override {
    FakeBattleFlowServices::CreateBuddiesAndInterface(info);
    Hud::BattleHud::CreateInterface();
  }
  void SetConfirmSkipAll(bool skip) override {
    FakeBattleFlowServices::SetConfirmSkipAll(skip);
    Hud::BattleHud::SetConfirmSkipAll(skip);
  }
  void CloseBattleWindows(bool immediately) override {
    FakeBattleFlowServices::CloseBattleWindows(immediately);
    Hud::BattleHud::CloseBattleWindows(immediately);
  }
};

class HudRoundPresentation : public FakeRoundPresentation {
 public:
  void CreateEnemyUI(Actor* enemy, int32_t index) override {
    FakeRoundPresentation::CreateEnemyUI(enemy, index);
    Hud::BattleHud::CreateEnemyUI(enemy, index);
  }
  void InitializeEnemyDetailUI() override {
    FakeRoundPresentation::InitializeEnemyDetailUI();
    Hud::BattleHud::InitializeEnemyDetailUI();
  }
  void ClearEnemyUI() override {
    FakeRoundPresentation::ClearEnemyUI();
    Hud::BattleHud::ClearEnemyUI();
  }
  void CloseRetireConfirmWindow() override {
    FakeRoundPresentation::CloseRetireConfirmWindow();
    Hud::BattleHud::CloseRetireConfirmWindow();
  }
  void CloseOptionWindow() override {
    FakeRoundPresentation::CloseOptionWindow();
    Hud::BattleHud::CloseOptionWindow();
  }
};

class HudTurnServices : public AutoTurnServices {
 public:
  // Unlike the overrides above, this one does not call its base: the HUD alone begins the turn,
  // and the counter tells how often the battle asked for it.
  void StartTurn() override {
    ++starts;
    Hud::BattleHud::StartTurn();
  }
  int starts = 0;
};

// The stand-ins with the HUD behind them, and the HUD from its template.
HudTurnServices* InstallHud() {
  auto flow = std::make_shared<HudFlowServices>();
  static_cast<FakeBattleFlowServices&>(*flow) = *dynamic_cast<FakeBattleFlowServices*>(IBattleFlowServices::Get());
  app::ServiceSlot<IBattleFlowServices>::Set(flow);
  auto round = std::make_shared<HudRoundPresentation>();
  static_cast<FakeRoundPresentation&>(*round) = *dynamic_cast<FakeRoundPresentation*>(IRoundPresentation::Get());
  app::ServiceSlot<IRoundPresentation>::Set(round);
  auto turns = std::make_shared<HudTurnServices>();
  static_cast<AutoTurnServices&>(*turns) = *dynamic_cast<AutoTurnServices*>(ITurnServices::Get());
  app::ServiceSlot<ITurnServices>::Set(turns);
  // The HUD is created last, so whatever it looks up while starting finds the new services in
  // their slots.
  engine::Instantiate(engine::Templates::Get("Battle/BattleHud"));
  // A plain pointer without ownership: it is good only while the slot keeps the service.
  return turns.get();
}

class WholeBattleHudTest : public WholeBattleFixture {};

TEST_F(WholeBattleHudTest, TheRealInterfaceRunsBehindTheSeedsBattleWithoutChangingItsCourse) {
  // Both pointers stay null until prepare has run, and the record callback checks ui for that
  // reason.
  Hud::BattleUIManager* ui = nullptr;
  HudTurnServices* turnServices = nullptr;
  std::map<int, size_t> enemyPanelsAtMain;
  std::map<int, size_t> enemiesAtMain;
  int shows = 0;
  WholeBattle::Options options;
  options.prepare = [&](std::shared_ptr<BattleInfo> info) {
    turnServices = InstallHud();
    ui = Hud::BattleUIManager::Instance();
    // Keys count from 1 to match the round numbers in the recorded lines: rounds[0] is stored
    // under 1.
    for (size_t r = 0; r < info->rounds.size(); ++r) enemiesAtMain[static_cast<int>(r) + 1] = info->rounds[r].enemies.size();
  };
  options.onRecord = [&](const std::string& line) {
    if (!ui) return;
    // rfind with position 0 is a test for the prefix. The number is read from behind the six
    // characters of "round ", and stoi stops at the first character that is no digit.
    if (line.rfind("round ", 0) == 0 && line.find("Start -> Main") != std::string::npos) {
      const int round = std::stoi(line.substr(6));
      enemyPanelsAtMain[round] = ui->enemyStatusGroup->size();
      if (shows == 0) ui->SetOnPanelAnimationStart([&] { ++shows; });
    }
    // Every turn is played with the status display up.
    if (line.rfind("turn ", 0) == 0) {
      EXPECT_TRUE(ui->enemyStatusGroup->GetSceneObject()->ActiveSelf()) << line;
      EXPECT_TRUE(ui->characterStatusGroup->GetSceneObject()->ActiveSelf()) << line;
    }
  };
  const std::string course = Play(kDescription, options);
  // The recorded course must equal the golden one, so an interface that altered the battle's calls
  // or their order would fail here.
  ExpectGoldenCourse(course, kGolden);

  ASSERT_NE(ui, nullptr);
  const auto description = WholeBattle::LoadDescription(kDescription);
  EXPECT_EQ(ui->characterStatusGroup->size(), description["characters"].size());
  EXPECT_EQ(ui->GetSelectedStatusUI((*ui->characterStatusGroup)[0]->target()), (*ui->characterStatusGroup)[0]);
  // Comparing whole maps checks the rounds as well as the counts: a round that never reached Main
  // would be missing on the left.
  EXPECT_EQ(enemyPanelsAtMain, enemiesAtMain);
  EXPECT_EQ(ui->enemyStatusGroup->size(), dynamic_cast<FakeRoundPresentation*>(IRoundPresentation::Get())->enemyPanels.size());
  EXPECT_FALSE(ui->characterStatusGroup->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Hud::WindowManager::Instance()->windows().size(), 9u);
  // Auto play: the turns start through the interface, whose panels never slide in.
  EXPECT_GT(turnServices->starts, 0);
  EXPECT_FALSE(ui->turnUI->isShow());
  EXPECT_EQ(shows, 0);
}

// After every frame, what each panel shows against the actor it is bound to.
class PanelFollower {
 public:
  // Frames before the HUD and the actors exist are skipped and not counted, so the counters speak
  // only for frames that were really compared.
  void Check(int frame) {
    Hud::BattleUIManager* ui = Hud::BattleUIManager::Instance();
    ActorManager* actors = ActorManager::Instance();
    if (!ui || !actors) return;
    ++frames;
    for (const auto& group : {ui->characterStatusGroup, ui->enemyStatusGroup})
      for (const auto& item : group->items()) {
        auto* panel = dynamic_cast<Hud::ActorSimpleStatusUI*>(item.Get());
        Actor* actor = panel ? panel->target() : nullptr;
        if (!actor) continue;
        ++panels;
        ActorStatus* status = actor->status();
        // The gauge is compared with hp held between 0 and the maximum: 120 of 100 counts as 100,
        // and -5 as 0. The inner max keeps the upper bound from falling below the lower one, which
        // std::clamp does not allow.
        const int32_t hp = std::clamp(status->hp(), 0, std::max(0, status->maxHp()));
        // A fall of hp is told at the status's next update: the gauge may show the last frame's.
        const auto last = lastHp.find(actor);
        // If hp falls from 80 to 50, a gauge at 80 passes in that frame; in the next one lastHp
        // holds 50 and 80 is a fault. An actor seen for the first time has no earlier value and
        // must match exactly.
        const bool shown = panel->hpGauge->Hp() == hp || (last != lastHp.end() && panel->hpGauge->Hp() == last->second);
        Expect(shown, frame, actor, "hp " + std::to_string(panel->hpGauge->Hp()) + ", actor " + std::to_string(status->hp()));
        // Written after the comparison, which still needs the value of the frame before.
        lastHp[actor] = hp;
        Expect(panel->actorIcon->target() == actor, frame, actor, "portrait");
        // The ailments are a set of bits. Each ailment icon must stand for a bit that is held,
        // while the check after the loop asks for at least one icon when anything is held, not for
        // one per ailment.
        const auto held = static_cast<uint32_t>(status->statusAilments());
        int ailmentIcons = 0;
        for (const Hud::StatusIconInfo& icon : panel->statusIcons()) {
          if (icon.type != Hud::StatusIconType::StatusAilment) continue;
          ++ailmentIcons;
          ++icons;
          Expect((held & static_cast<uint32_t>(icon.value)) != 0, frame, actor, "ailment icon not held");
        }
        Expect(held == 0 || ailmentIcons > 0, frame, actor, "held ailment without icon");
        // Characters and dead enemies are left out: their panels may be hidden without counting as
        // a fault.
        if (!actor->IsCharacter() && !actor->IsDead())
          Expect(panel->GetSceneObject()->ActiveSelf(), frame, actor, "living enemy's panel hidden");
        if (auto* character = dynamic_cast<Hud::CharacterSimpleStatusUI*>(panel)) CheckSkills(*character, frame);
      }
    Actor* selected = actors->SelectedCharacter();
    if (!selected) return;
    Hud::CharacterDetailStatusUI* detail = ui->characterDetailStatusUI.Get();
    Expect(detail->target() == selected, frame, selected, "detail panel not on the selected character");
    if (Hud::ActorSimpleStatusUI* panel = ui->GetSelectedStatusUI(selected))
      Expect(SameIcons(*detail, *panel), frame, selected, "detail icons differ from the panel's");
  }

  std::vector<std::string> faults;
  int frames = 0;
  // Sums the bound panels over all frames, so a total above the frame count means more than one
  // panel per frame on average.
  int panels = 0;
  int icons = 0;  // ailment icons seen, frame by frame

 private:
  std::map<Actor*, int32_t> lastHp;
  void CheckSkills(Hud::CharacterSimpleStatusUI& panel, int frame) {
    Actor* actor = panel.target();
    const auto skills = actor->status()->skills();
    // Slot n shows skill n + 1, so skill 0 is not compared: four skills give slots 0 to 2 and
    // skills 1 to 3. Writing slot + 1 < size instead of subtracting from the size keeps an empty
    // list from wrapping round.
    for (size_t slot = 0; slot + 1 < skills.size() && slot < panel.actorSimpleSkills->abilitys.size(); ++slot) {
      const bool available = actor->status()->skill(static_cast<int>(slot + 1))->isAvailable();
      Expect(panel.actorSimpleSkills->Item(static_cast<int32_t>(slot))->interactable() == available, frame, actor,
             "small skill " + std::to_string(slot));
    }
  }
  // Compares position by position, so the same icons in another order count as different.
  static bool SameIcons(const Hud::ActorStatusUI& a, const Hud::ActorStatusUI& b) {
    if (a.statusIcons().size() != b.statusIcons().size()) return false;
    for (size_t i = 0; i < a.statusIcons().size(); ++i) {
      const auto& x = a.statusIcons()[i];
      const auto& y = b.statusIcons()[i];
      if (x.type != y.type || x.value != y.value || x.schedule != y.schedule) return false;
    }
    return true;
  }
  // Gathers faults instead of failing at once, and stops at 20 so that one lasting mismatch does
  // not flood the list.
  void Expect(bool ok, int frame, Actor* actor, const std::string& what) {
    if (!ok && faults.size() < 20) faults.push_back("frame " + std::to_string(frame) + " " + actor->Name() + ": " + what);
  }
};

// The plain seed and the one with skills, ailments and reservations.
TEST_F(WholeBattleHudTest, EveryPanelFollowsTheSeedsBattleFrameByFrame) {
  const std::string data = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/";
  for (const char* seed : {"whole_battle", "skills_battle"}) {
    // A new follower for each seed, so hp remembered for the actors of one battle is not applied
    // to the next.
    PanelFollower follower;
    WholeBattle::Options options;
    options.prepare = [](std::shared_ptr<BattleInfo>) { InstallHud(); };
    options.onFrame = [&](int frame) { follower.Check(frame); };
    const std::string course = Play(data + seed + ".json", options);
    ExpectGoldenCourse(course, data + seed + ".golden.txt");
    // Keeps the test from passing on an empty fault list merely because hardly anything was
    // compared.
    EXPECT_GT(follower.frames, 100) << seed;
    EXPECT_GT(follower.panels, follower.frames) << seed;
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(follower.faults.empty()) << seed << ": " << follower.faults.front();
    if (std::string(seed) == "skills_battle") EXPECT_GT(follower.icons, 0);
  }
}

}  // namespace
}  // namespace Battle::testing
