/*
 * Runs the sort and filter dialog from creation to its decision. Construct fetches clones of both
 * settings into one shared record, OnOpen passes that record to the two panels, whose taps edit
 * it, and OnTapDecide stores the result. Reset writes the defaults into the same record and then
 * decides at once, without a further tap. Construct has to run before the dialog opens, because
 * the panels receive the record at that moment.
 */
#include "outgame/deck/SortSettingDialog.h"

#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

ENGINE_REGISTER_TYPE(SortSettingDialog);
ENGINE_REGISTER_EVENT_METHOD(OutGame::SortSettingDialog, OnTapDecide);
ENGINE_REGISTER_EVENT_METHOD(OutGame::SortSettingDialog, OnTapReset);

SortSettingDialog* SortSettingDialog::Create(SortDefine::SortCasheType casheType, std::function<void()> callback) {
  auto* dialog = OutGameManager::InstantiateTemplate<SortSettingDialog>(TEMPLATE_TYPE::CASortSettingDialog,
                                                                        OutGameManager::overlayCanvas());
  if (dialog) dialog->Construct(casheType, std::move(callback));
  return dialog;
}

void SortSettingDialog::Construct(SortDefine::SortCasheType casheType, std::function<void()> callback) {
  sortCallBack = std::move(callback);
  CasheData = std::make_shared<SortCasheData>(FilterCacheDataManager::FindCacheData(casheType),
                                              SortCacheDataManager::FindCacheData(casheType),
                                              FilterDefine::FilterGroup::None);
}

void SortSettingDialog::Awake() {
  ZoomInPanel::Awake();
  // A tap outside closes without deciding: the copies are dropped with the dialog.
  engine::Ref<SortSettingDialog> self(this);
  SetOnTapOutOfWindow([self] {
    if (self && !self->isClose()) self->Close();
  });
}

void SortSettingDialog::OnOpen() {
  if (SortPanel) SortPanel->Construct(CasheData);
  if (FilterPanel) FilterPanel->Construct(CasheData);
  ZoomInPanel::OnOpen();
}

void SortSettingDialog::OnTapDecide() {
  // Once: a second tap while closing stores and calls back no more.
  if (!CasheData || isClose()) return;
  SortCacheDataManager::UpdateCasheData(CasheData->Sort);
  FilterCacheDataManager::UpdateCasheData(CasheData->Filter);
  // Runs after both stores, so a callback that looks the settings up already reads the new ones.
  if (sortCallBack) sortCallBack();
  Close();
}

void SortSettingDialog::OnTapReset() {
  if (!CasheData || isClose()) return;
  auto& sort = *CasheData->Sort;
  // A list kind outside 1 to 10 has no default, so its key is reset to None.
  sort.SetSelectedSortCategory(SortDefine::GetDefaultSortCategory(sort.CasheType()));
  sort.SetIsAscended(false);
  // Must be a copy: the call below walks this list while erasing from the record's own, and a
  // reference would have the loop running over the vector it shrinks.
  const auto switchedOff = CasheData->Filter->DisableFilterList();
  CasheData->Filter->UpdateDisableFilterList(switchedOff, false);
  OnTapDecide();
}

}  // namespace OutGame
