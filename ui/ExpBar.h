#pragma once
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/ui/Text.h"
#include "ui/DoubleBar.h"
#include "ui/IExpBarContent.h"

namespace QoUI {

// An experience bar: current and gained experience over a two-value bar, and the rest to the
// next level as text.
class ExpBar : public engine::Behaviour {
 public:
  void SetParams(std::shared_ptr<const IExpBarContent> content);
  // Shows the value as the rest text.
  void SetNextValue(int32_t value);
  void UpdateNextExp();

  int32_t nowExp() const { return _nowXp; }
  void SetNowExp(int32_t value);
  int32_t newExp() const { return _newXp; }
  void SetNewExp(int32_t value);
  int32_t maxExp() const { return _maxXp; }
  void SetMaxExp(int32_t value);

  engine::Ref<BaseSystem::UI::DoubleBar> _EXP_BAR;
  engine::Ref<engine::Text> _EXP_VALUE;

  static void DescribeFields(auto& f) {
    f.Field("_EXP_BAR", &ExpBar::_EXP_BAR);
    f.Field("_EXP_VALUE", &ExpBar::_EXP_VALUE);
  }

 private:
  void UpdateValues();

  int32_t _nowXp = 0;
  int32_t _newXp = 0;
  int32_t _maxXp = 0;
  std::shared_ptr<const IExpBarContent> _content;
};

}  // namespace QoUI
