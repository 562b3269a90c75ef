#pragma once
#include <cstdint>

#include "app/GameDefine.h"
#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

namespace QoUI {
class QoIcon;
}

namespace OutGame::CoreAssets {

class CoreAssetContent;

// One consumed material of a growth: what it is, how many it takes and how many are held; or
// one weapon fed.
class GrowthConsumptionMaterial : public engine::Behaviour {
 public:
  struct Data {
    GameDefine::ItemType itemType = GameDefine::ItemType::Unknown;
    int32_t itemID = 0;
    int32_t consumption = 0;
    int32_t posessions = 0;
    friend bool operator==(const Data&, const Data&) = default;
  };

  // Growth and material items only: their icon and "held / needed".
  void SetParams(const Data& record);
  void SetParams(const CoreAssetContent& content);

  engine::Text* number() const { return _NUMBER.Get(); }
  QoUI::QoIcon* icon() const { return _icon.Get(); }

  static void DescribeFields(auto& f) { f.Field("_NUMBER", &GrowthConsumptionMaterial::_NUMBER); }

 private:
  QoUI::QoIcon* MakeIcon();

  engine::Ref<engine::Text> _NUMBER;
  engine::Ref<QoUI::QoIcon> _icon;
};

}  // namespace OutGame::CoreAssets
