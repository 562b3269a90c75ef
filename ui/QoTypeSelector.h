#pragma once
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace QoUI {

// A row of tab buttons (its children) with one selected tab: an outline look per tab and a short
// highlight on the tab that becomes selected. Screens derive their own selectors from it.
class QoTypeSelector : public engine::Behaviour {
 public:
  // Bound to the tabs' change events: selects the tab with the highlight, when enabled.
  void OnChangeToggle(int index, bool isOn);
  // isDirect switches the tab at once, without the highlight.
  void UpdateTabButtonState(int selected, bool isDirect);

  bool IsEnable() const { return _isEnable; }
  void SetIsEnable(bool value) { _isEnable = value; }

  int selectedButton = 0;
  float animationScalePercentage = 0.5F;

  static void DescribeFields(auto& f) {
    f.Field("selectedButton", &QoTypeSelector::selectedButton);
    f.Field("animationScalePercentage", &QoTypeSelector::animationScalePercentage);
    f.Field("_isEnable", &QoTypeSelector::_isEnable);
  }

 protected:
  // Derived selectors recolour their tabs here.
  virtual void UpdateButton(int /*index*/, bool /*isOn*/) {}

 private:
  static engine::Routine SelectedAnimationRoutine(engine::Ref<engine::Transform> tab, float scalePercentage);

  bool _isEnable = true;
};

}  // namespace QoUI
