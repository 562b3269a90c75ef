/*
 * Turns the player's core assets into rows of a scroll list, with a shared pointer to an entry as
 * the content of a row. A tab change starts in RemakeIconList, which fades out the old list and
 * then runs a routine that sends pending storage pick-ups, rebuilds the list and, except for
 * storage, fades it in. _lastTabKind names the tab being left until ShowIconList replaces it, so
 * steps that depend on the old tab must come before that call. A click goes through
 * OnClickContent, which may refuse it, before the selection changes. Without a list view the
 * selection methods do nothing or return an empty result.
 */
#include "outgame/coreassets/IconSelector.h"

#include <algorithm>

#include "app/ICurrentSelections.h"
#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "data/records/BadgeRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "net/gameserver/api/Weapons.h"
#include "net/player/User.h"
#include "outgame/coreassets/CoreAssetSortDialog.h"
#include "outgame/coreassets/ItemSelectorPanel.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/coreassets/StoredWeaponList.h"
#include "outgame/lobby/OutGameManager.h"
#include "app/text/ID2Text.h"
#include "ui/QoIcon.h"
#include "ui/QoWindow.h"
#include "ui/ScrollItemDelayInAnimation.h"
#include "ui/ScrollView.h"

namespace OutGame::CoreAssets {

namespace {

using BaseSystem::UI::ScrollContent;
using BaseSystem::UI::ScrollView;
using Delay = BaseSystem::UI::ScrollItemDelayInAnimation;
using Ptr = std::shared_ptr<CoreAssetContent>;

// Null when the row's content is not an entry pointer, so callers test the result before using it.
Ptr EntryOf(const ScrollContent& data) {
  const Ptr* held = BaseSystem::UI::ScrollContentAs<Ptr>(data);
  return held ? *held : nullptr;
}

// Picks the object that runs a routine meant to outlive the panel: the lobby manager if it exists,
// else the host the lobby service offers, else the caller's own fallback.
engine::Behaviour* LobbyHost(engine::Behaviour* fallback) {
  if (OutGameManager::IsExist()) return OutGameManager::Instance();
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  engine::Behaviour* host = lobby ? lobby->RoutineHost() : nullptr;
  return host ? host : fallback;
}

// Looked up afresh on each use, because the scene may be gone by the time a dialog callback wants
// its tabs.
QoUI::QoTypeSelector* SceneTabs() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  return scene ? scene->coreAssetTypeSelector() : nullptr;
}

}  // namespace

void IconSelector::SetReferences(engine::SceneObject* iconList, StoredWeaponList* storedWeaponList) {
  _ICON_LIST = iconList;
  _STORED_WEAPON_LIST = storedWeaponList;
}

void IconSelector::Awake() {
  FadeInPanel::Awake();
  // The grid's own list view, not the storage list's.
  engine::SceneObject* root = _ICON_LIST ? _ICON_LIST.Get() : GetSceneObject();
  // StoredWeaponList is itself a ScrollView, so a plain search could return it. If no other view
  // is found, _scrollView stays null and the methods below fall back to doing nothing.
  for (ScrollView* view : root->GetComponentsInChildren<ScrollView>(true))
    if (!dynamic_cast<StoredWeaponList*>(view)) {
      _scrollView = view;
      break;
    }
}

void IconSelector::OnDestroy() {
  FadeInPanel::OnDestroy();
  // The record banker is asked for only when it exists and the application is not quitting, so
  // that teardown does not reach for a singleton that is gone.
  if (engine::Application::IsQuitting() || !data::record::RecordBanker::isExist()) return;
  data::record::RecordBanker* banker = data::record::RecordBanker::Instance();
  if (banker->badgeRecord()) banker->Save(banker->badgeRecord());
}

// --- lists -------------------------------------------------------------------------------------

std::vector<Ptr> IconSelector::GetContentsList(Conditions unselectable) {
  // Kept so that UpdateContentsList can rebuild the list later under the same conditions.
  _unselectableConditions = unselectable;
  const SortDefine::SortCasheType cacheType = SortDefine::GetSortCasheTypeForCoreAsset(_currentAssetType);
  auto list = CoreAssetContent::MakeContentsList(_currentAssetType, CoreAssetContent::ForUse::Ordinary, cacheType,
                                                 unselectable);
  return list ? list->ToList() : std::vector<Ptr>{};
}

void IconSelector::MakeContentsList(GameDefine::CoreAssetType type, Conditions unselectable) {
  // Stored even without a list view, since GetContentsList and OnTapSort both derive the sort
  // settings from it.
  _currentAssetType = type;
  if (!_scrollView) return;
  // A fresh list starts with no selection and a maximum of 0; a caller that wants multiple
  // selection must set the maximum after this call.
  _scrollView->SetMaxSelections(0);
  _scrollView->ClearSelectedItemsAll();
  std::vector<ScrollContent> data;
  for (Ptr& entry : GetContentsList(unselectable)) data.push_back(BaseSystem::UI::MakeScrollContent(std::move(entry)));
  _scrollView->SetContentsData(std::move(data));
}

void IconSelector::UpdateContentsList() {
  if (!_scrollView) return;
  // The selection holds the bound items: the rebuilt list's entries of the assets selected
  // before take their places, in the order of selection.
  const std::vector<Ptr> selected = GetSelectedContents();
  std::vector<ScrollContent> data;
  for (Ptr& entry : GetContentsList(_unselectableConditions))
    data.push_back(BaseSystem::UI::MakeScrollContent(std::move(entry)));
  // Cleared only after the old selection was copied and the new rows were built. An asset that the
  // new filter leaves out finds no match below and so drops out of the selection.
  _scrollView->ClearSelectedItemsAll();
  // For a maximum of 0 or 1 the limit is raised to 2 around each Select and then put back; a
  // maximum of 10 stays 10 throughout.
  const int max = _scrollView->maxSelections();
  for (const Ptr& old : selected)
    for (const ScrollContent& item : data)
      if (Ptr entry = EntryOf(item); entry && *entry == *old) {
        // Reselecting a toggle list adds; a single-choice list replaces.
        _scrollView->SetMaxSelections(std::max(max, 2));
        _scrollView->Select(item, false);
        _scrollView->SetMaxSelections(max);
        break;
      }
  // Handed over last, because the loop above still reads the rows and the move empties the vector.
  _scrollView->SetContentsData(std::move(data));
}

std::vector<Ptr> IconSelector::contents() const {
  std::vector<Ptr> result;
  if (!_scrollView || !_scrollView->contentsData()) return result;
  for (const ScrollContent& item : *_scrollView->contentsData())
    if (Ptr entry = EntryOf(item)) result.push_back(std::move(entry));
  return result;
}

ScrollView* IconSelector::ShownList(TabKind tabKind) const {
  if (tabKind == TabKind::Storage) return _STORED_WEAPON_LIST.Get();
  return _scrollView.Get();
}

// Calls done exactly once on the path without an animation, and at once, so a caller must be ready
// for it to run before FadeRows returns. A null view takes this path too.
void IconSelector::FadeRows(ScrollView* view, bool fadeIn, float delay, std::function<void()> done) {
  Delay* animation = view ? view->GetComponent<Delay>() : nullptr;
  // Without a running fade there is nothing to wait for.
  if (!animation || !animation->IsActiveAndEnabled()) {
    if (done) done();
    return;
  }
  animation->StartAnimation(fadeIn ? Delay::AnimationType::DelayFadeIn : Delay::AnimationType::DelayFadeOut, FADE_TIME,
                            delay, false, std::move(done));
}

void IconSelector::RemakeIconList(TabKind tabKind) {
  // The delay follows the list that fades out, not the one that comes next.
  const bool fromStorage = _lastTabKind == TabKind::Storage;
  engine::Ref<IconSelector> self(this);
  // The selector can be destroyed during the fade, so the callback holds a checked reference
  // instead of this.
  FadeRows(ShownList(_lastTabKind), false, fromStorage ? DELAY_LIST : DELAY_ICON, [self, tabKind] {
    if (self) self->StartRoutine(MakeIconListRoutine(self, tabKind));
  });
}

// Static, with a checked reference, because the selector may be destroyed while the routine is
// suspended; self and scene are therefore tested again after the wait.
engine::Routine IconSelector::MakeIconListRoutine(engine::Ref<IconSelector> self, TabKind tabKind) {
  if (!self) co_return;
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  // Leaving the storage tab is what sends the marked weapons. The wait comes before the counter
  // and the grid are updated, so both are built after the reply has arrived.
  if (self->_lastTabKind == TabKind::Storage && tabKind != TabKind::Storage && scene && !scene->pickupWeapons().empty()) {
    std::vector<std::string> pickups = scene->pickupWeapons();
    // Emptied before the call, so that PickupStoredWeapons cannot send the same ids a second time
    // while it runs.
    scene->pickupWeapons().clear();
    co_await PickupRoutine(std::move(pickups));
    if (!self) co_return;
    scene = SceneCoreAssets::instance();
  }
  // _lastTabKind is still the tab being left here, as ShowIconList has not run yet.
  if (scene) scene->RefreshBadge(self->_lastTabKind);
  if (tabKind == TabKind::Soulbrand && scene && scene->itemSelectorPanel()) scene->itemSelectorPanel()->UpdateSoulbrandCounter();
  self->MakeIconList(tabKind);
  // For storage this routine builds the list but neither fades it in nor updates _lastTabKind;
  // both happen when ShowIconList is called with Storage.
  if (tabKind != TabKind::Storage) self->ShowIconList(tabKind);
}

void IconSelector::MakeIconList(TabKind tabKind) {
  const bool storage = tabKind == TabKind::Storage;
  if (_ICON_LIST) _ICON_LIST->SetActive(!storage);
  if (_STORED_WEAPON_LIST) _STORED_WEAPON_LIST->GetSceneObject()->SetActive(storage);
  // Equipped means placed in any of the player's decks.
  if (app::ICurrentSelections* selections = app::ServiceSlot<app::ICurrentSelections>::Get()) {
    // Without deck data the list is empty, which also replaces the numbers set earlier.
    std::vector<int> numbers;
    if (const auto& decks = Ostrel::Network::User::decks())
      for (const auto& [number, deck] : *decks) numbers.push_back(number);
    selections->SetDeckNumbersForCAList(std::move(numbers));
  }
  // Must follow the deck numbers above, against which Equipped is judged. Only weapons are listed
  // with a condition, so equipped ones carry a reason that sale mode refuses.
  switch (tabKind) {
    case TabKind::Character: MakeContentsList(GameDefine::CoreAssetType::Character, Conditions::None); break;
    case TabKind::Buddy: MakeContentsList(GameDefine::CoreAssetType::Buddy, Conditions::None); break;
    case TabKind::Soulbrand: MakeContentsList(GameDefine::CoreAssetType::Soulbrand, Conditions::Equipped); break;
    case TabKind::Storage:
      if (_STORED_WEAPON_LIST) _STORED_WEAPON_LIST->MakeStoredWeaponList();
      break;
    default: break;
  }
}

void IconSelector::ShowIconList(TabKind tabKind) {
  FadeRows(ShownList(tabKind), true, tabKind == TabKind::Storage ? DELAY_LIST : DELAY_ICON, nullptr);
  // The one place that moves _lastTabKind on; the next tab change fades out the list named here.
  _lastTabKind = tabKind;
}

// --- selection ---------------------------------------------------------------------------------

bool IconSelector::IsSelected(const Ptr& content) const {
  if (!_scrollView) return false;
  for (const ScrollContent& item : _scrollView->selectedItems())
    if (EntryOf(item) == content) return true;
  return false;
}

std::vector<Ptr> IconSelector::GetSelectedContents() const {
  std::vector<Ptr> result;
  if (!_scrollView) return result;
  for (const ScrollContent& item : _scrollView->selectedItems())
    if (Ptr entry = EntryOf(item)) result.push_back(std::move(entry));
  return result;
}

void IconSelector::SetMaxSelections(int num) {
  if (_scrollView) _scrollView->SetMaxSelections(num);
}

int IconSelector::maxSelections() const { return _scrollView ? _scrollView->maxSelections() : 0; }

void IconSelector::ClearSelectedItemsAll() {
  if (!_scrollView) return;
  _scrollView->ClearSelectedItemsAll();
  Refresh();
}

void IconSelector::Refresh() {
  if (_scrollView) _scrollView->RefreshScroll();
}

void IconSelector::RefreshContents() { Refresh(); }

Ptr IconSelector::GetNextContent(const CoreAssetContent& current, int add) const {
  const std::vector<Ptr> entries = contents();
  const int64_t n = static_cast<int64_t>(entries.size());
  // Matches by value, so current may come from an earlier build of the list.
  for (int64_t i = 0; i < n; ++i) {
    if (!entries[static_cast<size_t>(i)] || !(*entries[static_cast<size_t>(i)] == current)) continue;
    // The remainder of a negative number is negative in C++, hence the added n. With 5 entries,
    // stepping -1 from index 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the last entry; stepping
    // 1 from index 4 gives 0.
    const int64_t at = ((i + add) % n + n) % n;
    return entries[static_cast<size_t>(at)];
  }
  return nullptr;
}

void IconSelector::ClickContent(engine::SceneObject* row, const Ptr& content) {
  if (!_scrollView || !_scrollView->contentsData()) return;
  for (const ScrollContent& item : *_scrollView->contentsData()) {
    if (EntryOf(item) != content) continue;
    // Asked before Select, so the click handler still sees the selection as it was before the
    // click and can tell a pick from a removal.
    if (!OnClickContent(row, item)) return;
    _scrollView->Select(item, false);
    return;
  }
}

// --- observer ----------------------------------------------------------------------------------

std::string IconSelector::AnnotationLabel(Conditions reason) {
  // The first match wins, so the order ranks the reasons: an entry both locked and equipped is
  // labelled as locked.
  if (HasCondition(reason, Conditions::Unenhancable)) return "m_ca_anon_unenhancable";
  if (HasCondition(reason, Conditions::Unevolvable)) return "m_ca_anon_unevolvable";
  if (HasCondition(reason, Conditions::Locked)) return "m_ca_anon_locked";
  if (HasCondition(reason, Conditions::Equipped)) return "m_ca_anon_equipped";
  return {};
}

void IconSelector::UpdateContent(engine::SceneObject* row, const ScrollContent& data) {
  Ptr entry = EntryOf(data);
  QoUI::QoIcon* icon = row ? row->GetComponentInChildren<QoUI::QoIcon>(true) : nullptr;
  if (!entry || !icon) return;
  // Applied before the annotation, which is added only for an entry that has a reason.
  entry->SetIconParams(*icon);
  if (entry->unselectableReason() == Conditions::None) return;
  const std::string label = AnnotationLabel(entry->unselectableReason());
  if (!label.empty()) icon->SetAnnotationText(QoTextExtentions::ID2Text::ToText(label));
}

// Returning false keeps the row from being selected. The checks run before the handler, so a
// refused click never reaches it.
bool IconSelector::OnClickContent(engine::SceneObject* row, const ScrollContent& data) {
  Ptr entry = EntryOf(data);
  if (!entry) return false;
  if (_isConsumptionMode) {
    if (entry->unselectableReason() != Conditions::None) return false;
    // Checked apart from the reason, because the weapon tab lists its entries with the Equipped
    // condition alone.
    if (entry->isSoulbrand() && entry->soulbrand() && entry->soulbrand()->locked_flg) return false;
  }
  if (_scrollView) {
    const int max = _scrollView->maxSelections();
    // With a maximum of 10 and 10 selected, an eleventh row is refused, but a click on one of the
    // ten passes so that it can be deselected. Maximums of 0 and 1 skip the check.
    if (max > 1 && _scrollView->numSelections() >= max && !_scrollView->IsSelected(data)) return false;
  }
  return _onClickQoIcon ? _onClickQoIcon(row, entry) : true;
}

void IconSelector::OnLongTouchContent(engine::SceneObject* row, const ScrollContent&) {
  engine::Debug::Log("OnLongTouch " + (row ? row->Name() : std::string()));
}

void IconSelector::OnTapSort() {
  // The same key GetContentsList uses, so the dialog works on the settings of the list on display.
  const SortDefine::SortCasheType casheType = SortDefine::GetSortCasheTypeForCoreAsset(_currentAssetType);
  const CoreAssetSortDialog::Factory& factory = CoreAssetSortDialog::factory();
  if (!factory) return;
  auto restoreTabs = [] {
    if (QoUI::QoTypeSelector* tabs = SceneTabs()) tabs->SetIsEnable(true);
  };
  engine::Ref<IconSelector> self(this);
  BaseSystem::UI::QoWindow* dialog = factory(casheType, [self, restoreTabs] {
    if (self) self->UpdateContentsList();
    restoreTabs();
  });
  if (!dialog) return;
  // Disabled only once a dialog exists; otherwise nothing would enable the tabs again.
  if (QoUI::QoTypeSelector* tabs = SceneTabs()) tabs->SetIsEnable(false);
  engine::Ref<BaseSystem::UI::QoWindow> held(dialog);
  // Covers a dialog closed without a decision. The isClose test ignores the end of the opening
  // animation, which must leave the tabs disabled.
  dialog->SetOnAnimationDone([held, restoreTabs](bool) {
    if (held && held->isClose()) restoreTabs();
  });
  dialog->Open();
}

// --- storage pick-ups --------------------------------------------------------------------------

void IconSelector::PickupStoredWeapons() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  if (!scene || scene->pickupWeapons().empty()) return;
  // Copied before the scene's list is cleared, so the routine owns its ids.
  std::vector<std::string> pickups = scene->pickupWeapons();
  scene->pickupWeapons().clear();
  // On the lobby manager, so that the call completes while the scene is being left.
  LobbyHost(this)->StartRoutine(PickupRoutine(std::move(pickups)));
}

// Static and taking the ids by value, so it needs neither the selector nor the caller's list while
// it is suspended.
engine::Routine IconSelector::PickupRoutine(std::vector<std::string> pickups) {
  using Ostrel::Network::Api::Weapons::StorageExtract;
  StorageExtract::Request request;
  request.weapon_ids = std::move(pickups);
  StorageExtract call(std::move(request));
  co_await call;
  // Looked up after the wait, since the scene may have closed meanwhile; the weapons are then
  // still requested, but no ids are noted.
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  if (scene && call.IsSuccess())
    if (const auto& response = call.GetResponseData(); response && response->message)
      if (const auto& deleted = response->message->delete_storage_weapons)
        for (const auto& weapon : *deleted)
          if (weapon) scene->pickedWeapons().push_back(weapon->id);
  // Reached after success and failure alike, as none of the tests above returns early.
  call.Dispose();
}

ENGINE_REGISTER_TYPE(IconSelector);

}  // namespace OutGame::CoreAssets
