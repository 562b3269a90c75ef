/*
 * Shows the sort settings as switches and writes taps back into them. Construct pairs the keys of
 * the list's asset type with the buttons by position, hides the surplus buttons and sets the
 * flags. A key tap travels from the switch through the button's stored callback to
 * OnTapSortCategory, while an order tap reaches OnTapSortOrder directly. Both change only the Sort
 * object shared with the dialog, so the settings must be handed over before taps can have an
 * effect.
 */
#include "outgame/deck/SortPanel.h"

#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"

namespace OutGame {

ENGINE_REGISTER_TYPE(SortButton);
ENGINE_REGISTER_TYPE(SortPanel);
ENGINE_REGISTER_EVENT_METHOD(OutGame::SortButton, OnTapToggleSwitce);
ENGINE_REGISTER_EVENT_METHOD(OutGame::SortPanel, OnTapSortOrder);

const std::map<SortDefine::SortCategory, std::string>& SortButton::ButtonLabelsForSortCategory() {
  using C = SortDefine::SortCategory;
  static const std::map<C, std::string> labels{
      {C::Obtained, "m_sort_Obtained"},
      {C::Rarity, "m_sort_Rarity"},
      {C::Level, "m_sort_level"},
      {C::SoulbrandGrowLevel, "m_sort_soulbrand_grow_level"},
      {C::CharacterGrowLevel, "m_sort_character_grow_level"},
      {C::Vitality, "m_sort_hitpoint"},
      {C::Attack, "m_sort_attack"},
      {C::Defence, "m_sort_defence"},
      {C::SkillLevel, "m_sort_skilllevel"},
      {C::CriticalPower, "m_sort_criticalpower"},
      {C::CriticalRate, "m_sort_criticalrate"},
      {C::GuardPower, "m_sort_guardpower"},
      {C::ResistFire, "m_sort_resist_fire"},
      {C::ResistIce, "m_sort_resist_ice"},
      {C::ResistThunder, "m_sort_resist_thunder"},
      {C::ResistGod, "m_sort_resist_god"},
  };
  return labels;
}

void SortButton::Construct(SortDefine::SortCategory category,
                           std::function<void(SortDefine::SortCategory, bool)> callback) {
  SelfSortCategory = category;
  SortToggleSwitchTapCallBack = std::move(callback);
  const auto& labels = ButtonLabelsForSortCategory();
  const auto it = labels.find(category);
  if (it != labels.end() && MappedText) MappedText->SetTextByKey(it->second);
}

void SortButton::OnTapToggleSwitce(int /*index*/, bool isOn) {
  // The switch's index is ignored; the button reports the key it was given in Construct.
  if (SortToggleSwitchTapCallBack) SortToggleSwitchTapCallBack(SelfSortCategory, isOn);
}

void SortPanel::Construct() {
  // Without settings the panel returns before touching a button, so the row stays as it was.
  if (!CasheData_ || !CasheData_->Sort) return;
  const auto& sort = *CasheData_->Sort;
  const auto& keys = SortDefine::GetSortCategories(sort.CoreAssetType());
  // With 7 weapon keys and 12 buttons, 7 are shown and 5 hidden; with only 6 buttons the seventh
  // key is not offered. An empty slot still uses up its key, because both lists share the index.
  const size_t shown = std::min(keys.size(), SortButtonList.size());
  // Each callback holds this Ref and tests it before the call, where a bare this could not be
  // tested.
  engine::Ref<SortPanel> self(this);
  for (size_t i = 0; i < shown; ++i) {
    SortButton* button = SortButtonList[i].Get();
    if (!button) continue;
    button->GetSceneObject()->SetActive(true);
    button->Construct(keys[i], [self](SortDefine::SortCategory category, bool isOn) {
      if (self) self->OnTapSortCategory(category, isOn);
    });
    if (auto* sw = button->ToggleSwitch()) sw->SetFlag(keys[i] == sort.SelectedSortCategory());
  }
  for (size_t i = shown; i < SortButtonList.size(); ++i)
    if (SortButton* button = SortButtonList[i].Get()) button->GetSceneObject()->SetActive(false);
  // A stored key this list does not offer leaves no button on; the group then turns on its
  // first switch, and the stored key stays until the player taps one.
  for (size_t i = 0; i < shown; ++i) {
    SortButton* button = SortButtonList[i].Get();
    auto* sw = button ? button->ToggleSwitch() : nullptr;
    if (!sw) continue;
    // The flags are set again in a second pass, when the shown buttons are active and the surplus
    // ones hidden, so the switches are normalized only once the row has its final shape.
    sw->SetFlag(keys[i] == sort.SelectedSortCategory());
    sw->NormalizeToggleSwitch();
  }
  // The pair gets opposite flags: for the default descending order, slot 0 is off and slot 1 on.
  // Each slot is checked separately, so a missing switch does not stop the other.
  if (SortOrderToggleSwitches.size() > 0 && SortOrderToggleSwitches[0]) SortOrderToggleSwitches[0]->SetFlag(sort.IsAscended());
  if (SortOrderToggleSwitches.size() > 1 && SortOrderToggleSwitches[1]) SortOrderToggleSwitches[1]->SetFlag(!sort.IsAscended());
}

void SortPanel::OnTapSortCategory(SortDefine::SortCategory category, bool /*isOn*/) {
  if (CasheData_ && CasheData_->Sort) CasheData_->Sort->SetSelectedSortCategory(category);
}

void SortPanel::OnTapSortOrder(int index, bool /*isOn*/) {
  // Index 0 means ascending, in line with slot 0 of the order switches; every other index means
  // descending.
  if (CasheData_ && CasheData_->Sort) CasheData_->Sort->SetIsAscended(index == 0);
}

}  // namespace OutGame
