/*
 * Runs the storage screen: it loads pages of stored weapons, binds them to scroll rows and lets
 * the player mark weapons for pick-up. Rows already fetched stay in _weapons, so going back to a
 * page can be served without a request. Marking only adds ids to the scene's pickupWeapons list,
 * which every row reads to draw its button. The marks are handed to the IconSelector when the list
 * is disabled. Capacity checks count owned weapons and pending marks together, since marked
 * weapons are not yet owned.
 */
#include "outgame/coreassets/StoredWeaponList.h"

#include <algorithm>
#include <array>

#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/gameserver/api/Weapons.h"
#include "net/player/User.h"
#include "outgame/coreassets/IconSelector.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/DateTimeFormat.h"
#include "ui/CommonDialogue.h"
#include "ui/QoIcon.h"
#include "ui/QoUICommonResources.h"
#include "ui/SinkButton.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {

namespace {

using Ostrel::Network::User;
using QoTextExtentions::ID2Text;
using Utility::CommonDialogue;

// Wraps the braced list in a span by hand. The list's array lives until the call ends, so the
// arguments may be views of temporaries in the same expression.
std::string Format(const std::string& format, std::initializer_list<platform::text::FormatArg> args) {
  return platform::text::FormatOrUnchanged(format, std::span<const platform::text::FormatArg>(args.begin(), args.size()));
}

void ShowOk(const std::string& text, CommonDialogue::Callback callback = nullptr) {
  CommonDialogue::Create(CommonDialogue::Type::OK, text, std::move(callback), CommonDialogue::SE_TYPE::NORMAL);
}

// A weapon list that is not there counts as zero owned.
int64_t OwnedWeapons() {
  const auto& weapons = User::weapons();
  return weapons ? static_cast<int64_t>(weapons->size()) : 0;
}

int64_t PendingPickups() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  return scene ? static_cast<int64_t>(scene->pickupWeapons().size()) : 0;
}

// Null when the weapon table is absent, so callers test the result before use.
std::shared_ptr<const Master::mst_weapons> WeaponRow(int32_t masterId) {
  const auto weapons = Master::MasterData::Weapons();
  return weapons ? weapons->Get(masterId) : nullptr;
}

// A missing row falls back to group id 0 rather than failing.
std::string WeaponName(int32_t masterId) {
  const auto row = WeaponRow(masterId);
  return Utility::NameUtility::GetSoulbrandName(row ? row->mst_weapon_group_id : 0);
}

}  // namespace

// --- the list ----------------------------------------------------------------------------------

void StoredWeaponList::SetReferences(engine::Selectable* prev, engine::Selectable* next, engine::Text* pages,
                                     engine::SceneObject* pickupAll) {
  _ARROW_PREV = prev;
  _ARROW_NEXT = next;
  _PAGES = pages;
  _PICKUP_ALL = pickupAll;
}

engine::SceneObject* StoredWeaponList::arrowPrev() const { return _ARROW_PREV ? _ARROW_PREV->GetSceneObject() : nullptr; }
engine::SceneObject* StoredWeaponList::arrowNext() const { return _ARROW_NEXT ? _ARROW_NEXT->GetSceneObject() : nullptr; }

void StoredWeaponList::MakeStoredWeaponList() { StartRoutine(MakeStoredWeaponListRoutine()); }

// Passes a Ref instead of relying on this, so the coroutine can test whether the list still exists
// after it resumes.
engine::Routine StoredWeaponList::MakeStoredWeaponListRoutine() { return BuildPage(engine::Ref<StoredWeaponList>(this)); }

// Shows the page in _state.page, asking the server first only if NeedsFetch says so. Any failed
// step ends the routine before ShowPage, which leaves the rows on screen as they were.
engine::Routine StoredWeaponList::BuildPage(engine::Ref<StoredWeaponList> self) {
  using Ostrel::Network::Api::Weapons::StorageList;
  if (!self) co_return;
  // Taken anew from the real row count each time, so the paging arithmetic can't drift from what
  // _weapons holds.
  self->_state.fetched = static_cast<int64_t>(self->_weapons.size());
  if (StoredWeaponPaging::NeedsFetch(self->_state)) {
    StorageList::SetCaching(true);
    StorageList::Request request;
    // Capped before narrowing, because a 64-bit offset above INT32_MAX would not survive the cast.
    request.offset = static_cast<int32_t>(std::min<int64_t>(StoredWeaponPaging::Offset(self->_state.page), INT32_MAX));
    StorageList call(std::move(request));
    co_await call;
    // The result is read out before Dispose ends the use of the call.
    const bool success = call.IsSuccess();
    call.Dispose();
    // The list may have been destroyed during the wait, so self is tested again before its members
    // are touched.
    if (!self || !success) co_return;
    const auto response = StorageList::GetLastResponseData();
    if (!response || !response->IsSuccess() || !response->message) co_return;
    const auto& message = *response->message;
    int64_t added = 0;
    if (message.storage_weapons)
      for (const auto& row : *message.storage_weapons)
        if (row) {
          // Null entries are neither stored nor counted, which keeps added equal to the growth of
          // _weapons.
          self->_weapons.push_back(row);
          ++added;
        }
    // The returned range covers the rows just appended: with 20 held and 5 added it starts at 20
    // with count 5, inside the 25 now stored.
    self->ShowPage(StoredWeaponPaging::TakeReply(self->_state, message.total_count, added));
  } else {
    self->ShowPage(StoredWeaponPaging::Fetched(self->_state));
  }
}

// The range must lie within _weapons, as the iterators below are not bounds-checked.
void StoredWeaponList::ShowPage(StoredWeaponPaging::Range range) {
  const auto from = static_cast<std::ptrdiff_t>(range.from);
  _currentWeapons.assign(_weapons.begin() + from, _weapons.begin() + from + static_cast<std::ptrdiff_t>(range.count));
  std::vector<BaseSystem::UI::ScrollContent> rows;
  // Wrapped as Row, the same type UpdateContent asks for when it unwraps the data.
  for (const Row& row : _currentWeapons) rows.push_back(BaseSystem::UI::MakeScrollContent(row));
  SetContentsData(std::move(rows));
  RefreshScroll();
  // The page index starts at zero but is shown from one: index 0 of 3 pages gives 1 and 3, and an
  // empty storage gives 0 and 0.
  if (_PAGES)
    _PAGES->SetText(Format(ID2Text::ToText("m_ca_header_storage_pages"),
                           {_state.pages == 0 ? 0 : _state.page + 1, _state.pages}));
  UpdateArrowButtonState();
  if (IconSelector* selector = GetSceneObject()->GetComponentInParent<IconSelector>(true))
    selector->ShowIconList(TabKind::Storage);
}

void StoredWeaponList::OnClickArrow(int increasing) {
  // Step clamps at both ends, so a click past the last page rebuilds that page; with a total of
  // zero nothing happens.
  if (StoredWeaponPaging::Step(_state, increasing)) MakeStoredWeaponList();
}

void StoredWeaponList::UpdateArrowButtonState() {
  if (engine::SceneObject* prev = arrowPrev()) prev->SetActive(_state.page > 0);
  // With 3 pages the arrow shows on indexes 0 and 1. With no pages the test is 0 < -1, so it stays
  // hidden.
  if (engine::SceneObject* next = arrowNext()) next->SetActive(_state.page < _state.pages - 1);
}

void StoredWeaponList::SetPagesActive(bool active) {
  // Switches the text's parent object, so anything else placed under that parent appears and
  // disappears with it.
  if (_PAGES && _PAGES->GetTransform()->Parent()) _PAGES->GetTransform()->Parent()->GetSceneObject()->SetActive(active);
}

bool StoredWeaponList::PagesActive() const {
  return _PAGES && _PAGES->GetTransform()->Parent() &&
         _PAGES->GetTransform()->Parent()->GetSceneObject()->ActiveSelf();
}

bool StoredWeaponList::IsPickable() {
  // With a capacity of 100, 97 owned and 2 pending there is room for one more; a third pending
  // mark makes it false.
  return PendingPickups() + OwnedWeapons() < User::weaponLimit();
}

void StoredWeaponList::OnEnable() {
  UpdateArrowButtonState();
  if (_PICKUP_ALL) _PICKUP_ALL->SetActive(true);
}

void StoredWeaponList::OnDisable() {
  // Skips the hand-over below while the application is shutting down.
  if (engine::Application::IsQuitting()) return;
  if (_PICKUP_ALL) _PICKUP_ALL->SetActive(false);
  // Leaving the list is the point where collected marks are passed on, so several clicks lead to a
  // single PickupStoredWeapons call.
  if (SceneCoreAssets* scene = SceneCoreAssets::instance(); scene && !scene->pickupWeapons().empty())
    if (IconSelector* selector = GetSceneObject()->GetComponentInParent<IconSelector>(true)) selector->PickupStoredWeapons();
}

void StoredWeaponList::OnClickPickupAll() {
  if (!IsPickable()) {
    ShowOk(ID2Text::ToText("m_sb_full"));
    return;
  }
  // Only the page on show is considered, without weapons already marked or picked. The ids are
  // copied, so the dialogue's answer doesn't depend on the list's rows.
  std::vector<std::string> candidates;
  for (const Row& row : _currentWeapons)
    if (row && !StoredWeaponListContent::IsTaken(row->id)) candidates.push_back(row->id);
  if (candidates.empty()) {
    ShowOk(ID2Text::ToText("m_sb_get_nothing"));
    return;
  }
  // The dialogue can outlive the list. The marks go to the scene either way; only the refresh
  // needs self.
  engine::Ref<StoredWeaponList> self(this);
  CommonDialogue::Create(CommonDialogue::Type::YesNo, ID2Text::ToText("m_sb_try_get_all"), [self, candidates](int button) {
    if (button != 1) return;
    SceneCoreAssets* scene = SceneCoreAssets::instance();
    if (!scene) return;
    // Worked out when the player answers, as the counts may have changed since the dialogue
    // opened. With a limit of 100, 95 owned, 2 pending and 10 candidates, room is 3, so the first
    // 3 are marked and 7 are left.
    const int64_t room = std::max<int64_t>(User::weaponLimit() - OwnedWeapons() - PendingPickups(), 0);
    const int64_t taken = std::min<int64_t>(static_cast<int64_t>(candidates.size()), room);
    for (int64_t i = 0; i < taken; ++i) scene->pickupWeapons().push_back(candidates[static_cast<size_t>(i)]);
    scene->MinusStorageBadge(static_cast<int>(taken));
    const int64_t left = static_cast<int64_t>(candidates.size()) - taken;
    const std::string text = left == 0 ? Format(ID2Text::ToText("m_sb_get_all"), {taken})
                                       : Format(ID2Text::ToText("m_sb_no_space"), {taken, left});
    ShowOk(text, [self](int) {
      if (self) self->RefreshContents();
    });
  });
}

void StoredWeaponList::RefreshContents() {
  // Rows bound now take the taken state again.
  RefreshScroll();
  // Rows that were never given a weapon have a null param and are passed over.
  for (auto* row : GetSceneObject()->GetComponentsInChildren<StoredWeaponListContent>(true))
    if (row->param()) row->SetButtonState(row->param());
}

void StoredWeaponList::UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) {
  const Row* param = BaseSystem::UI::ScrollContentAs<Row>(data);
  auto* content = row ? row->GetComponent<StoredWeaponListContent>() : nullptr;
  if (param && content) content->SetParams(*param);
}

// A click on the row itself does nothing here; pick-up goes through OnClickPickup.
bool StoredWeaponList::OnClickContent(engine::SceneObject*, const BaseSystem::UI::ScrollContent&) { return false; }

// --- a row -------------------------------------------------------------------------------------

void StoredWeaponListContent::SetReferences(engine::RectTransform* iconRoot, engine::Image* weaponType, engine::Text* name,
                                            engine::Text* date, BaseSystem::UI::SinkButton* button, engine::Text* buttonText,
                                            engine::Image* disabler) {
  _ICON_ROOT = iconRoot;
  _WEAPON_TYPE = weaponType;
  _NAME = name;
  _DATE = date;
  _BUTTON = button;
  _BUTTON_TEXT = buttonText;
  _DISABLER = disabler;
}

void StoredWeaponListContent::Awake() {
  // Created once per row object; SetParams then only changes what the icon shows.
  if (_ICON_ROOT) _icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, _ICON_ROOT.Get());
}

// Searches both the pending marks and the weapons already picked, so a row stays disabled after
// its mark has been carried out. Without a scene nothing counts as taken.
bool StoredWeaponListContent::IsTaken(const std::string& id) {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  if (!scene) return false;
  auto has = [&id](const std::vector<std::string>& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  return has(scene->pickupWeapons()) || has(scene->pickedWeapons());
}

void StoredWeaponListContent::SetParams(const Row& param) {
  // Stored even when null, so a later click or refresh doesn't act on the weapon shown before.
  _param = param;
  if (!param) return;
  if (_icon) _icon->SetParams(GameDefine::CoreAssetType::Soulbrand, param->mst_weapon_id, 0, nullptr);
  if (_NAME) _NAME->SetText(WeaponName(param->mst_weapon_id));
  if (_WEAPON_TYPE)
    if (const auto row = WeaponRow(param->mst_weapon_id))
      if (QoUI::QoUICommonResources* resources = QoUI::QoUICommonResources::IfExists())
        _WEAPON_TYPE->SetSprite(resources->GetSoulbrandAssetTypeIcon(static_cast<GameDefine::SoulbrandType>(row->form_type())));
  if (_DATE) {
    std::string when;
    // A missing or unformattable date leaves an empty string in the sentence.
    if (param->created_at) when = platform::text::FormatDateTime(*param->created_at, "yyyy/MM/dd HH:mm").value_or("");
    _DATE->SetText(Format(ID2Text::ToText("m_present_received_at"), {std::string_view(when)}));
  }
  SetButtonState(param);
}

// Derives the whole look from IsTaken, so it can be called again whenever the marks change.
void StoredWeaponListContent::SetButtonState(const Row& param) {
  if (!param) return;
  const bool taken = IsTaken(param->id);
  if (_BUTTON) {
    _BUTTON->SetInteractable(!taken);
    const engine::Color color = taken ? engine::Color(1, 0.75F, 0.75F, 1) : engine::Color(1, 1, 1, 1);
    if (auto* image = _BUTTON->GetComponent<engine::Image>()) image->SetColor(color);
    engine::ColorBlock colors = _BUTTON->Colors();
    // All three states get the same colour, so hovering or pressing doesn't hide the tint.
    colors.normalColor = colors.highlightedColor = colors.pressedColor = color;
    _BUTTON->SetColors(colors);
  }
  if (_BUTTON_TEXT) _BUTTON_TEXT->SetText(ID2Text::ToText(taken ? "m_sb_picked" : "m_present_fetch"));
  if (_DISABLER) _DISABLER->GetSceneObject()->SetActive(taken);
}

// Marks this row's weapon if capacity allows; no request is sent here. The final SetButtonState
// disables the button, which keeps a second click from adding the same id.
void StoredWeaponListContent::OnClickPickup() {
  if (!_param) return;
  std::string message;
  if (PendingPickups() + OwnedWeapons() < User::weaponLimit()) {
    if (SceneCoreAssets* scene = SceneCoreAssets::instance()) {
      scene->pickupWeapons().push_back(_param->id);
      scene->MinusStorageBadge(1);
    }
    // The view points into a temporary name that lives until the end of this statement, long
    // enough for Format to build its own string.
    message = Format(ID2Text::ToText("m_sb_get"), {std::string_view(WeaponName(_param->mst_weapon_id))});
  } else {
    message = ID2Text::ToText("m_sb_full");
  }
  ShowOk(message);
  SetButtonState(_param);
}

ENGINE_REGISTER_TYPE(StoredWeaponList);
ENGINE_REGISTER_TYPE(StoredWeaponListContent);

}  // namespace OutGame::CoreAssets
