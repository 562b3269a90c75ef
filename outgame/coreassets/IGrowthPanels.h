#pragma once
// The growth panels the detail view opens from the lobby templates of the same names. Each
// panel's template carries, besides its window, a component implementing its interface here.
#include <cstdint>
#include <memory>

#include "outgame/coreassets/CoreAssetContent.h"

namespace OutGame::CoreAssets {

enum class GrowthType : int32_t { Enhancement = 0, Modification = 1, Amplification = 2, Awakening = 3 };
// How a growth is paid: by fc or by weapons (0 and 1 for both weapon growths).
enum class GrowthKind : int32_t {
  SoulbrandEnhancementFc = 0,
  SoulbrandEnhancementSB = 1,
  SoulbrandModificationSB = 1,
};

// The approach row the player chose in the approach selector.
struct GrowthApproachData {
  GrowthType growthType = GrowthType::Enhancement;
  GrowthKind growthKind = GrowthKind::SoulbrandEnhancementFc;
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
};

class IGrowingItemSelector {
 public:
  virtual ~IGrowingItemSelector() = default;
  virtual void ClearSelection() = 0;
  virtual void SetParams(std::shared_ptr<CoreAssetContent> content) = 0;
  virtual void ReopenChangesPanel() = 0;
};

class IGrowthConfirmationPanel {
 public:
  virtual ~IGrowthConfirmationPanel() = default;
  virtual void Clear() = 0;
  virtual void SetParams(const GrowthApproachData& row) = 0;
};

class IGrowthResultPanel {
 public:
  virtual ~IGrowthResultPanel() = default;
};

}  // namespace OutGame::CoreAssets
