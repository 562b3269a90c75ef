#pragma once
// What the server granted for a finished battle; the result screens read it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/models/EntityBonus.h"
#include "net/models/EntityUserBuddy.h"
#include "ui/ItemContentData.h"

namespace Ostrel::Network::Models {
class EntityItemAcquireResult;
}

namespace Battle {

class BattleRewardData {
 public:
  enum class RankUpStatus : int32_t { SPRecovery = 1, RankUp = 2 };

  // Experience before the battle, and after once SetNextExp is called.
  struct ExpInfo {
    ExpInfo() = default;
    ExpInfo(int32_t mstId, int32_t level, int32_t levelLimit, int32_t exp, int32_t expLimit)
        : mstId(mstId), level(level), levelLimit(levelLimit), exp(exp), expLimit(expLimit) {}
    void SetNextExp(int32_t level, int32_t exp, int32_t expLimit) {
      nextLevel = level;
      nextExp = exp;
      nextExpLimit = expLimit;
    }
    int32_t mstId = 0;
    int32_t level = 0;
    int32_t levelLimit = 0;
    int32_t exp = 0;
    int32_t expLimit = 0;
    int32_t nextLevel = 0;
    int32_t nextExp = 0;
    int32_t nextExpLimit = 0;
  };

  struct UserRankExpInfo : ExpInfo {
    UserRankExpInfo() = default;
    UserRankExpInfo(bool isRankLimit, int32_t level, int32_t levelLimit, int32_t exp, int32_t expLimit)
        : ExpInfo(0, level, levelLimit, exp, expLimit), isRankLimit(isRankLimit) {}
    bool isRankLimit = false;
  };

  struct RankUpInfo {
    RankUpInfo() = default;
    RankUpInfo(bool isRankup, RankUpStatus status, int32_t rank, int32_t followerLimit, int32_t spLimit)
        : isRankup(isRankup), status(status), rank(rank), followerLimit(followerLimit), spLimit(spLimit) {}
    void SetNextRank(int32_t rank, int32_t followerLimit, int32_t spLimit) {
      nextRank = rank;
      nextFollowerLimit = followerLimit;
      nextSpLimit = spLimit;
    }
    bool isRankup = false;
    RankUpStatus status = RankUpStatus::SPRecovery;
    int32_t rank = 0;
    int32_t followerLimit = 0;
    int32_t spLimit = 0;
    int32_t nextRank = 0;
    int32_t nextFollowerLimit = 0;
    int32_t nextSpLimit = 0;
  };

  int32_t missionID = 0;
  std::string orderMissionID;
  int32_t deckNumber = 0;
  bool isScenario = false;
  std::shared_ptr<UserRankExpInfo> PlayerExpInfo;
  std::vector<ExpInfo> useCharacterList;
  std::vector<Outgame::ItemContentData> itemList;
  std::vector<std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy>> AutoCompositionBuddies;
  std::shared_ptr<RankUpInfo> rankUpInfo;
  std::shared_ptr<Ostrel::Network::Models::EntityItemAcquireResult> acquireResult;
  std::vector<std::shared_ptr<Ostrel::Network::Models::EntityBonus>> boostEffect;
  bool isFirstOrder = false;

  // Each the amount of the last matching entry (not a sum); 0 when there is none.
  int32_t GetAcquirePlayerExp() const;
  int32_t GetAcquireCharacterExp() const;
  int32_t GetAcquireFC() const;

  // What the result screen lists: no experience, no fc, no first-clear rewards.
  std::vector<Outgame::ItemContentData> GetDisplayItemList() const;
  // The first-clear rewards worth listing: no experience, characters or fc.
  std::vector<Outgame::ItemContentData> GetfirstCrearItem() const;
  bool IsExistFirstReward() const;
  // The sum of the boosts of that effect type among the bonuses of type 1.
  float GetBoostValue(int32_t effectType) const;

 private:
  int32_t LastAmount(GameDefine::MasterItemType type, int32_t itemId) const;
};

}  // namespace Battle
