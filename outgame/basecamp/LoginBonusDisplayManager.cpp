/*
 * Shows the login-bonus campaigns one after another and holds the hub's step until they are done.
 * ShowRoutine waits, copies the campaigns from the user data and opens the first dialog; each
 * dialog's close callback then moves the index on and opens the next. The two sides meet in
 * _isEnd, which the callback chain sets and the routine polls every frame.
 */
#include "outgame/basecamp/LoginBonusDisplayManager.h"

#include "app/InputController.h"
#include "app/ServiceSlot.h"
#include "engine/Transform.h"
#include "net/models/EntityLoginBonus.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameTemplateList.h"
#include "ui/TEMPLATE_TYPE.h"
#include "engine/SceneObject.h"

namespace OutGame {

// A step installed already (a live hub, a test) stays.
void LoginBonusDisplayManager::Awake() {
  if (!app::ServiceSlot<ILoginBonusDisplay>::Get()) app::ServiceSlot<ILoginBonusDisplay>::Set(this, this);
}

void LoginBonusDisplayManager::OnDestroy() {
  if (app::ServiceSlot<ILoginBonusDisplay>::Get() == this) app::ServiceSlot<ILoginBonusDisplay>::Clear();
}

engine::Routine LoginBonusDisplayManager::Show(engine::Transform* parent) {
  return ShowRoutine(engine::Ref<LoginBonusDisplayManager>(this), engine::Ref<engine::Transform>(parent));
}

engine::Routine LoginBonusDisplayManager::ShowRoutine(engine::Ref<LoginBonusDisplayManager> self,
                                                      engine::Ref<engine::Transform> parent) {
  self->_isEnd = false;
  app::InputController::Disable();
  co_await engine::WaitForSeconds{FIRST_WAIT};
  if (self) {
    std::optional<Campaigns> campaigns;
    if (const auto& bonus = Ostrel::Network::User::loginBonus()) campaigns = bonus->login_bonuses;
    self->SortLoginBonus(campaigns);
    self->ShowLoginBonusDialog(parent.Get());
  }
  // Stands outside the test of self, so input comes back even if the manager was destroyed during
  // the wait.
  app::InputController::Enable();
  // Must follow the copying above. The list holds shared pointers, which keep the campaigns alive
  // for the dialogs still to come.
  Ostrel::Network::User::LoginBonusClear();
  while (self && !self->_isEnd) co_await engine::WaitForNextFrame{};
}

void LoginBonusDisplayManager::SortLoginBonus(const std::optional<Campaigns>& bonuses) {
  if (!bonuses) {
    _loginBonusList.clear();
    _isEnd = true;
    return;
  }
  // The campaigns are taken in the order they arrive; nothing is rearranged.
  _loginBonusList = *bonuses;
  _bonusListIndex = 0;
}

void LoginBonusDisplayManager::ShowLoginBonusDialog(engine::Transform* parent) {
  if (_isEnd) return;
  // With two campaigns the callbacks move the index from 0 to 1 and then to 2, which is past the
  // end and finishes the step. An empty list finishes at 0.
  if (_bonusListIndex < 0 || static_cast<size_t>(_bonusListIndex) >= _loginBonusList.size()) {
    _isEnd = true;
    return;
  }
  LoginBonusDialog* dialog = nullptr;
  if (OutGameTemplateList::IsExist())
    dialog = OutGameTemplateList::Instance()->Instantiate<LoginBonusDialog>(TEMPLATE_TYPE::NormalLoginBonusDialog, parent);
  _loginBonusDialog = dialog;
  // Without a dialog there is nothing to wait for.
  if (!dialog) {
    _isEnd = true;
    return;
  }
  engine::Ref<LoginBonusDisplayManager> self(this);
  engine::Ref<engine::Transform> where(parent);
  dialog->Construct(_loginBonusList[static_cast<size_t>(_bonusListIndex)], [self, where] {
    if (!self) return;
    ++self->_bonusListIndex;
    self->ShowLoginBonusDialog(where.Get());
  });
}

ENGINE_REGISTER_TYPE(LoginBonusDisplayManager);

}  // namespace OutGame
