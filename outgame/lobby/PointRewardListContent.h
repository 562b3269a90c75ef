#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/PointRewardList.h"

namespace OutGame {

// A row of the point-reward list. Nothing opens the list yet, so a row shows nothing of its
// reward.
class PointRewardListContent : public engine::Behaviour {
 public:
  void SetParams(const PointRewardList::Lineup& lineup);

  engine::Image* icon() const { return _ICON.Get(); }
  engine::Text* needPoint() const { return _NEED_POINT.Get(); }
  engine::Text* name() const { return _NAME.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_ICON", &PointRewardListContent::_ICON);
    f.Field("_NEED_POINT", &PointRewardListContent::_NEED_POINT);
    f.Field("_NAME", &PointRewardListContent::_NAME);
  }

 private:
  engine::Ref<engine::Image> _ICON;
  engine::Ref<engine::Text> _NEED_POINT;
  engine::Ref<engine::Text> _NAME;
};

}  // namespace OutGame
