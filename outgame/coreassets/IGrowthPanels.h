#pragma once
// The growth panels the detail view opens from the lobby templates of the same names. Each
// panel's template carries, besides its window, a component implementing its interface here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "outgame/coreassets/CoreAssetContent.h"

namespace OutGame::CoreAssets {

class GrowthChangesInfo;

enum class GrowthType : int32_t { Enhancement = 0, Modification = 1, Amplification = 2, Awakening = 3 };
// The approach within a growth type: the position of the chosen row in the approach list,
// named for the first two positions of each type (later positions are item rows).
enum class GrowthKind : int32_t {
  CharacterAwakeningMaterials = 0,
  CharacterAwakeningItem = 1,
  BuddyEnhancementFc = 0,
  BuddyEnhancementItem = 1,
  BuddyAmplificationItem = 0,
  SoulbrandEnhancementFc = 0,
  SoulbrandEnhancementSB = 1,
  SoulbrandModificationMaterials = 0,
  SoulbrandModificationSB = 1,
};

// The approach row the player chose in the approach selector.
struct GrowthApproachData {
  GrowthType growthType = GrowthType::Enhancement;
  GrowthKind growthKind = GrowthKind::SoulbrandEnhancementFc;
  // 0: the row shows no count; -1: a count of buddy experience items or of weapons; else the
  // master id of the row's growth item.
  int32_t itemID = 0;
  // The count held of the row's resource; 0 disables the row, -1 marks one always enabled.
  int32_t posessions = 0;
  GameDefine::MotifIcon iconMotif = GameDefine::MotifIcon::Unknown;
  // A text label, or a text already formatted.
  std::string text;
  // The window the row opens when it is decided.
  std::function<void(const GrowthApproachData&)> onDecided;
};

class IGrowthApproachSelector {
 public:
  virtual ~IGrowthApproachSelector() = default;
  virtual void Clear() = 0;
  virtual void SetParams(std::shared_ptr<CoreAssetContent> content, GrowthType growthType) = 0;
  virtual void UpdatePanelList() = 0;
  virtual GrowthType selectedGrowthType() const = 0;
  virtual GrowthKind selectedGrowthKind() const = 0;
};

class IEnhancementConsole {
 public:
  virtual ~IEnhancementConsole() = default;
  virtual void Clear() = 0;
  virtual void SetParams(const GrowthApproachData& row) = 0;
  // Fc to spend, and the count of buddy experience items to use.
  virtual int32_t consumptionFc() const = 0;
  virtual int32_t number() const = 0;
};

class IGrowingItemSelector {
 public:
  virtual ~IGrowingItemSelector() = default;
  virtual void ClearSelection() = 0;
  virtual void SetParams(std::shared_ptr<CoreAssetContent> content) = 0;
  virtual void ReopenChangesPanel() = 0;
  // The record ids of the weapons picked as feed, in pick order.
  virtual std::vector<std::string> selectedWeaponIds() const = 0;
};

class IGrowthConfirmationPanel {
 public:
  virtual ~IGrowthConfirmationPanel() = default;
  virtual void Clear() = 0;
  virtual void SetParams(const GrowthApproachData& row) = 0;
  // The growth item chosen for amplification or awakening; 0 for awakening by materials.
  virtual int32_t growthItemID() const = 0;
  // The change rows predicted before the call; none for a panel without rows.
  virtual GrowthChangesInfo* changesInfo() const { return nullptr; }
};

// Shows the rows the confirmation panel predicted before the call, by growth type; the
// passive-skill row of an enhancement only when the reply raised that level.
class IGrowthResultPanel {
 public:
  virtual ~IGrowthResultPanel() = default;
  virtual void ShowChanges(const IGrowthConfirmationPanel& predicted, GrowthType growthType,
                           bool withPassiveSkillRow) = 0;
};

}  // namespace OutGame::CoreAssets
