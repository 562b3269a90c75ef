/*
 * A button for one filter category and the panel that arranges such buttons in rows. The panel
 * hands each button its category and a callback, and the button reports taps through it, so the
 * button needs to know nothing of the settings behind it.
 */
#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/RefList.h"
#include "outgame/deck/SortSettingInPanel.h"
#include "ui/MappedText.h"
#include "ui/ToggleSwitch.h"

namespace OutGame {

// One on/off button of a filter row; on means the category is shown.
class FilterButton : public engine::Behaviour {
 public:
  static const std::map<FilterDefine::FilterCategory, std::string>& ButtonLabelsForFilterCategory();

  engine::Ref<BaseSystem::UI::ToggleSwitch> SelfToggleButton;
  engine::Ref<BaseSystem::UI::MappedText> MappedText;
  // Starts as None, which is also a real element category, so this value alone can't tell whether
  // the button has been constructed.
  FilterDefine::FilterCategory SelfFiltertCategory = FilterDefine::FilterCategory::None;
  // Empty until Construct sets it; a tap before then does no more than play its sound.
  std::function<void(FilterDefine::FilterCategory)> FilterToggleSwichTapCallBack;

  BaseSystem::UI::ToggleSwitch* ToggleButton() const { return SelfToggleButton.Get(); }
  FilterDefine::FilterCategory FilterCategory() const { return SelfFiltertCategory; }

  void Construct(FilterDefine::FilterCategory category, std::function<void(FilterDefine::FilterCategory)> callback);
  void UpdateFilterButton(FilterDefine::FilterCategory category);
  // Bound to the switch's change event.
  void OnTapSelf(int index, bool isOn);

  static void DescribeFields(auto& f) {
    f.Field("SelfToggleButton", &FilterButton::SelfToggleButton);
    f.Field("MappedText", &FilterButton::MappedText);
  }
};

// The rows of the list's filter groups.
class FilterPanel : public SortSettingInPanel<SortSettingCasheData> {
 public:
  // A root is switched on when the asset type has its group; a buddy list, for one, turns on just
  // the rarity root.
  engine::Ref<engine::SceneObject> rarityButtonRoot;
  engine::Ref<engine::SceneObject> attackElementButtonRoot;
  engine::Ref<engine::SceneObject> elementButtonRoot;
  engine::RefList<FilterButton> rarityButtons;
  engine::RefList<FilterButton> attackElementButtons;
  engine::RefList<FilterButton> elementButtons;
  // Taps and refreshes search this list, not the row lists that Construct fills, and its order
  // matters to UpdateFilterButtonUI.
  engine::RefList<FilterButton> FilterButtonList;

  using SortSettingInPanel::Construct;
  // The using line above keeps any other Construct overloads of the base visible, which this
  // override would hide.
  void Construct() override;
  void OnTapFilterCategory(FilterDefine::FilterCategory category);
  // Sets every switch from the settings, up to the first inactive button.
  void UpdateFilterButtonUI();

  static void DescribeFields(auto& f) {
    SortSettingInPanel::DescribeFields(f);
    f.Field("rarityButtonRoot", &FilterPanel::rarityButtonRoot);
    f.Field("attackElementButtonRoot", &FilterPanel::attackElementButtonRoot);
    f.Field("elementButtonRoot", &FilterPanel::elementButtonRoot);
    f.Field("rarityButtons", &FilterPanel::rarityButtons);
    f.Field("attackElementButtons", &FilterPanel::attackElementButtons);
    f.Field("elementButtons", &FilterPanel::elementButtons);
    f.Field("FilterButtonList", &FilterPanel::FilterButtonList);
  }

 private:
  void SetSwitch(FilterButton& button) const;
};

}  // namespace OutGame
