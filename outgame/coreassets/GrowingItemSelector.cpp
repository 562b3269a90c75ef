/*
 * Fills a grid with the weapons that may be fed to the target and previews what the picked ones
 * would change. SetParams builds the list for the growth type chosen in the approach selector;
 * each selection event then refreshes the decide button and, depending on it, opens or closes the
 * preview. The scroll view owns the picks, and they are read back from it whenever they are
 * needed. Deciding hands them to the confirmation panel, and closing the selector clears them.
 */
#include "outgame/coreassets/GrowingItemSelector.h"

#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/GrowthConfirmationPanel.h"
#include "outgame/coreassets/IconSelector.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/deck/SortSettingDialog.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/ScrollView.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {

namespace {

using BaseSystem::UI::ScrollContent;
using QoTextExtentions::ID2Text;
using Ptr = std::shared_ptr<CoreAssetContent>;
using Cond = CoreAssetContent::Conditions;

// Null while there is no scene or no detail view; callers check for it.
DetailViewPanel* Detail() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  return scene ? scene->detailViewPanel() : nullptr;
}

// Null when the row's data does not hold a content pointer.
Ptr EntryOf(const ScrollContent& data) {
  const Ptr* held = BaseSystem::UI::ScrollContentAs<Ptr>(data);
  return held ? *held : nullptr;
}

// Both the list and the sort dialog take their key from here, so the dialog edits the settings the
// list is built with.
SortDefine::SortCasheType CacheType(bool isModification) {
  return isModification ? SortDefine::SortCasheType::SoulbrandModification : SortDefine::SortCasheType::SoulbrandMaterial;
}

}  // namespace

// --- preview -------------------------------------------------------------------------------------

void GrowthChangesPanel::SetParams(const std::vector<Ptr>& contents, bool isModification) {
  // The target comes from the detail view, not from the caller; contents holds only the picks.
  DetailViewPanel* detail = Detail();
  _target = detail ? detail->currentContent() : nullptr;
  if (!_target || !_target->isSoulbrand() || !_target->soulbrand() || !_CHANGES) return;
  _CHANGES->Clear();
  _CHANGES->SetTarget(_target);
  const auto& weapon = _target->soulbrand();
  if (isModification) {
    // A modification raises the level by exactly one, whatever was picked, so contents is not read
    // on this path.
    _CHANGES->UpdateChangesEvolutionLevel(weapon->grow_level + 1);
    return;
  }
  const int32_t addExp = GrowthConfirmationPanel::SumExp(contents);
  const int32_t rate = GrowthConfirmationPanel::PassiveRate(*_target, contents);
  _CHANGES->UpdateChangesLevelExp(addExp, true);
  // Both are filled by the simulation; only the level is used.
  int32_t level = 0, exp = 0;
  _target->SimulateAddExp(addExp, level, exp);
  // The stat preview is updated only if the picks reach another level; experience within the same
  // level leaves it cleared.
  if (level != _target->level()) _CHANGES->UpdateChangesHpApDp(addExp);
  // The passive skill preview needs a first passive skill on the weapon and a grow level still
  // below its limit.
  if (_target->masterSoulbrand() && _target->masterSoulbrand()->mst_weapon_passive_skill_id1 != 0 &&
      weapon->grow_level < weapon->grow_level_limit)
    _CHANGES->UpdateChangesPassiveSkillLevel(rate);
}

// --- selector ------------------------------------------------------------------------------------

BaseSystem::UI::ScrollView* GrowingItemSelector::scrollView() const {
  // Found on first use and cached, with the icon selector's own view preferred over a search among
  // the children. A failed search is not remembered, so the next call tries again.
  if (!_scrollView) {
    BaseSystem::UI::ScrollView* view = _ICON_SELECTOR ? _ICON_SELECTOR->scrollView() : nullptr;
    if (!view) view = GetSceneObject()->GetComponentInChildren<BaseSystem::UI::ScrollView>(true);
    _scrollView = view;
  }
  return _scrollView.Get();
}

void GrowingItemSelector::Awake() {
  FadeInPanel::Awake();
  if (_ICON_SELECTOR) {
    _ICON_SELECTOR->SetIsConsumptionMode(true);
    _ICON_SELECTOR->SetCurrentAssetType(GameDefine::CoreAssetType::Soulbrand);
  }
  if (BaseSystem::UI::ScrollView* view = scrollView()) {
    // The callback holds a reference that it tests on each call, not a bare this, as the view may
    // report a selection after the selector is gone.
    engine::Ref<GrowingItemSelector> self(this);
    view->SetOnSelected([self](bool selected, engine::SceneObject* row, const ScrollContent& data) {
      if (self) self->OnSelectedQoIcon(selected, row, data);
    });
  }
}

// Asked afresh each time and never stored. The approach selector sets its type before it runs the
// row's callback, so the answer is already right when that callback opens this panel. Without a
// selector it is false, meaning enhancement.
bool GrowingItemSelector::isModification() const {
  DetailViewPanel* detail = Detail();
  IGrowthApproachSelector* approach = detail ? detail->approachSelector() : nullptr;
  return approach && approach->selectedGrowthType() == GrowthType::Modification;
}

// Does not touch the decide button; SetParams refreshes it separately.
void GrowingItemSelector::Clear() {
  if (_ICON_SELECTOR) _ICON_SELECTOR->ClearSelectedItemsAll();
  else if (BaseSystem::UI::ScrollView* view = scrollView()) view->ClearSelectedItemsAll();
}

void GrowingItemSelector::UpdateDecideButton() {
  BaseSystem::UI::ScrollView* view = scrollView();
  if (_DECIDE_BUTTON) _DECIDE_BUTTON->SetInteractable(view && view->numSelections() >= 1);
}

// Also serves as the rebuild after sorting. Old picks are dropped first, so they cannot carry over
// to another target or list.
void GrowingItemSelector::SetParams(Ptr content) {
  if (_TITLE) _TITLE->SetText(ID2Text::ToText("m_cai_explanation_sb"));
  _target = std::move(content);
  Clear();
  UpdateDecideButton();
  BaseSystem::UI::ScrollView* view = scrollView();
  // Without a target or view the picks are already cleared and the button is updated, but the list
  // is not rebuilt.
  if (!_target || !view) return;
  const bool modification = isModification();
  const auto list = CoreAssetContent::MakeContentsList(GameDefine::CoreAssetType::Soulbrand, CoreAssetContent::ForUse::Ordinary,
                                                       CacheType(modification), Cond::Equipped | Cond::Locked);
  std::vector<ScrollContent> data;
  // A null list counts as an empty one, and the view is then given no rows.
  for (const Ptr& entry : list ? list->ToList() : std::vector<Ptr>{}) {
    // The target must not be offered as its own material.
    if (!entry || entry->id() == _target->id()) continue;
    // Modification accepts a weapon with the same master id or one the target finds eligible;
    // enhancement skips this test.
    if (modification && entry->masterID() != _target->masterID() &&
        !(_target->soulbrand() && entry->soulbrand() && _target->soulbrand()->IsEligibleForModifier(*entry->soulbrand(), false)))
      continue;
    data.push_back(BaseSystem::UI::MakeScrollContent(entry));
  }
  view->SetMaxSelections(modification ? 1 : MAX_SELECTIONS);
  if (_DECIDE_BUTTON_TEXT) _DECIDE_BUTTON_TEXT->SetText(ID2Text::ToText(modification ? "c__modification" : "c__enhancement"));
  view->SetContentsData(std::move(data));
}

// Picks whose data yields no entry are dropped, so callers can use each pointer without a null
// check.
std::vector<Ptr> GrowingItemSelector::selectedContents() const {
  std::vector<Ptr> picks;
  if (BaseSystem::UI::ScrollView* view = scrollView())
    for (const ScrollContent& item : view->selectedItems())
      if (Ptr entry = EntryOf(item)) picks.push_back(std::move(entry));
  return picks;
}

// Tells "nothing picked" apart by nullopt; selectedWeaponIds turns that back into an empty list.
std::optional<std::vector<std::string>> GrowingItemSelector::GetSelectedContentIDs() const {
  std::vector<std::string> ids;
  for (const Ptr& entry : selectedContents()) ids.push_back(entry->id());
  if (ids.empty()) return std::nullopt;
  return ids;
}

std::vector<std::string> GrowingItemSelector::selectedWeaponIds() const {
  return GetSelectedContentIDs().value_or(std::vector<std::string>{});
}

// The arguments are ignored because the view already holds the full selection. The button is
// updated first, since its state decides below whether the preview opens.
void GrowingItemSelector::OnSelectedQoIcon(bool, engine::SceneObject*, const ScrollContent&) {
  UpdateDecideButton();
  if (!_changesPanel) {
    SceneCoreAssets* scene = SceneCoreAssets::instance();
    engine::Transform* front = scene ? scene->frontCanvas() : nullptr;
    // Created on the first selection and reused afterwards; if creation fails, the next selection
    // tries again.
    _changesPanel = OutGameManager::InstantiateTemplate<GrowthChangesPanel>(TEMPLATE_TYPE::GrowthChangesPanel, front);
  }
  if (!_changesPanel) return;
  if (!_DECIDE_BUTTON || !_DECIDE_BUTTON->Interactable()) {
    _changesPanel->Close();
    return;
  }
  // Filled before it opens, so the preview appears with the current picks.
  _changesPanel->SetParams(selectedContents(), isModification());
  _changesPanel->Open();
}

void GrowingItemSelector::CloseChangesPanel() {
  if (_changesPanel) _changesPanel->Close();
}

// Shows the existing preview again with the contents it had; does nothing before the first pick
// has created it.
void GrowingItemSelector::ReopenChangesPanel() {
  if (_changesPanel && !_changesPanel->isOpen()) _changesPanel->Open();
}

void GrowingItemSelector::OnClickDecideButton() {
  DetailViewPanel* detail = Detail();
  if (!detail) return;
  detail->OpenGrowthConfirmationPanel();
  // The picks can be passed only after the panel has been opened, as it is fetched from the detail
  // view. A panel of another type gets nothing.
  if (auto* confirmation = dynamic_cast<GrowthConfirmationPanel*>(detail->confirmation()))
    confirmation->SetParams(selectedContents(), isModification());
  CloseChangesPanel();
}

void GrowingItemSelector::OnClickCancelButton() {
  if (SceneCoreAssets* scene = SceneCoreAssets::instance()) scene->OnPressBack();
}

void GrowingItemSelector::OnTapSort() {
  engine::Ref<GrowingItemSelector> self(this);
  SortSettingDialog::Create(CacheType(isModification()), [self] {
    // The argument is a copy of the pointer, so SetParams can move it back into _target. The
    // rebuild applies the new order and clears the picks.
    if (self) self->SetParams(self->_target);
  });
}

// Clears picks and preview together, so the next opening does not start with old ones.
void GrowingItemSelector::OnClose() {
  FadeInPanel::OnClose();
  Clear();
  CloseChangesPanel();
}

ENGINE_REGISTER_TYPE(GrowthChangesPanel);
ENGINE_REGISTER_TYPE(GrowingItemSelector);
ENGINE_REGISTER_EVENT_METHOD(GrowingItemSelector, OnClickDecideButton);
ENGINE_REGISTER_EVENT_METHOD(GrowingItemSelector, OnClickCancelButton);
ENGINE_REGISTER_EVENT_METHOD(GrowingItemSelector, OnTapSort);

}  // namespace OutGame::CoreAssets
