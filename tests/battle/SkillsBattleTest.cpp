// The whole battle with the skill system: characters with bursts and abilities, a buddy's link
// support, poison, a summon mid-round, a boss that activates, falls down and recovers, and a
// continue, all from the seeded description's skill records and recipes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleActorContext.h"
#include "battle/flow/ClientFadeManager.h"
#include "battle/skill/StatusAilmentSkillBuilder.h"
#include "battle/skill/LinkSupportSkills.h"
#include "tests/battle/WholeBattleFixture.h"

namespace Battle::testing {
namespace {

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/skills_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/skills_battle.golden.txt";

class SkillsBattleTest : public WholeBattleFixture {
 protected:
  static std::string Play(WholeBattle::Options options, int* frames = nullptr) {
    return WholeBattleFixture::Play(kDescription, options, frames);
  }
  static std::string PlayOnStandIn(WholeBattle::Options options, int* frames = nullptr) {
    return WholeBattleFixture::PlayOnStandIn(kDescription, options, frames);
  }
};

TEST_F(SkillsBattleTest, TheSeededBattleFollowsItsRecordedCourse) { ExpectGoldenCourse(Play({}), kGolden); }

// The recipes and entries one battle reads from a shared description serve the next ones too:
// what a battle does with its skills must not reach the next one's course.
TEST_F(SkillsBattleTest, BattlesPlayedOneAfterAnotherFromOneSharedDescriptionEachFollowTheRecordedCourse) {
  const auto description = std::make_shared<const nlohmann::json>(WholeBattle::LoadDescription(kDescription));
  for (int battle = 0; battle < 3; ++battle) {
    SCOPED_TRACE("battle " + std::to_string(battle));
    ExpectGoldenCourse(PlayShared(description, {}), kGolden);
  }
}

TEST_F(SkillsBattleTest, TheSameSeedGivesTheSameCourseAndPresentationsChangeOnlyTheTiming) {
  int slowFrames = 0;
  int quickFrames = 0;
  // The summon's enter races its summoner's action by the frames its loads take: the timings
  // are compared over loads of fixed length.
  const std::string slow = PlayOnStandIn({}, &slowFrames);
  EXPECT_EQ(PlayOnStandIn({}), slow);
  WholeBattle::Options quick;
  quick.presentationSeconds = 0.25f;
  EXPECT_EQ(PlayOnStandIn(quick, &quickFrames), slow);
  // Over the resource store the seeded course is the same again.
  EXPECT_EQ(Play({}), slow);
  EXPECT_EQ(Play({}), slow);
  EXPECT_LT(quickFrames, slowFrames);
}

// A skills battle heard only through its watcher hears every line a recorded one keeps, poison
// and actions among them; one that nobody hears still reserves what is ready, and plays the same
// frames.
TEST_F(SkillsBattleTest, AWatchedOrUnheardBattlePlaysAsARecordedOne) {
  const std::string recorded = ExpectWatchedOrUnheardPlaysAsRecorded(kDescription, {});
  EXPECT_NE(recorded.find("poisoned"), std::string::npos);
}

// The course plays every kind of turn action the battle knows, each from its own cause.
TEST_F(SkillsBattleTest, TheBattleUsesEveryKindOfTurnAction) {
  const std::string log = Play({});
  const std::vector<std::string> expected = {
      "action attack by Aria",                 // the single attack
      "action skill by Spore\n",              // an enemy's skill from its table
      "Spore uses spit",                       // ... whose recipe poisons its target
      "action poison by ",                     // the turn's poison step
      " poisoned, hp ",                        // ... that deals the poison's damage
      "action ability by Aria",                // a charged ability the player reserved
      "action burst by ",                      // a burst skill in burst
      "action link support by Aria",           // the buddy's link support on the leader
      "Aria calls Pip",                        //
      "action summon wait by Shaman",          // a summon mid-round
      "enter vorrak_050",                      //
      "action activation by Golem",            // the boss's gauge filled
      "action down by Golem",                  // its gauge drained in activation
      "action all-burst charge by Golem",      // the party's charge on the downed boss
      "action down recovery by Golem",         // and its recovery
      "continue paid",                         // the party fell and the player paid
      "win by ",                               //
  };
  for (const std::string& line : expected) EXPECT_NE(log.find(line), std::string::npos) << line;
  EXPECT_EQ(log.find("action other"), std::string::npos) << "a turn action of a kind the log cannot name";
}

// The battle manager gives the actors the running battle as their context, and the link
// supports build their skills through the skill system, each for the life of its owner.
TEST_F(SkillsBattleTest, TheBattleInstallsItsActorContextAndLinkSupportSkillsForTheirOwnersLives) {
  FixtureBundleStore store;
  WholeBattle::Options options;
  StoreOf(options, store);
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
  battle.Build();
  auto* context = dynamic_cast<BattleActorContext*>(IActorBattleContext::Get());
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->manager(), battle.manager());
  EXPECT_NE(dynamic_cast<Skill::LinkSupportSkills*>(ILinkSupportSkills::Get()), nullptr);
  for (int frame = 0; frame < 3000 && battle.manager()->CurrentBattleState() != BattleState::Main; ++frame)
    engine::FrameDriver::Step(1.0f / 30.0f);
  ASSERT_EQ(battle.manager()->CurrentBattleState(), BattleState::Main);
  // Set up at Init from the description's buddy, ready after its charge.
  LinkSupportManager* links = LinkSupportManager::Instance();
  ASSERT_NE(links, nullptr);
  ASSERT_EQ(links->skillCount(), 1);
  EXPECT_NE(links->GetActor(0), nullptr);
  EXPECT_NE(links->GetSkill(0), nullptr);
  EXPECT_EQ(links->GetSkillData(0).name, "Pip");
  EXPECT_EQ(links->GetMaxCoolTime(0), 3);
  engine::DestroyImmediate(links->GetSceneObject());
  EXPECT_EQ(ILinkSupportSkills::Get(), nullptr);
  EXPECT_NE(IActorBattleContext::Get(), nullptr);
  EXPECT_EQ(dynamic_cast<BattleActorContext*>(IActorCombatContext::Get()), context);
  EXPECT_EQ(dynamic_cast<BattleActorContext*>(ISpecialStateRules::Get()), context);
  EXPECT_NE(dynamic_cast<ClientFadeManager*>(app::ServiceSlot<IFadeManager>::Get()), nullptr);
  EXPECT_NE(dynamic_cast<Skill::StatusAilmentSkillBuilderFactory*>(
                app::ServiceSlot<Skill::IStatusAilmentSkillBuilderFactory>::Get()),
            nullptr);
  engine::DestroyImmediate(battle.manager()->GetSceneObject());
  EXPECT_EQ(IActorBattleContext::Get(), nullptr);
  EXPECT_EQ(IActorCombatContext::Get(), nullptr);
  EXPECT_EQ(ISpecialStateRules::Get(), nullptr);
  EXPECT_EQ(app::ServiceSlot<IFadeManager>::Get(), nullptr);
  EXPECT_EQ(app::ServiceSlot<Skill::IStatusAilmentSkillBuilderFactory>::Get(), nullptr);
}

// The damage maths and the special states read the current round's enemy entry at the enemy's
// member index, and the skill of the action the turn is playing.
TEST_F(SkillsBattleTest, TheBattleRulesReadTheRoundsEnemyEntryAndTheTurnsCurrentAction) {
  WholeBattle::Options options;
  bool seenSpit = false;
  std::optional<SkillDivision> sporeExecutes, othersExecute;
  options.onRecord = [&](const std::string& line) {
    if (seenSpit || line != "Spore uses spit") return;
    seenSpit = true;
    ISpecialStateRules* rules = ISpecialStateRules::Get();
    for (Actor* actor : ActorManager::Instance()->Actors()) {
      const std::optional<SkillDivision> division = rules->ExecutingSkillDivision(actor);
      if (actor->Name() == "Spore") sporeExecutes = division;
      else if (division) othersExecute = division;
    }
  };
  FixtureBundleStore store;
  StoreOf(options, store);
  WholeBattle battle(WholeBattle::LoadDescription(kDescription), options);
  battle.Build();
  for (int frame = 0; frame < 20000 && !seenSpit; ++frame) engine::FrameDriver::Step(1.0f / 30.0f);
  ASSERT_TRUE(seenSpit);
  EXPECT_EQ(sporeExecutes, SkillDivision::EnemyAbility);
  EXPECT_EQ(othersExecute, std::nullopt) << "nobody else's skill is executing";

  auto* context = dynamic_cast<BattleActorContext*>(IActorCombatContext::Get());
  ASSERT_NE(context, nullptr);
  RoundInfo* round = battle.manager()->RoundInfo();
  std::vector<Actor*> enemies(ActorManager::Instance()->Enemies().begin(), ActorManager::Instance()->Enemies().end());
  ASSERT_FALSE(enemies.empty());
  Actor* enemy = enemies.front();
  ASSERT_LT(static_cast<size_t>(enemy->MemberIndex), round->enemies.size());
  EXPECT_EQ(context->SpecialWeakness(*enemy), -1) << "an entry without a monster row";
  EXPECT_EQ(context->MonsterRow(enemy), std::nullopt);
  auto row = std::make_shared<Master::mst_monsters>();
  row->special_weakness = 2;
  row->max_increased_actions_with_activations = 3;
  row->make_all_activate = true;
  round->enemies[static_cast<size_t>(enemy->MemberIndex)].data.monsterMasterData = row;
  EXPECT_EQ(context->SpecialWeakness(*enemy), 2);
  const auto activation = context->MonsterRow(enemy);
  ASSERT_TRUE(activation);
  EXPECT_EQ(activation->max_increased_actions_with_activations, 3);
  EXPECT_TRUE(activation->make_all_activate);
  const int32_t index = enemy->MemberIndex;
  enemy->MemberIndex = static_cast<int32_t>(round->enemies.size());
  EXPECT_EQ(context->SpecialWeakness(*enemy), -1) << "an index past the round's entries";
  enemy->MemberIndex = index;
  Actor* character = *ActorManager::Instance()->Characters().begin();
  EXPECT_EQ(context->SpecialWeakness(*character), -1) << "characters have none";
  EXPECT_EQ(context->IsBurst(*character),
            dynamic_cast<Burst::BurstGauge*>(character->BurstGauge())->IsBurst());
}

}  // namespace
}  // namespace Battle::testing
