/*
 * Fills one BattleRewardData in two passes around the result report. The first overload creates it
 * with the player's rank, experience and party as they stand, and the second writes the server's
 * reply over it. Both read the global User state, so their order matters: the first must run
 * before the reply changes that state, the second after it. The second also creates the rank and
 * experience parts when they are absent, so it can work on data that never had a first pass.
 */
#include "outgame/mission/BattleRewardUtility.h"

#include "data/master/MasterData.h"
#include "data/master/MissionRows.h"
#include "net/lists/GameData.h"
#include "net/models/EntityGetBuddies.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityItemUnit.h"
#include "net/models/EntityOrderArea.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/EntityRankUp.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserFriendParam.h"
#include "net/player/User.h"

namespace OutGame::Mission {

using Battle::BattleRewardData;
using Ostrel::Network::User;

namespace {

// True when the mission's area is in the player's order list and its entry has no own mission yet,
// or one without a closing time. An unfinished tutorial, or a missing table, row, list or entry,
// gives false.
bool IsFirstOrder(int32_t missionID) {
  if (!User::isTutorialDone()) return false;
  const auto missions = Master::MasterData::Missions();
  const auto areas = Master::MasterData::MissionAreas();
  if (!missions || !areas) return false;
  const auto mission = missions->Get(missionID);
  if (!mission) return false;
  const auto area = areas->Get(mission->mst_area_id);
  if (!area) return false;
  using Ostrel::Network::Lists::GameData;
  constexpr int32_t kOrdinaryOrder = 2;
  // Area type 2 is looked up in the ordinary list and every other type in the limited one, so an
  // area of type 3 is searched for among the limited orders.
  const auto& list = area->area_type == kOrdinaryOrder ? GameData::ordinaryOrderAreaList() : GameData::limitedOrderAreaList();
  if (!list) return false;
  const auto order = list->Get(mission->mst_area_id);
  if (!order) return false;
  return !order->owner_mission || !order->owner_mission->closed_at;
}

}  // namespace

std::shared_ptr<BattleRewardData> BattleRewardUtility::CreateBattleRewardData(const Battle::BattleInfo& battleInfo,
                                                                              int32_t deckNumber) {
  auto data = std::make_shared<BattleRewardData>();
  data->deckNumber = deckNumber;
  data->rankUpInfo = std::make_shared<BattleRewardData::RankUpInfo>();
  data->rankUpInfo->isRankup = false;
  data->rankUpInfo->rank = User::rank();
  data->rankUpInfo->followerLimit = User::followedLimit();
  data->rankUpInfo->spLimit = User::staminaLimit();
  // At the rank limit the bar runs on recovery points instead of experience, and the leading flag
  // records which pair was stored. A player at rank 50 of 50 gets true with the recovery values;
  // one at 49 of 50 gets false with exp and expLimit.
  if (User::rank() == User::rankLimit())
    data->PlayerExpInfo = std::make_shared<BattleRewardData::UserRankExpInfo>(true, User::rank(), User::rankLimit(),
                                                                             User::recoveryPoint(), User::recoveryLimit());
  else
    data->PlayerExpInfo = std::make_shared<BattleRewardData::UserRankExpInfo>(false, User::rank(), User::rankLimit(),
                                                                             User::exp(), User::expLimit());
  const auto& owned = User::characters();
  for (const auto& character : battleInfo.characters) {
    const int64_t id = character.data.id;
    std::shared_ptr<Ostrel::Network::Models::EntityUserCharacter> record;
    // The table is keyed by 32-bit ids while the battle carries 64-bit ones. Without the range
    // test an id such as 4294967297 would narrow to 1 and find another character's record.
    if (owned && id >= INT32_MIN && id <= INT32_MAX) record = owned->Get(static_cast<int32_t>(id));
    // A character the player does not own has no limit or experience to show: 0.
    data->useCharacterList.emplace_back(static_cast<int32_t>(id), character.data.level, record ? record->level_limit : 0,
                                        record ? record->exp : 0, record ? record->exp_limit : 0);
  }
  return data;
}

void BattleRewardUtility::CreateBattleRewardData(const Ostrel::Network::Models::ResponseBattleResult& reply,
                                                 BattleRewardData& data, int32_t missionID,
                                                 const std::string& orderMissionId) {
  data.missionID = missionID;
  data.orderMissionID = orderMissionId;
  if (!data.rankUpInfo) data.rankUpInfo = std::make_shared<BattleRewardData::RankUpInfo>();
  // A status of 0 counts as no rank-up, the same as a reply without the rank_up part.
  if (reply.rank_up && reply.rank_up->status != 0) {
    data.rankUpInfo->isRankup = true;
    data.rankUpInfo->status = static_cast<BattleRewardData::RankUpStatus>(reply.rank_up->status);
    // Rank and stamina limit come from the updated User state, but the follower limit is taken
    // from the reply itself, and is 0 when it has no friend_param.
    data.rankUpInfo->SetNextRank(User::rank(), reply.rank_up->friend_param ? reply.rank_up->friend_param->followed_limit : 0,
                                 User::staminaLimit());
  } else {
    data.rankUpInfo->isRankup = false;
  }
  if (reply.acquire) {
    // Clearing first keeps items from an earlier fill out of the list. A reply without the acquire
    // part leaves both the list and acquireResult as they were.
    data.itemList.clear();
    if (reply.acquire->request_item_units)
      for (const auto& unit : *reply.acquire->request_item_units)
        if (unit) data.itemList.emplace_back(*unit);
    data.acquireResult = reply.acquire;
  }
  if (!data.PlayerExpInfo) data.PlayerExpInfo = std::make_shared<BattleRewardData::UserRankExpInfo>();
  // Either the stored flag or the current rank selects recovery points. With a limit of 50, a
  // player who went from 49 to 50 in this battle still has the flag false, and the second test
  // catches it.
  if (data.PlayerExpInfo->isRankLimit || User::rank() == User::rankLimit())
    data.PlayerExpInfo->SetNextExp(User::rank(), User::recoveryPoint(), User::recoveryLimit());
  else
    data.PlayerExpInfo->SetNextExp(User::rank(), User::exp(), User::expLimit());
  data.boostEffect = reply.bonuses ? *reply.bonuses : std::vector<std::shared_ptr<Ostrel::Network::Models::EntityBonus>>{};
  if (reply.acquire && reply.acquire->buddy) {
    const auto& buddy = *reply.acquire->buddy;
    // This assignment replaces the whole list, so it has to come before the new buddies are
    // appended.
    if (buddy.update_buddies) data.AutoCompositionBuddies = *buddy.update_buddies;
    if (buddy.new_buddies)
      for (const auto& b : *buddy.new_buddies)
        if (b && b->skill_level != 1) data.AutoCompositionBuddies.push_back(b);
  }
  // Each party member takes the first reply entry with the same master id. One the reply does not
  // mention gets zeros as its next values.
  for (auto& info : data.useCharacterList) {
    std::shared_ptr<Ostrel::Network::Models::EntityUserCharacter> found;
    if (reply.user_characters)
      for (const auto& c : *reply.user_characters)
        if (c && c->mst_character_id == info.mstId) {
          found = c;
          break;
        }
    if (found) info.SetNextExp(found->level, found->exp, found->exp_limit);
    else info.SetNextExp(0, 0, 0);
  }
  data.isFirstOrder = IsFirstOrder(missionID);
}

}  // namespace OutGame::Mission
