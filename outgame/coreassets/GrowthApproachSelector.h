#pragma once
// The ways a chosen growth can be paid for, one row each: fc, buddy experience items, growth
// items by tier, material items, or other weapons fed. A row shows what the player holds and
// opens the next window of the growth.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/IGrowthPanels.h"
#include "ui/SlidePanel.h"

namespace OutGame::CoreAssets {

class DetailViewPanel;

class GrowthApproachContent : public engine::Behaviour {
 public:
  using Data = GrowthApproachData;

  void SetParams(const Data& data, const std::string& buttonText, GrowthType growthType, GrowthKind growthKind);
  void OnClickDecideButton();

  const Data& data() const { return _data; }
  GrowthType growthType() const { return _growthType; }
  GrowthKind growthKind() const { return _growthKind; }
  engine::Image* icon() const { return _ICON.Get(); }
  engine::Text* title() const { return _TITLE.Get(); }
  engine::SceneObject* posessionsBox() const { return _POSESSIONS_GO.Get(); }
  engine::Text* posessions() const { return _POSESSIONS.Get(); }
  engine::Selectable* button() const { return _BUTTON.Get(); }

  static void DescribeFields(auto& f) {
    using R = GrowthApproachContent;
    f.Field("_ICON", &R::_ICON);
    f.Field("_TITLE", &R::_TITLE);
    f.Field("_POSESSIONS_GO", &R::_POSESSIONS_GO);
    f.Field("_POSESSIONS", &R::_POSESSIONS);
    f.Field("_BUTTON", &R::_BUTTON);
  }

 private:
  engine::Ref<engine::Image> _ICON;
  engine::Ref<engine::Text> _TITLE, _POSESSIONS;
  engine::Ref<engine::SceneObject> _POSESSIONS_GO;
  engine::Ref<engine::Selectable> _BUTTON;
  GrowthType _growthType = GrowthType::Enhancement;
  GrowthKind _growthKind = GrowthKind::SoulbrandEnhancementFc;
  Data _data;
};

class GrowthApproachSelector : public BaseSystem::UI::SlidePanel, public IGrowthApproachSelector {
 public:
  // Growth-item master ids by tier.
  static constexpr std::array<int32_t, 3> AMPLIFICATION_ITEMS{4, 5, 6};
  static constexpr std::array<int32_t, 3> AWAKENING_ITEMS{1, 2, 3};

  // --- IGrowthApproachSelector -------------------------------------------------------------------
  void Clear() override;
  void SetParams(std::shared_ptr<CoreAssetContent> content, GrowthType growthType) override;
  void UpdatePanelList() override;
  GrowthType selectedGrowthType() const override { return _selectedGrowthType; }
  GrowthKind selectedGrowthKind() const override { return _selectedGrowthKind; }

  void OnDecided(GrowthType growthType, GrowthKind growthKind, const GrowthApproachData& data);
  void OnClickCloseButton();

  // The rows of an asset and a growth type, in list order; none when the type does not serve
  // the asset.
  static std::vector<GrowthApproachData> MakeRows(const CoreAssetContent& content, GrowthType growthType,
                                                  DetailViewPanel* detail);
  // Item-tier rows for the tiers the asset's rarity allows.
  static void CreateContentsListForEvolution(const CoreAssetContent& target, GameDefine::MotifIcon icon,
                                             const char* text, const std::array<int32_t, 3>& itemIDs, int index,
                                             std::vector<GrowthApproachData>& dataList,
                                             std::function<void(const GrowthApproachData&)> onDecided);

  // The rows the last SetParams made.
  std::vector<GrowthApproachContent*> rows() const;
  engine::Text* title() const { return _TITLE.Get(); }

  static void DescribeFields(auto& f) {
    SlidePanel::DescribeFields(f);
    f.Field("_TITLE", &GrowthApproachSelector::_TITLE);
  }

 private:
  engine::Ref<engine::Text> _TITLE;
  GrowthType _selectedGrowthType = GrowthType::Enhancement;
  GrowthKind _selectedGrowthKind = GrowthKind::SoulbrandEnhancementFc;
  std::vector<engine::Ref<GrowthApproachContent>> _rows;
};

}  // namespace OutGame::CoreAssets
