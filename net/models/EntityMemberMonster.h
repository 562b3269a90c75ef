#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityMissionReward.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One enemy of a created battle.
class EntityMemberMonster : public WireModel<EntityMemberMonster> {
 public:
  std::int32_t member_id = 0;  // the enemy's member id in the battle
  std::int32_t mst_monster_id = 0;
  std::int32_t level = 0;
  std::int32_t wave_no = 0;  // round (from 1) the enemy fights in
  bool ignore_flg = false;
  std::shared_ptr<EntityMissionReward> reward;  // dropped by the enemy, when any

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("member_id", &EntityMemberMonster::member_id),
        platform::Field("mst_monster_id", &EntityMemberMonster::mst_monster_id),
        platform::Field("level", &EntityMemberMonster::level),
        platform::Field("wave_no", &EntityMemberMonster::wave_no),
        platform::Field("ignore_flg", &EntityMemberMonster::ignore_flg),
        platform::Field("reward", &EntityMemberMonster::reward));
  }
};

}  // namespace Ostrel::Network::Models
