// The rewards: the player's values before the report, and the reply applied on top.
#include <gtest/gtest.h>

#include <sstream>

#include "net/apicore/converters/JsonConverter.h"
#include "net/models/CommonResponse.h"
#include "tests/support/StubApiCall.h"
#include "net/lists/GameData.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "outgame/mission/BattleRewardUtility.h"
#include "tests/outgame/mission/MissionBattleFixture.h"
#include "tests/support/GoldenFile.h"

namespace mission_test {
namespace {

using Battle::BattleRewardData;
using OutGame::Mission::BattleRewardUtility;

// Turns a reward record into text for the golden file, with enums as numbers. It dereferences
// PlayerExpInfo and rankUpInfo unchecked, so both must be set. Changing a label or the order of
// the fields means changing the golden file too.
std::string DescribeRewards(const BattleRewardData& r) {
  std::ostringstream out;
  out << "mission " << r.missionID << " order '" << r.orderMissionID << "' deck " << r.deckNumber << " first order "
      << r.isFirstOrder << "\n";
  const auto& p = *r.PlayerExpInfo;
  out << "player limit " << p.isRankLimit << " " << p.level << "/" << p.levelLimit << " exp " << p.exp << "/"
      << p.expLimit << " -> " << p.nextLevel << " exp " << p.nextExp << "/" << p.nextExpLimit << "\n";
  const auto& u = *r.rankUpInfo;
  out << "rank up " << u.isRankup << " status " << static_cast<int>(u.status) << " " << u.rank << "," << u.followerLimit
      << "," << u.spLimit << " -> " << u.nextRank << "," << u.nextFollowerLimit << "," << u.nextSpLimit << "\n";
  for (const auto& c : r.useCharacterList)
    out << "character " << c.mstId << " " << c.level << "/" << c.levelLimit << " exp " << c.exp << "/" << c.expLimit
        << " -> " << c.nextLevel << " exp " << c.nextExp << "/" << c.nextExpLimit << "\n";
  for (const auto& i : r.itemList)
    out << "item " << static_cast<int>(i.masterItemType) << ":" << i.itemId << " x" << i.amount << "\n";
  for (const auto& b : r.AutoCompositionBuddies) out << "composed " << b->id << " skill " << b->skill_level << "\n";
  for (const auto& b : r.boostEffect) out << "boost " << b->effect_type << " " << b->effect_value << "\n";
  out << "player exp " << r.GetAcquirePlayerExp() << " character exp " << r.GetAcquireCharacterExp() << "\n";
  return out.str();
}

class RewardTest : public MissionBattleTest {
 protected:
  // Names the two owned characters with the levels SetUp gives them, 15 for character 1 and 22 for
  // character 10. The tests rely on this order when they index useCharacterList.
  Battle::BattleInfo Info() {
    Battle::BattleInfo info;
    for (auto [id, level] : {std::pair{1, 15}, std::pair{10, 22}}) {
      Battle::ActorInfo a;
      a.data.id = id;
      a.data.level = level;
      info.characters.push_back(a);
    }
    return info;
  }
  // Passes the JSON through the real converter instead of filling the model by hand, because
  // reading a reply also updates the player's state. Gives null when the result is not a battle
  // result envelope.
  static std::shared_ptr<ResponseBattleResult> Reply(const nlohmann::ordered_json& envelope) {
    ApiCore::Converters::JsonConverter converter;
    testsupport::StubApiCall call("/game_server/api/battles/result.json");
    const std::string text = envelope.dump();
    auto model = converter.DeserializeObject(call, ApiCore::Bytes(text.begin(), text.end()),
                                             ApiCore::ModelType::Of<CommonResponse<ResponseBattleResult>>());
    auto response = model.As<CommonResponse<ResponseBattleResult>>();
    return response ? response->message : nullptr;
  }
};

TEST_F(RewardTest, BeforeAndAfterTheReply) {
  // The record must be made before the reply is read. It takes the player's level 12 from the
  // current state, which the reply moves on to 13.
  const auto data = BattleRewardUtility::CreateBattleRewardData(Info(), 2);
  // The reply's rank arrives into the player's state as it is read.
  const auto reply = Reply(ReadJson("result_reply.json"));
  ASSERT_TRUE(reply);
  // This overload changes the existing record in place: it fills the next values and leaves the
  // earlier ones alone, so level stays 12 beside nextLevel 13.
  BattleRewardUtility::CreateBattleRewardData(*reply, *data, 100, "");
  engine::testing::ExpectGoldenFile(DescribeRewards(*data), DataPath("result_reply.rewards.golden.txt"));
  EXPECT_EQ(data->PlayerExpInfo->level, 12);
  EXPECT_EQ(data->PlayerExpInfo->nextLevel, 13);
  // Character 1 is missing from the reply's characters.
  EXPECT_EQ(data->useCharacterList[0].nextLevel, 0);
  EXPECT_EQ(data->useCharacterList[1].nextLevel, 23);
}

TEST_F(RewardTest, NoRankUpAndTheRankLimitKeepsRecoveryPoints) {
  // Rank 20 with a limit of 20 puts the player at the rank limit. The record then takes its exp
  // from the recovery points, 7, and not from the ordinary exp of 0.
  SetPlayer("Rin", 20, 20, 0, 0, 7, 90, true);
  const auto data = BattleRewardUtility::CreateBattleRewardData(Info(), 2);
  EXPECT_TRUE(data->PlayerExpInfo->isRankLimit);
  EXPECT_EQ(data->PlayerExpInfo->exp, 7);
  // The limit is raised by the reply; the record still reports recovery points.
  SetPlayer("Rin", 20, 25, 300, 900, 11, 95, true);
  // With the limit now 25 the player has ordinary exp of 300 out of 900, yet the next values are
  // the recovery pair 11 and 95. The choice follows the state found when the record was first
  // made.
  BattleRewardUtility::CreateBattleRewardData(ResponseBattleResult{}, *data, 100, "");
  EXPECT_EQ(data->PlayerExpInfo->nextExp, 11);
  EXPECT_EQ(data->PlayerExpInfo->nextExpLimit, 95);
  // The rank is 20 before and after, so there is no rank up and the next rank keeps its 0.
  EXPECT_FALSE(data->rankUpInfo->isRankup);
  EXPECT_EQ(data->rankUpInfo->nextRank, 0);
  EXPECT_TRUE(data->itemList.empty());
}

TEST_F(RewardTest, AnUnownedCharacterHasNothingToShow) {
  Battle::BattleInfo info = Info();
  // No owned character has id 77. The entry still keeps its place in the list, with zeros for what
  // would come from the owned character.
  info.characters[1].data.id = 77;
  const auto data = BattleRewardUtility::CreateBattleRewardData(info, 2);
  EXPECT_EQ(data->useCharacterList[1].levelLimit, 0);
  EXPECT_EQ(data->useCharacterList[1].exp, 0);
}

TEST_F(RewardTest, FirstOrderWhenTheOrderAreaHasNoOpenOwnMission) {
  using Ostrel::Network::Lists::GameData;
  auto list = std::make_shared<GameData::OrderAreaMap>();
  auto area = std::make_shared<EntityOrderArea>();
  // Area 7 is the area of mission 100 in the fixture, which ties the order area to the mission id
  // passed below.
  area->area_id = 7;
  list->TryAdd(7, area);
  GameData::SetOrdinaryOrderAreaList(list);
  // One record serves all three calls below, so each call has to set isFirstOrder afresh: it goes
  // from true to false once the area has an own mission.
  const auto data = BattleRewardUtility::CreateBattleRewardData(Info(), 2);
  BattleRewardUtility::CreateBattleRewardData(ResponseBattleResult{}, *data, 100, "o-1");
  EXPECT_TRUE(data->isFirstOrder);
  area->owner_mission = std::make_shared<EntityOwnerOrderMission>();
  // A closing time at the Unix epoch counts as not closed, so this own mission is still open and
  // the order is no longer the first.
  area->owner_mission->closed_at = platform::DateTime::UnixEpoch();
  BattleRewardUtility::CreateBattleRewardData(ResponseBattleResult{}, *data, 100, "o-1");
  EXPECT_FALSE(data->isFirstOrder);
  // Before the tutorial is done there is no first order.
  area->owner_mission.reset();
  // The area has no own mission again, as in the first case that gave true. The false result can
  // come only from the tutorial flag, the last argument.
  SetPlayer("Rin", 12, 20, 340, 500, 7, 90, false);
  BattleRewardUtility::CreateBattleRewardData(ResponseBattleResult{}, *data, 100, "o-1");
  EXPECT_FALSE(data->isFirstOrder);
}

}  // namespace
}  // namespace mission_test
