/*
 * Fills the filter rows from the cached settings and keeps their switches in step with the filter.
 * Construct gives each button a category and a callback; a tap runs from FilterButton::OnTapSelf
 * through that callback to OnTapFilterCategory, which updates the filter and then sets the switch
 * from it. The filter's list of disabled categories decides the switch states: a switch is on when
 * its category is not in that list.
 */
#include "outgame/deck/FilterPanel.h"

#include <algorithm>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"

namespace OutGame {

ENGINE_REGISTER_TYPE(FilterButton);
ENGINE_REGISTER_TYPE(FilterPanel);
ENGINE_REGISTER_EVENT_METHOD(OutGame::FilterButton, OnTapSelf);

namespace {

bool IsOff(const FilterCacheData& filter, FilterDefine::FilterCategory category) {
  const auto& off = filter.DisableFilterList();
  return std::find(off.begin(), off.end(), category) != off.end();
}

}  // namespace

// Every category has a text key here, Rarity_6 too, though no row lists it.
const std::map<FilterDefine::FilterCategory, std::string>& FilterButton::ButtonLabelsForFilterCategory() {
  using F = FilterDefine::FilterCategory;
  static const std::map<F, std::string> labels{
      {F::Rarity_1, "m_filter_Rarity_1"}, {F::Rarity_2, "m_filter_Rarity_2"},
      {F::Rarity_3, "m_filter_Rarity_3"}, {F::Rarity_4, "m_filter_Rarity_4"},
      {F::Rarity_5, "m_filter_Rarity_5"}, {F::Rarity_6, "m_filter_Rarity_6"},
      {F::Slash, "n_sbc1"},               {F::Penetration, "n_sbc2"},
      {F::Crush, "n_sbc3"},               {F::None, "m_filter_element_none"},
      {F::Fire, "m_filter_element_fire"}, {F::Ice, "m_filter_element_ice"},
      {F::Thunder, "m_filter_element_thunder"}, {F::God, "m_filter_element_god"},
  };
  return labels;
}

// The callback and category are replaced on each call, so a button can be constructed again for
// another category.
void FilterButton::Construct(FilterDefine::FilterCategory category,
                             std::function<void(FilterDefine::FilterCategory)> callback) {
  FilterToggleSwichTapCallBack = std::move(callback);
  UpdateFilterButton(category);
}

void FilterButton::UpdateFilterButton(FilterDefine::FilterCategory category) {
  SelfFiltertCategory = category;
  const auto& labels = ButtonLabelsForFilterCategory();
  const auto it = labels.find(category);
  // The category is kept even when no key or label is found; just the text then stays as it was.
  if (it != labels.end() && MappedText) MappedText->SetTextByKey(it->second);
}

// Both arguments are ignored: the button reports its category, and the panel sets the switch from
// the filter afterwards.
void FilterButton::OnTapSelf(int /*index*/, bool /*isOn*/) {
  if (auto* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE("SE_SYS_RUNE_SELECT", static_cast<int>(Sound::PlayerID::SE2), true);
  if (FilterToggleSwichTapCallBack) FilterToggleSwichTapCallBack(SelfFiltertCategory);
}

// Reads the filter without a null check, so callers must first make sure that CasheData_ and its
// Filter are set.
void FilterPanel::SetSwitch(FilterButton& button) const {
  if (auto* sw = button.ToggleButton()) sw->SetFlag(!IsOff(*CasheData_->Filter, button.FilterCategory()));
}

void FilterPanel::Construct() {
  if (!CasheData_ || !CasheData_->Filter) return;
  engine::Ref<FilterPanel> self(this);
  for (const auto group : FilterDefine::GetFilterGroups(CasheData_->Filter->CoreAssetType())) {
    engine::SceneObject* root = nullptr;
    engine::RefList<FilterButton>* buttons = nullptr;
    switch (group) {
      case FilterDefine::FilterGroup::Element:
        root = elementButtonRoot.Get();
        buttons = &elementButtons;
        break;
      case FilterDefine::FilterGroup::AttackElement:
        root = attackElementButtonRoot.Get();
        buttons = &attackElementButtons;
        break;
      case FilterDefine::FilterGroup::Rarity:
        root = rarityButtonRoot.Get();
        buttons = &rarityButtons;
        break;
      case FilterDefine::FilterGroup::None:
        for (auto& button : FilterButtonList)
          if (button) button->GetSceneObject()->SetActive(false);
        return;
    }
    if (root) root->SetActive(true);
    if (!buttons) continue;
    const auto& categories = FilterDefine::GetFilterCategories(group);
    // Stops at the shorter list: with five rarities and six buttons the sixth is not touched, and
    // with four buttons the last category gets none.
    for (size_t i = 0; i < categories.size() && i < buttons->size(); ++i) {
      FilterButton* button = (*buttons)[i].Get();
      if (!button) continue;
      button->Construct(categories[i], [self](FilterDefine::FilterCategory category) {
        if (self) self->OnTapFilterCategory(category);
      });
      // Must follow the button's Construct, since SetSwitch looks up the category stored there.
      SetSwitch(*button);
      button->GetSceneObject()->SetActive(true);
    }
  }
}

void FilterPanel::OnTapFilterCategory(FilterDefine::FilterCategory category) {
  if (!CasheData_ || !CasheData_->Filter) return;
  // The filter is updated first because SetSwitch reads the disabled list back from it.
  CasheData_->Filter->UpdateDisableFilterList(category);
  for (auto& ref : FilterButtonList) {
    FilterButton* button = ref.Get();
    // The active check matters for None: a hidden button that was never constructed holds that
    // category by default and would otherwise match first.
    if (button && button->FilterCategory() == category && button->GetSceneObject()->ActiveSelf()) {
      SetSwitch(*button);
      return;
    }
  }
}

void FilterPanel::UpdateFilterButtonUI() {
  if (!CasheData_ || !CasheData_->Filter) return;
  for (auto& ref : FilterButtonList) {
    FilterButton* button = ref.Get();
    if (!button) continue;
    // Ends the whole pass, so the buttons in use must come before the inactive ones in
    // FilterButtonList.
    if (!button->GetSceneObject()->ActiveSelf()) return;
    SetSwitch(*button);
  }
}

}  // namespace OutGame
