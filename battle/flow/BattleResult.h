#pragma once
#include <cstdint>

namespace Battle {

// A summary of a battle; nothing in the battle fills it.
class BattleResult {
 public:
  int32_t MemberCount() const { return memberCount_; }
  void SetMemberCount(int32_t count) { memberCount_ = count; }
  int32_t DeadCount() const { return deadCount_; }
  void SetDeadCount(int32_t count) { deadCount_ = count; }
  float ClearTime() const { return clearTime_; }
  void SetClearTime(float time) { clearTime_ = time; }

 private:
  int32_t memberCount_ = 0;
  int32_t deadCount_ = 0;
  float clearTime_ = 0;
};

}  // namespace Battle
