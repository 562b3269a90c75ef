#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/RefList.h"
#include "outgame/deck/SortSettingInPanel.h"
#include "ui/MappedText.h"
#include "ui/ToggleSwitch.h"

namespace OutGame {

// One key button of the sort row; its switch is grouped with the other key buttons.
class SortButton : public engine::Behaviour {
 public:
  // Every key with a label: all but None and BuddyAbilityLevel.
  static const std::map<SortDefine::SortCategory, std::string>& ButtonLabelsForSortCategory();

  engine::Ref<BaseSystem::UI::ToggleSwitch> SelfToggleSwitch;
  engine::Ref<BaseSystem::UI::MappedText> MappedText;
  SortDefine::SortCategory SelfSortCategory = SortDefine::SortCategory::None;
  std::function<void(SortDefine::SortCategory, bool)> SortToggleSwitchTapCallBack;

  BaseSystem::UI::ToggleSwitch* ToggleSwitch() const { return SelfToggleSwitch.Get(); }
  SortDefine::SortCategory SortCategory() const { return SelfSortCategory; }

  // A key without a label keeps the label as it was.
  void Construct(SortDefine::SortCategory category, std::function<void(SortDefine::SortCategory, bool)> callback);
  // Bound to the switch's change event.
  void OnTapToggleSwitce(int index, bool isOn);

  static void DescribeFields(auto& f) {
    f.Field("SelfToggleSwitch", &SortButton::SelfToggleSwitch);
    f.Field("MappedText", &SortButton::MappedText);
  }
};

// The key row and the ascending/descending pair.
class SortPanel : public SortSettingInPanel<SortSettingCasheData> {
 public:
  static constexpr float SORT_BUTTONSROOT_X = 530.0f;

  engine::RefList<SortButton> SortButtonList;
  // [0] ascending, [1] descending, grouped.
  engine::RefList<BaseSystem::UI::ToggleSwitch> SortOrderToggleSwitches;

  using SortSettingInPanel::Construct;
  void Construct() override;
  void OnTapSortCategory(SortDefine::SortCategory category, bool isOn);
  // Bound to both order switches' change events.
  void OnTapSortOrder(int index, bool isOn);

  static void DescribeFields(auto& f) {
    SortSettingInPanel::DescribeFields(f);
    f.Field("SortButtonList", &SortPanel::SortButtonList);
    f.Field("SortOrderToggleSwitches", &SortPanel::SortOrderToggleSwitches);
  }
};

}  // namespace OutGame
