#pragma once
// What the battle's entry points use of the persistent game manager; installed by start-up.
#include <cstdint>
#include <memory>
#include <string>

namespace Ostrel::Network::Models {
class EntityUserDetail;
}

namespace Battle {

class BattleRewardData;

class IGameManager {
 public:
  // The mission battle the mission screen asks for.
  struct SingleBattleParams {
    int32_t missionID = 0;
    int32_t deckNumber = 0;
    std::string helperID;
    std::string orderMissionID;
    bool isCleared = false;  // the mission was cleared before
  };

  virtual ~IGameManager() = default;
  virtual int32_t LastFocusDeckNumber() const = 0;

  // --- what the mission screen keeps between its visits (kept nowhere by default) ----------
  virtual void SetLastFocusDeckNumber(int32_t /*number*/) {}
  virtual int32_t LastSelectedAreaID() const { return 0; }
  virtual void SetLastSelectedAreaID(int32_t /*id*/) {}
  virtual int32_t LastSelectedMissionID() const { return 0; }
  virtual void SetLastSelectedMissionID(int32_t /*id*/) {}
  virtual int32_t LastSelectedOrderAreaID() const { return 0; }
  virtual void SetLastSelectedOrderAreaID(int32_t /*id*/) {}
  virtual int32_t LastSelecteOrderdMissionID() const { return 0; }
  virtual void SetLastSelecteOrderdMissionID(int32_t /*id*/) {}
  // The battle being prepared: cleared when the mission screen starts, filled at its start.
  virtual void ClearSingleBattleParams() {}
  virtual void SetSingleBattleParams(const SingleBattleParams& /*params*/) {}
  virtual void ClearSingleBattleHelperID() {}
  virtual void SetHelper(std::shared_ptr<Ostrel::Network::Models::EntityUserDetail> /*helper*/) {}
  // The helper taken into the battle being prepared or last played; null without one.
  virtual std::shared_ptr<Ostrel::Network::Models::EntityUserDetail> Helper() const { return nullptr; }
  // Its user id as the battle was created with it; empty without one.
  virtual std::string SingleBattleHelperID() const { return {}; }
  // Story areas the player has played, which no longer show as new.
  virtual bool IsPlayedArea(int32_t /*areaID*/) const { return false; }
  // The mission of the last won battle's rewards; 0 without any.
  virtual int32_t RewardMissionID() const { return 0; }
  // The last won battle's rewards; null without any.
  virtual std::shared_ptr<BattleRewardData> CurrentBattleRewardData() const { return nullptr; }
  // The mission of the battle being played was cleared before it.
  virtual bool IsSingleBattleCleared() const { return true; }
};

}  // namespace Battle
