#pragma once
// What the confirm windows show.
#include <cstdint>
#include <memory>

#include "battle/flow/BuddyInfo.h"
#include "battle/resources/SkillAssets.h"
#include "data/battle/SkillData.h"

namespace Battle::Hud {

struct SkillConfirmData {
  SkillData skillData;
  std::shared_ptr<SkillAssets> skillAssets;
  // Opened by a long press: the window always shows.
  bool buttonPreessd = false;
};

struct BuddySkillConfirmData {
  BuddySkillConfirmData() = default;
  BuddySkillConfirmData(BuddyInfo info, bool buttonPreessd) : info(std::move(info)), buttonPreessd(buttonPreessd) {}
  BuddyInfo info;
  bool buttonPreessd = false;
};

struct ContinueConfirmData {
  int32_t currentGemCount = 0;
  int32_t purchaseAfterGemCount = 0;
};

}  // namespace Battle::Hud
