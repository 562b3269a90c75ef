// A whole battle in which an enemy's skill calls another enemy in mid-round: the battle's own
// summoning seam builds, places and shows it, and the turn goes on once it has appeared.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleCommandHolder.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/flow/InvokeEnemyBattle.h"
#include "battle/resources/ActorAssets.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/InvokeEnemy.h"
#include "battle/skill/effects/InvokeEnemyLoader.h"
#include "battle/turn/EnemyTurnAction.h"
#include "battle/turn/LoadWaitAction.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

using Skill::Effects::IInvokeEnemyBattle;
using Skill::Effects::InvokeEnemy;
using Skill::Effects::InvokeEnemyLoader;

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/summon_battle.json";
// Must match a monster id in the description's master rows. A called enemy's member id is expected
// to be this id plus its slot plus 10000, so a summon into slot 2 has 501 + 2 + 10000 = 10503.
constexpr int32_t kMonster = 501;

// The battle's resource loader as the scene's store would install it: each enemy gets assets of
// its own, and every load is noted.
class NotingResourceLoader : public IBattleResourceLoader {
 public:
  // Fills the assets in place and finishes without waiting for a frame; a null info is passed
  // over.
  engine::Routine LoadBattle(BattleInfo* info, std::function<void()>) override {
    if (info)
      for (ActorInfo& c : info->characters) Fill(c);
    co_return;
  }
  engine::Routine ReleaseBattleStart() override { co_return; }
  engine::Routine LoadRound(RoundInfo* round) override {
    if (round)
      for (ActorInfo& e : round->enemies) Fill(e);
    co_return;
  }
  // Waits one frame first, so the load spans frames and the turn really has something to wait for.
  // The member id is noted before the asset switch is read, so a load that ends without assets is
  // still recorded. The enemy pointer is used after the wait and has to stay valid across it.
  engine::Routine LoadEnemy(ActorInfo* enemy) override {
    co_await engine::WaitForNextFrame{};
    enemies.push_back(enemy->data.memberId);
    if (giveEnemyAssets) Fill(*enemy);
  }
  void EndBattle() override {}
  void LeaveBattle() override {}

  // Keeps assets that are already there, so filling the same actor twice changes nothing.
  static void Fill(ActorInfo& info) {
    if (!info.assets) info.assets = std::make_shared<ActorAssets>();
  }
  // Member ids in load order, one entry per LoadEnemy call; comparing the whole vector therefore
  // also rules out a second load.
  std::vector<int32_t> enemies;
  // Off, a called enemy's assets are never found.
  bool giveEnemyAssets = true;
};

// What the battle looked like once the summoned enemy had been loaded and placed.
struct Snapshot {
  // Stays -1 when the loader finished without producing an actor.
  int32_t memberIndex = -1;
  int32_t level = 0;
  int32_t memberId = 0;
  int32_t hp = 0;
  engine::Vector3 position;
  engine::Vector3 firstPosition;
  bool registered = false;
  // True only when the enemy carries both a command holder and an enemy turn action.
  bool hasPlanner = false;
  size_t roundEnemies = 0;
  std::vector<int32_t> panels;  // panel positions given to the summoned enemy
  // True when the target of every character is the loader's parent actor.
  bool charactersTargetSummoner = false;
};

// The description's master rows hold the summoned monster (id 501, category 50).
class SummoningBattleTest : public WholeBattleFixture {
 protected:
  // The options whose "summon" skill calls one monster at 150 % of level 30; with `once`, only
  // its first use summons. Each use notes the living enemies, then the loaders and load waits
  // the summon left.
  static WholeBattle::Options Summoning(std::vector<std::string>* notes, bool once = false) {
    WholeBattle::Options options;
    // The callback keeps the raw notes pointer, so the vector has to outlive the battle; the tests
    // declare it first for that reason.
    options.onActiveSkill = [notes, once](Actor& actor, const std::string& skill) {
      // With `once`, a note already written marks the first use as spent, and later uses return
      // without counting or summoning.
      if (skill != "summon" || (once && !notes->empty())) return;
      // Counted before the effect is applied, so the figure describes the field the summon found.
      int living = 0;
      for (Actor* e : ActorManager::Instance()->Enemies()) living += e->IsAlive() ? 1 : 0;
      Skill::SkillEffectArgs args;
      // Monster, level and percentage: 30 * 150 / 100 gives the level 45 checked below.
      args.invokeData = {{kMonster, 30, 150}};
      args.invokeNum = 1;
      Skill::ActorSkillBuilder builder(nullptr);
      auto effect = std::dynamic_pointer_cast<InvokeEnemy>(builder.CreateSkillEffect(Skill::SkillEffectType::InvokeEnemy, args));
      // The acting enemy is passed for both actors. If the effect could not be built nothing is
      // applied, but the note is still written and its counts show the difference.
      if (effect) effect->Apply(actor, actor, 1.0f);
      int loaders = 0;
      // Looks one slot past the three the tests fill, so a loader in an unexpected slot would be
      // counted as well.
      for (int32_t slot = 0; slot < 4; ++slot) loaders += LoaderOf(slot) ? 1 : 0;
      size_t waits = 0;
      // The count stays 0 when there is no turn manager or no current sequence.
      if (TurnManager* turns = TurnManager::Instance())
        if (const auto& sequence = turns->current()) waits = sequence->GetActions<LoadWaitAction>().size();
      notes->push_back("summon by " + actor.Name() + " with " + std::to_string(living) + " living, " +
                       std::to_string(loaders) + " loaders, " + std::to_string(waits) + " waits");
    };
    return options;
  }

  static InvokeEnemyLoader* LoaderOf(int32_t slot) {
    // Loaders are found by the scene object name derived from their slot. Null means that no such
    // object exists or that it has no loader component, which is how the tests see that a loader
    // has gone.
    engine::SceneObject* object = engine::SceneObject::Find(InvokeEnemyLoader::ObjectName(slot));
    return object ? object->GetComponent<InvokeEnemyLoader>() : nullptr;
  }

  // Steps the battle until the summon in `slot` has been placed, and takes a snapshot then.
  static std::optional<Snapshot> RunToSummon(WholeBattle& battle, int32_t slot, int limit = 20000) {
    // The limit turns a summon that never comes into an empty result and not an endless loop:
    // 20000 steps of 1/30 s are about 667 simulated seconds. An empty result means no load
    // finished, while a default snapshot means one finished without an actor.
    for (int frame = 0; frame < limit; ++frame) {
      engine::FrameDriver::Step(1.0f / 30.0f);
      InvokeEnemyLoader* loader = LoaderOf(slot);
      // Polled after every step because the loader does not outlast the turn's wait; the snapshot
      // belongs to the first frame in which the load is seen as done.
      if (!loader || !loader->alreadyLoaded()) continue;
      Snapshot s;
      Actor* enemy = loader->newActor();
      if (!enemy) return s;
      s.memberIndex = enemy->MemberIndex;
      s.level = enemy->Level();
      s.memberId = enemy->MemberId();
      s.hp = enemy->status() ? enemy->status()->hp() : 0;
      s.position = enemy->GetSceneObject()->GetTransform()->LocalPosition();
      s.firstPosition = enemy->firstPosition;
      for (Actor* e : ActorManager::Instance()->Enemies()) s.registered = s.registered || e == enemy;
      s.hasPlanner = enemy->GetComponent<BattleCommandHolder>() && enemy->GetComponent<EnemyTurnAction>();
      s.roundEnemies = battle.manager()->getRoundEnemies().size();
      auto* round = dynamic_cast<FakeRoundPresentation*>(IRoundPresentation::Get());
      // Collects every panel given to this enemy, so a second assignment would show up as an extra
      // element.
      for (const auto& [actor, panel] : round->enemyPanels)
        if (actor == enemy) s.panels.push_back(panel);
      s.charactersTargetSummoner = true;
      for (Actor* c : ActorManager::Instance()->Characters())
        s.charactersTargetSummoner = s.charactersTargetSummoner && c->Target() == loader->parent();
      return s;
    }
    return std::nullopt;
  }

  static bool Contains(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }
};

TEST_F(SummoningBattleTest, TheBattleManagerInstallsTheSummoningSeamForItsLifetime) {
  std::vector<std::string> notes;
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), Summoning(&notes));
  battle.Build();
  // The cast checks that the installed seam is the battle's own implementation and not merely some
  // object behind the interface.
  auto* installed = dynamic_cast<InvokeEnemyBattle*>(IInvokeEnemyBattle::Get());
  ASSERT_NE(installed, nullptr);
  EXPECT_EQ(installed->manager(), battle.manager());
  // Destroys at once, so the seam must already be cleared when the next line reads it.
  engine::DestroyImmediate(battle.manager()->GetSceneObject());
  EXPECT_EQ(IInvokeEnemyBattle::Get(), nullptr);
}

TEST_F(SummoningBattleTest, AnEnemysSkillCallsAnEnemyIntoTheFreeSlotAndTheTurnGoesOn) {
  std::vector<std::string> notes;
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), Summoning(&notes));
  battle.Build();
  // The description's first round has two enemies in slots 0 and 1, which leaves slot 2 as the
  // first free one.
  const std::optional<Snapshot> s = RunToSummon(battle, 2);
  ASSERT_TRUE(s) << "no enemy was summoned: " << (notes.empty() ? std::string("no use") : notes.front()) << "\n" << battle.Log();
  ASSERT_FALSE(notes.empty());
  // The note was taken inside the skill call, so the loader and the wait exist as soon as the
  // effect returns, before the enemy itself is loaded.
  EXPECT_EQ(notes.front(), "summon by Shaman with 2 living, 1 loaders, 1 waits");

  EXPECT_EQ(s->memberIndex, 2);
  EXPECT_EQ(s->level, 45);  // 30 at 150 %
  EXPECT_EQ(s->memberId, kMonster + 2 + 10000);
  // (20000 + 4400) / 100 = 244, where 44 is one less than the summoned level of 45.
  EXPECT_EQ(s->hp, (20000 + 100 * 44) / 100);
  const engine::Vector3 slot2(3, 0, 10);
  EXPECT_EQ(s->position, slot2);
  EXPECT_EQ(s->firstPosition, slot2);
  EXPECT_TRUE(s->registered);
  EXPECT_TRUE(s->hasPlanner);
  EXPECT_EQ(s->roundEnemies, 3u);
  EXPECT_EQ(s->panels, std::vector<int32_t>{2});
  EXPECT_TRUE(s->charactersTargetSummoner);
  auto* positions = dynamic_cast<FakePositionFactory*>(app::ServiceSlot<IBattlePositionFactory>::Get());
  ASSERT_FALSE(positions->enemyCalls.empty());
  EXPECT_TRUE(positions->enemyCalls.back()) << "a summon lays the formation out inverted";

  // Marks the end of the log so far, so the checks below see only what happened after the summon
  // was placed.
  const size_t before = battle.log.size();
  ASSERT_TRUE(battle.Run()) << "the battle never quit after the summon:\n" << battle.Log();
  const std::string after = [&] {
    std::string out;
    for (size_t i = before; i < battle.log.size(); ++i) out += battle.log[i] + "\n";
    return out;
  }();
  // The wait ended: the summoned enemy appeared, the loader went and later turns were played.
  EXPECT_EQ(LoaderOf(2), nullptr);
  EXPECT_TRUE(Contains(after, "turn ")) << after;
  EXPECT_TRUE(Contains(after, "vorrak_050 Init -> Idle")) << after;
  // The round is won only once the summoned enemy has fallen too.
  EXPECT_LT(after.find("dead vorrak_050"), after.find("round end 1")) << after;
  EXPECT_TRUE(Contains(battle.Log(), "battle End -> Quit"));
}

TEST_F(SummoningBattleTest, TheBattlesResourceLoaderLoadsTheSummonedEnemyWhenInstalled) {
  std::vector<std::string> notes;
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), Summoning(&notes));
  battle.Build();
  auto loader = std::make_shared<NotingResourceLoader>();
  // Installed after Build, so it takes part only in loads from here on; the test keeps its own
  // reference to read the notes afterwards.
  app::ServiceSlot<IBattleResourceLoader>::Set(loader);
  const std::optional<Snapshot> s = RunToSummon(battle, 2);
  ASSERT_TRUE(s) << battle.Log();
  EXPECT_EQ(s->memberIndex, 2);
  EXPECT_EQ(loader->enemies, std::vector<int32_t>{kMonster + 2 + 10000});
  ASSERT_TRUE(battle.Run()) << battle.Log();
}

TEST_F(SummoningBattleTest, ASummonWhoseAssetsCannotBeLoadedIsGivenUpAndTheTurnGoesOn) {
  std::vector<std::string> notes;
  // Only the first use summons: a failed call leaves the slot free, and another use would add a
  // second load to the list compared below.
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), Summoning(&notes, true));
  battle.Build();
  auto loader = std::make_shared<NotingResourceLoader>();
  loader->giveEnemyAssets = false;
  app::ServiceSlot<IBattleResourceLoader>::Set(loader);
  bool failed = false;
  int frame = 0;
  for (; frame < 20000 && !failed; ++frame) {
    engine::FrameDriver::Step(1.0f / 30.0f);
    // The failure has to be caught while the loader still exists, since it is gone by the end of
    // the battle.
    if (InvokeEnemyLoader* l = LoaderOf(2)) failed = l->failed();
  }
  ASSERT_TRUE(failed) << battle.Log();
  ASSERT_TRUE(battle.Run()) << battle.Log();
  // One entry shows that the failed load was not tried again.
  EXPECT_EQ(loader->enemies, std::vector<int32_t>{kMonster + 2 + 10000});
  EXPECT_EQ(LoaderOf(2), nullptr);
  EXPECT_EQ(battle.manager()->getRoundEnemies().size(), 2u);
  EXPECT_FALSE(Contains(battle.Log(), "enter vorrak")) << battle.Log();
}

TEST_F(SummoningBattleTest, WithEverySlotTakenTheSummonCallsNobodyAndTheBattleGoesOn) {
  // The description is changed in memory only, so the other tests still read the two-enemy round.
  nlohmann::json description = WholeBattle::LoadDescription(kDescription);
  auto& enemies = description["rounds"][0]["enemies"];
  enemies[1]["hp"] = 1500;  // all three still stand when the summoner first acts
  enemies.push_back({{"name", "Slime C"}, {"id", 1}, {"memberId", 13}, {"hp", 1500}, {"attack", 60},
                     {"defense", 50}, {"skill", "bounce"}});
  std::vector<std::string> notes;
  // Limited to one use, so a later one, when fewer enemies may be standing, cannot summon and
  // spoil the checks.
  WholeBattle battle(description, Summoning(&notes, true));
  battle.Build();
  ASSERT_TRUE(battle.Run()) << battle.Log();
  // `once` caps the notes at one, so this fails only if the skill was never used, in which case
  // the checks below would prove nothing.
  ASSERT_EQ(notes.size(), 1u) << "the summoner never used its skill:\n" << battle.Log();
  EXPECT_EQ(notes.front(), "summon by Shaman with 3 living, 0 loaders, 0 waits");
  EXPECT_EQ(battle.manager()->getRoundEnemies().size(), 3u);
  EXPECT_FALSE(Contains(battle.Log(), "enter vorrak")) << battle.Log();
  EXPECT_TRUE(Contains(battle.Log(), "battle End -> Quit"));
}

}  // namespace
}  // namespace Battle::testing
