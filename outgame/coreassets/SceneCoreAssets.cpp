/*
 * Switches the core-asset screen between item selection and detail mode, and keeps header title,
 * footer text and badges in step with it. RegisterScene supplies the template that the scene is
 * instantiated from; OnInitialize publishes the instance in the ICoreAssetsScene slot, and
 * StartAsync chooses the first tab. RemakeIconList records the current tab, which the return from
 * detail mode and the badge refresh on back or scene change read later. Panel references are
 * tested before use, so a missing one skips its step.
 */
#include "outgame/coreassets/SceneCoreAssets.h"

#include "app/IHelpDialogManager.h"
#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "app/sound/SoundUtility.h"
#include "data/records/BadgeRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "net/models/EntityUserBadge.h"
#include "net/player/User.h"
#include "outgame/coreassets/CoreAssetSortDialog.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/IconSelector.h"
#include "outgame/coreassets/ItemSelectorPanel.h"
#include "outgame/coreassets/MainVisualPanel.h"
#include "outgame/lobby/BadgeIcon.h"
#include "outgame/lobby/BadgeIconManager.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/deck/SortSettingDialog.h"
#include "outgame/lobby/LobbyRouter.h"
#include "ui/FadeInPanel.h"

namespace OutGame::CoreAssets {

namespace {

using Kind = BadgeIcon::BadgeKind;

void RefreshBadges(Kind kind) {
  if (BadgeIconManager::IsExist()) BadgeIconManager::instance()->Refresh(kind);
}

// The callback writes only the static start tab and captures no scene, so a route can choose the
// tab before the screen exists. RegisterScene sets it first and OnInitialize sets it again.
void RegisterRoutes() {
  LobbyRouter::Instance().setCoreAssetsStartTabKind.Set([](int tabKind) {
    SceneCoreAssets::SetStartTabKind(static_cast<TabKind>(tabKind));
  });
}

// Values 0 to 3 are the tabs with a list, a footer text and a badge. For other values ShowFooterOf
// and RefreshBadge return without doing anything.
bool IsListTab(TabKind tabKind) {
  const int tab = static_cast<int>(tabKind);
  return tab >= 0 && tab <= 3;
}

}  // namespace

void SceneCoreAssets::SetReferences(const References& r) {
  _ITEM_SELECTOR_CANVAS = r.itemSelectorCanvas;
  _ITEM_SELECTOR_PANEL = r.itemSelectorPanel;
  _TYPE_SELECTOR = r.typeSelector;
  _DETAIL_VIEW_CANVAS = r.detailViewCanvas;
  _DETAIL_VIEW_PANEL = r.detailViewPanel;
  _FRONT_CANVAS = r.frontCanvas;
}

engine::Transform* SceneCoreAssets::frontCanvas() const { return _FRONT_CANVAS ? _FRONT_CANVAS->GetTransform() : nullptr; }

std::shared_ptr<const CoreAssetContent> SceneCoreAssets::currentContent() const {
  return _DETAIL_VIEW_PANEL ? _DETAIL_VIEW_PANEL->currentContent() : nullptr;
}

void SceneCoreAssets::OnInitialize() {
  SceneOutGameBase::OnInitialize();
  app::ServiceSlot<ICoreAssetsScene>::Set(this, this);
  RegisterRoutes();
}

void SceneCoreAssets::OnFinalize() {
  // Clears the slot only while it still holds this instance, so another scene that has published
  // itself in the meantime stays reachable.
  if (app::ServiceSlot<ICoreAssetsScene>::Get() == this) app::ServiceSlot<ICoreAssetsScene>::Clear();
  SceneOutGameBase::OnFinalize();
}

engine::Routine SceneCoreAssets::StartAsync() {
  // Tested after each wait, because the scene may be destroyed while the routine is suspended and
  // its members must not be touched then.
  engine::Ref<SceneCoreAssets> self(this);
  Sound::SoundUtility::LoadBgmAsyncAndPlay(BGM);
  _pickupWeapons.clear();
  _pickedWeapons.clear();
  // The built-in template leaves this canvas inactive, so it has to be activated here before the
  // base start runs.
  if (_ITEM_SELECTOR_CANVAS) _ITEM_SELECTOR_CANVAS->GetSceneObject()->SetActive(true);
  co_await SceneOutGameBase::StartAsync();
  if (!self) co_return;
  if (CommonHeader::IsExist()) CommonHeader::instance()->SetSceneName(SCENE_TITLE);
  if (_TYPE_SELECTOR) _TYPE_SELECTOR->InitTab(StartTabKind());
  co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  // isStarted() stays false through the base start, the tab choice and one further frame.
  _started = true;
  Ready();
}

void SceneCoreAssets::ShowFooterOf(TabKind tabKind, bool withHelp) {
  if (!IsListTab(tabKind)) return;
  // Footer text and help dialog share one number, 1001 plus the tab: tab 2 gives 1003 for both.
  const int display = 1001 + static_cast<int>(tabKind);
  if (CommonFooter::IsExist()) CommonFooter::instance()->SetFooterText(display);
  if (withHelp)
    if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get()) StartRoutine(help->Show(display, 0));
}

void SceneCoreAssets::RemakeIconList(TabKind tabKind) {
  // Looks at the tab being left, so it must come before _currentTabKind is overwritten below.
  if (_currentTabKind == TabKind::Soulbrand && _DETAIL_VIEW_PANEL && _DETAIL_VIEW_PANEL->mainVisualPanel())
    _DETAIL_VIEW_PANEL->mainVisualPanel()->LockProcess();
  _currentTabKind = tabKind;
  ShowFooterOf(tabKind, true);
  if (_ITEM_SELECTOR_PANEL) _ITEM_SELECTOR_PANEL->Setup(tabKind);
}

void SceneCoreAssets::ToDetailViewMode(std::shared_ptr<CoreAssetContent> content) {
  if (!content) return;
  if (CommonHeader::IsExist()) {
    const char* title = content->isCharacter() ? "db_header_warbinder_detail"
                        : content->isBuddy()   ? "db_header_buddy_detail"
                                               : "de_header_soulbrand_detail";
    CommonHeader::instance()->SetSceneName(title);
  }
  if (_DETAIL_VIEW_CANVAS) _DETAIL_VIEW_CANVAS->Open();
  if (_DETAIL_VIEW_PANEL) {
    _DETAIL_VIEW_PANEL->Open();
    // The content is moved away here, so the title above has to be chosen from it first.
    _DETAIL_VIEW_PANEL->SetCurrentContent(std::move(content));
  }
  if (_ITEM_SELECTOR_CANVAS) _ITEM_SELECTOR_CANVAS->Close();
}

void SceneCoreAssets::BackToIconSelectMode() {
  // Detail mode leaves _currentTabKind alone, so the same tab comes back. The help dialog is held
  // back, as it belongs to a tab change.
  ShowFooterOf(_currentTabKind, false);
  if (CommonHeader::IsExist()) CommonHeader::instance()->SetSceneName(SCENE_TITLE);
  if (_DETAIL_VIEW_CANVAS) _DETAIL_VIEW_CANVAS->Close();
  if (_DETAIL_VIEW_PANEL) _DETAIL_VIEW_PANEL->Close();
  if (_ITEM_SELECTOR_CANVAS) _ITEM_SELECTOR_CANVAS->Open();
  if (_ITEM_SELECTOR_PANEL) {
    // Closed at once and opened again, so that it slides in anew.
    _ITEM_SELECTOR_PANEL->CloseImmediately();
    _ITEM_SELECTOR_PANEL->Open();
    // This is the selector's own RemakeIconList, not the scene's, so the list is rebuilt without
    // the help dialog or the LockProcess step.
    if (IconSelector* selector = _ITEM_SELECTOR_PANEL->iconSelector()) selector->RemakeIconList(_currentTabKind);
  }
}

void SceneCoreAssets::OnPressBack() {
  RefreshBadge(_currentTabKind);
  if (_DETAIL_VIEW_CANVAS && _DETAIL_VIEW_CANVAS->isOpen()) {
    // True from the panel lets the press through and returns to item selection, as does a missing
    // panel. False keeps detail mode open; either way the base class does not see the press.
    if (!_DETAIL_VIEW_PANEL || _DETAIL_VIEW_PANEL->OnPressBack()) BackToIconSelectMode();
    return;
  }
  if (_ITEM_SELECTOR_CANVAS && _ITEM_SELECTOR_CANVAS->isOpen() && _ITEM_SELECTOR_PANEL &&
      !_ITEM_SELECTOR_PANEL->OnPressBack())
    return;
  SceneOutGameBase::OnPressBack();
}

void SceneCoreAssets::OnChangeScene() { RefreshBadge(_currentTabKind); }

// Stores the current time as the tab's list time before refreshing, so the icons are refreshed
// after the record has changed. Without a record the three refreshes still run: the tab's own
// badge, then CoreAssets and Header.
void SceneCoreAssets::RefreshBadge(TabKind tabKind) {
  if (!IsListTab(tabKind)) return;
  const platform::DateTime now = app::TimeManager::Now();
  data::record::BadgeRecord* record =
      data::record::RecordBanker::isExist() ? data::record::RecordBanker::Instance()->badgeRecord() : nullptr;
  Kind kind = Kind::CharacterList;
  switch (tabKind) {
    case TabKind::Character:
      if (record) record->UpdateCharacterListTime(now);
      kind = Kind::CharacterList;
      break;
    case TabKind::Buddy:
      if (record) record->UpdateBuddyListTime(now);
      kind = Kind::BuddyList;
      break;
    case TabKind::Soulbrand:
      if (record) record->UpdateWeaponListTime(now);
      kind = Kind::SoulbrandList;
      break;
    default:
      if (record) record->UpdateStorageWeaponListTime(now);
      kind = Kind::Storage;
      break;
  }
  RefreshBadges(kind);
  RefreshBadges(Kind::CoreAssets);
  RefreshBadges(Kind::Header);
}

void SceneCoreAssets::MinusStorageBadge(int num) {
  const auto& badges = Ostrel::Network::User::badges();
  // Without badge data neither count changes. If only the storage entry is absent, the soulbrand
  // count below is still raised.
  if (!badges) return;
  if (const auto badge = badges->Get(static_cast<int32_t>(Kind::Storage))) {
    // Computed in 64 bits and held at zero: a badge of 2 with num 5 becomes 0, while the soulbrand
    // list still gains the full 5.
    badge->number = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(badge->number) - num, 0));
    RefreshBadges(Kind::Storage);
  }
  if (BadgeIconManager::IsExist()) BadgeIconManager::instance()->PlusNumForce(Kind::SoulbrandList, num);
}

void SceneCoreAssets::RegisterScene() {
  RegisterRoutes();
  CoreAssetSortDialog::SetFactory([](SortDefine::SortCasheType casheType, std::function<void()> decided) {
    return static_cast<BaseSystem::UI::QoWindow*>(SortSettingDialog::Create(casheType, std::move(decided)));
  });
  engine::Templates::Register(TEMPLATE_NAME, [](engine::SceneObject& root) { BuildTemplate(root); });
  engine::SceneManager::RegisterScene(SCENE_NAME, [](engine::Scene&) {
    // Each scene gets its own copy of the template; if none is registered under the name, the
    // scene stays empty.
    if (engine::SceneObject* original = engine::Templates::Get(TEMPLATE_NAME)) {
      engine::SceneObject* made = engine::Instantiate(original);
      made->SetName(TEMPLATE_NAME);
    }
  });
}

ENGINE_REGISTER_TYPE(SceneCoreAssets);

}  // namespace OutGame::CoreAssets
