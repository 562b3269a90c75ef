/*
 * Offers helpers for a mission and reports the chosen one through OnTapStart. CastSupportAndOpen
 * clears the old state and starts a routine that takes the helpers from the tutorial data or from
 * the server, and ShowHelpers then fills the list, selects the first and opens the panel. The
 * start button stays disabled from the routine's start until the helpers are shown.
 */
#include "outgame/mission/HelperSelect.h"

#include "net/gameserver/TutorialSeed.h"

#include "app/IHelpDialogManager.h"
#include "app/ITutorialFilterOpener.h"
#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "battle/flow/IGameManager.h"
#include "engine/SceneObject.h"
#include "net/gameserver/api/Battles.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/mission/SceneMission.h"

namespace OutGame::Mission {

bool HelperBuddySelector::IsActive() const { return GetSceneObject()->ActiveInHierarchy(); }

void HelperBuddySelector::CastSupportAndOpen() {
  // One list for every opening: a second would stack under the first.
  if (!_userList) {
    _userList = OutGameManager::InstantiateTemplate<CommonUserList>(USER_LIST_TEMPLATE, GetSceneObject()->GetTransform());
    if (_userList) _userList->GetSceneObject()->GetTransform()->SetSiblingIndex(0);
  }
  if (_userList) {
    _userList->SetTitle(QoTextExtentions::ID2Text::ToText("m_h_title"));
    _userList->SetUsers({});
  }
  // Cleared before the fetch, so selected() cannot return a helper from an earlier opening while
  // the call runs.
  _helpers.clear();
  _selected = nullptr;
  engine::Ref<HelperBuddySelector> self(this);
  // Runs on the manager where there is one, so the routine does not depend on this panel's object,
  // which ShowHelpers activates only at the end.
  if (OutGameManager::IsExist()) OutGameManager::Instance()->StartRoutine(MakeHelperList(self));
  else StartRoutine(MakeHelperList(self));
}

// Static with a reference instead of this: the panel can be destroyed during a wait, so the
// reference is tested again after each one before the panel is used.
engine::Routine HelperBuddySelector::MakeHelperList(engine::Ref<HelperBuddySelector> self) {
  if (!self) co_return;
  if (self->_missionStartButton) self->_missionStartButton->SetInteractable(false);
  if (!Ostrel::Network::User::isTutorialDone()) {
    // The tutorial's fixed helpers need no call.
    const auto* tutorial = Ostrel::Network::TutorialSeed::coreAssetData();
    self->ShowHelpers(tutorial ? tutorial->supportBuddies : std::vector<Helper>{});
  } else {
    Ostrel::Network::Api::Battles::Supporters call;
    co_await call;
    if (!self) co_return;
    const auto& reply = call.GetResponseData();
    // A failed call, an error code or an empty message ends here, with the panel not opened by
    // this routine and the button still disabled.
    if (!call.IsSuccess() || !reply || reply->error_code != 0 || !reply->message) co_return;
    std::vector<Helper> helpers;
    // A reply without supporters counts as an empty list, and the panel still opens.
    if (reply->message->supporters) helpers = *reply->message->supporters;
    if (self->_userList) self->_userList->SetUsers(helpers);
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
    self->ShowHelpers(std::move(helpers));
  }
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get()) co_await help->Show(1801, 0);
  if (!self || Ostrel::Network::User::isTutorialDone()) co_return;
  if (app::ITutorialFilterOpener* filter = app::ServiceSlot<app::ITutorialFilterOpener>::Get())
    filter->OpenFilter(OutGameManager::dialogParent(), {"MissionStartButton"});
}

void HelperBuddySelector::ShowHelpers(std::vector<Helper> helpers) {
  _helpers = std::move(helpers);
  if (_userList) _userList->SetUsers(_helpers);
  _selected = nullptr;
  // With no helpers the selection stays null and start is still enabled, so the receiver of
  // OnTapStart must accept a null helper.
  if (!_helpers.empty()) Select(0);
  if (_missionStartButton) _missionStartButton->SetInteractable(true);
  GetSceneObject()->SetActive(true);
  Open();
}

void HelperBuddySelector::Select(std::size_t index) {
  // An index out of range keeps the previous selection.
  if (index < _helpers.size()) _selected = _helpers[index];
}

void HelperBuddySelector::OnClickStart() {
  if (!OnTapStart) return;
  // Cleared before the callback, since doing it afterwards would wipe an id set by the callback.
  if (Battle::IGameManager* game = SceneMission::Game()) game->ClearSingleBattleHelperID();
  OnTapStart(_selected);
}

void HelperBuddySelector::OnClickCancel() {
  if (OnTapCancel) OnTapCancel();
}

ENGINE_REGISTER_TYPE(HelperBuddySelector);

}  // namespace OutGame::Mission
