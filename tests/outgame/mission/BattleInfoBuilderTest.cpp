// The battle description builder's own rules beyond the committed replies: resonance from the
// sub-weapons, positions without a deck, and the developer battles through the backend.
#include <gtest/gtest.h>

#include "app/IStartupReadiness.h"
#include "app/ServiceSlot.h"
#include "battle/flow/BattleInfoUtility.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/LocalBattleController.h"
#include "battle/flow/MasterBattleSettings.h"
#include "net/models/EntityMemberMonster.h"
#include "outgame/mission/BattleControllerBackend.h"
#include "tests/outgame/mission/MissionBattleFixture.h"

namespace mission_test {
namespace {

using Outgame::BattleInfoUtility;
using OutGame::Mission::BattleControllerBackend;

class BuilderTest : public MissionBattleTest {
 protected:
  // Adds a passive skill row to the fixture's skill table. SetUp has already handed the tables
  // over, so a test calls Apply() again after adding rows and before it builds.
  void PassiveSkill(int32_t id, int32_t condition) {
    auto p = std::make_shared<Master::mst_weapon_passive_skills>();
    p->id = id;
    p->effect_condition_id = condition;
    skill->mst_weapon_passive_skills.push_back(p);
  }
  // Builds a one-wave description from the owned characters 1 and 10, with "w-main" as the main
  // weapon, "w-sub" as the single sub-weapon and no enemies.
  std::shared_ptr<Battle::BattleInfo> Build(const std::optional<std::vector<int32_t>>& positions = std::nullopt) {
    const auto characters = std::vector<std::shared_ptr<EntityUserCharacter>>{User::characters()->Get(1),
                                                                              User::characters()->Get(10)};
    return BattleInfoUtility::CreateBattleInfo("m", 1, "b", "bb", {}, {User::weapons()->Get("w-sub")},
                                               User::weapons()->Get("w-main"), nullptr, characters, {}, positions);
  }
};

TEST_F(BuilderTest, ResonanceWalksTheSubWeaponsPassiveSkillsUpToTheFirstMissing) {
  // Index 2 is weapon 920, the third row SetUp adds and the master row behind "w-sub". Adding a
  // weapon row ahead of it there would move these edits onto another weapon.
  weapon->mst_weapons[2]->mst_weapon_passive_skill_id1 = 71;
  weapon->mst_weapons[2]->category_type_id1 = 3;
  weapon->mst_weapons[2]->mst_weapon_passive_skill_id2 = 72;
  weapon->mst_weapons[2]->category_type_id2 = 4;
  PassiveSkill(71, 5);
  PassiveSkill(72, 6);
  Apply();
  auto info = Build();
  ASSERT_TRUE(info);
  // Both characters get the same two effects in slot order: slot 1 gives category 3 through skill
  // 71, slot 2 gives category 4 through skill 72.
  for (const auto& c : info->characters) {
    ASSERT_EQ(c.data.resonanceEffects.size(), 2u);
    EXPECT_EQ(static_cast<int>(c.data.resonanceEffects[0].categoryType), 3);
    EXPECT_EQ(static_cast<int>(c.data.resonanceEffects[1].categoryType), 4);
  }
  // The first slot without a skill ends the walk.
  weapon->mst_weapons[2]->mst_weapon_passive_skill_id1 = 99;
  // Slot 1 now names 99, which has no row, while slot 2 still names 72. An empty result therefore
  // shows that the walk stops at the gap instead of skipping it.
  Apply();
  info = Build();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->characters[0].data.resonanceEffects.empty());
}

TEST_F(BuilderTest, PositionsWithoutADeckFollowTheList) {
  auto info = Build();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->characters[0].data.deckPosition, 0);
  EXPECT_EQ(info->characters[1].data.deckPosition, 1);
  // The list is one entry longer than the characters. The second character takes position 2, but
  // its member id stays 1, its index in the character list.
  info = Build(std::vector<int32_t>{0, 2, -1});
  EXPECT_EQ(info->characters[1].data.deckPosition, 2);
  EXPECT_EQ(info->characters[1].data.memberId, 1);
}

TEST_F(BuilderTest, WaveCountsOutsideTheRangeAreKeptWithin) {
  const auto characters = std::vector<std::shared_ptr<EntityUserCharacter>>{User::characters()->Get(1)};
  auto member = std::make_shared<EntityMemberMonster>();
  member->mst_monster_id = 501;
  member->wave_no = 1;
  // A count of -3 gives no rounds and 1 << 30 gives 100. The enemy placed in wave 1 does not raise
  // a count of 0.
  for (auto [count, rounds] : {std::pair{-3, 0}, std::pair{0, 0}, std::pair{1, 1}, std::pair{1 << 30, 100}}) {
    const auto info =
        BattleInfoUtility::CreateBattleInfo("m", count, "b", "bb", {}, {}, nullptr, nullptr, characters, {member}, std::nullopt);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->RoundCount(), rounds) << count;
  }
  // The value is divided by 100 and rounded down, not toward zero: 1599 gives 15, and -150 gives
  // -2 where plain integer division would give -1.
  EXPECT_EQ(BattleInfoUtility::ToGameValue(1599), 15);
  EXPECT_EQ(BattleInfoUtility::ToGameValue(-150), -2);
  EXPECT_FLOAT_EQ(BattleInfoUtility::ToGameValuef(1500), 15.0f);
}

struct Ready : app::IStartupReadiness {
  bool IsStartupReady() const override { return ready; }
  bool ready = false;
};

TEST_F(BuilderTest, DeveloperBattlesThroughTheBackend) {
  BattleControllerBackend::Install({});
  // Fixed settings handed in directly.
  Battle::MasterBattleSettings settings;
  // The third value is the wave. The single enemy stands in wave 2, so the description has two
  // rounds.
  settings._VORRAK_INFO = {{501, 2, 2, false}};
  std::shared_ptr<Battle::BattleInfo> info;
  std::optional<std::string> error;
  Battle::BattleUtility::CreateMasterBattle(&settings, [&](const Battle::BattleInfo& i) {
    info = std::make_shared<Battle::BattleInfo>(i);
  }, [&](const std::string& e) { error = e; });
  // Either callback ends the wait. If info is still null after it, error must be set, so the
  // failure message can dereference it.
  ASSERT_TRUE(Until([&] { return info || error; }));
  ASSERT_TRUE(info) << *error;
  EXPECT_EQ(info->RoundCount(), 2);
  int finished = 0;
  Battle::BattleUtility::FinishBattle([&](const Battle::BattleRewardData& r) {
    EXPECT_EQ(r.missionID, 0);
    ++finished;
  }, nullptr);
  ASSERT_TRUE(Until([&] { return finished == 1; }));

  // A local battle waits for the application, then has no recipe to make a battle from.
  auto ready = std::make_shared<Ready>();
  app::ServiceSlot<app::IStartupReadiness>::Set(ready);
  info.reset();
  error.reset();
  Battle::BattleUtility::CreateLocalBattle(3, [&](const Battle::BattleInfo& i) {
    info = std::make_shared<Battle::BattleInfo>(i);
  }, [&](const std::string& e) { error = e; });
  // Ten frames pass without either callback, which shows that the request is held back and not
  // refused while the application is not ready.
  Step(10);
  EXPECT_FALSE(info || error);
  // The service slot was given this same object, so changing the flag here is enough to let the
  // waiting request go on.
  ready->ready = true;
  ASSERT_TRUE(Until([&] { return info || error; }));
  EXPECT_EQ(error, std::optional<std::string>("Battle.Network.LocalBattleController.battleInfo == null!!!"));
}

TEST_F(BuilderTest, DeveloperBattlesAreRefusedOutsideDevelopmentBuilds) {
  UseEnvironment(false);
  BattleControllerBackend::Install({});
  Battle::MasterBattleSettings settings;
  std::optional<std::string> error;
  // The success callback fails the test outright, because a refusal must come through the error
  // callback alone.
  Battle::BattleUtility::CreateMasterBattle(&settings, [](const Battle::BattleInfo&) { ADD_FAILURE(); },
                                            [&](const std::string& e) { error = e; });
  Step(3);
  EXPECT_EQ(error, std::optional<std::string>(Battle::BattleUtility::kLoadFailed));
}

}  // namespace
}  // namespace mission_test
