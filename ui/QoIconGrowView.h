#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/RefList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace QoUI {

// The row of grow gauges under an icon.
class QoIconGrowView : public engine::Behaviour {
 public:
  // 0 an empty gauge, 1 a filled one, 2 a filled one at the limit.
  engine::RefList<engine::Sprite> growGaugeSprite;
  // One image per gauge position.
  engine::RefList<engine::Image> growGaugeImages;

  // Shows `limit` gauges, the first `current` filled (all with the limit sprite once the limit
  // is reached). Positions beyond the template's images are left out.
  void SetGrowLevel(int32_t current, int32_t limit);

  bool IsActive() const;
  void SetIsActive(bool active);

  static void DescribeFields(auto& f) {
    f.Field("growGaugeSprite", &QoIconGrowView::growGaugeSprite);
    f.Field("growGaugeImages", &QoIconGrowView::growGaugeImages);
  }
};

}  // namespace QoUI
