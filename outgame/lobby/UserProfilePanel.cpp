/*
 * Fills the profile window from the player's current data, keeps edits in the panel and its input
 * fields, and sends them to the server when the player confirms. OnOpen sets the starting values;
 * the switches, fields and buddy picker change local state; closing compares the two and asks
 * whether to save if they differ. The save runs as a routine on the lobby manager, so it holds the
 * panel by a Ref that is tested before each use. A failed call marks the panel as in error and
 * leads back to the title, and the closed callback receives that mark.
 */
#include "outgame/lobby/UserProfilePanel.h"

#include "app/IHelpDialogManager.h"
#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "net/gameserver/api/Characters.h"
#include "net/gameserver/api/Users.h"
#include "net/player/User.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/CommonDialogue.h"
#include "ui/QoUICommonResources.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

namespace {

using GameDefine::GenderType;
using Ostrel::Network::User;
using QoTextExtentions::ID2Text;
using Utility::CommonDialogue;
namespace Api = Ostrel::Network::Api;

// Looks the id up among the player's own buddies; an empty id, a missing list and an unknown id
// all give null.
std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy> OwnedBuddy(const std::string& id) {
  if (id.empty()) return nullptr;
  const auto& buddies = User::buddies();
  if (!buddies) return nullptr;
  auto found = buddies->find(id);
  return found == buddies->end() ? nullptr : found->second;
}

}  // namespace

UserProfilePanel* UserProfilePanel::Create(engine::Transform* parent, std::function<void(bool)> closed) {
  auto* panel = OutGameManager::InstantiateTemplate<UserProfilePanel>(TEMPLATE_TYPE::UserProfilePanel, parent);
  if (!panel) return nullptr;
  panel->_closed = std::move(closed);
  engine::Ref<UserProfilePanel> self(panel);
  panel->SetOnAnimationDone([self](bool closing) {
    if (!closing || !self) return;
    // The callback is copied first, so it stays alive through the call even if it destroys the
    // panel.
    if (auto closedCallback = self->_closed) closedCallback(self->_isError);
  });
  return panel;
}

void UserProfilePanel::Awake() {
  ZoomInPanel::Awake();
  engine::Ref<UserProfilePanel> self(this);
  for (BaseSystem::UI::ToggleSwitch* sw : {_MaleSwich.Get(), _FemaleSwich.Get()})
    if (sw)
      sw->onChangeEvent().AddListener([self](int, bool) {
        if (self) self->GenderSwitch();
      });
  if (_CloseButton)
    _CloseButton->onAnimationDone().AddListener([self](engine::Object*) {
      if (self) self->OnClickCloseButton();
    });
  if (_DividerChangeButton)
    _DividerChangeButton->onAnimationDone().AddListener([self](engine::Object*) {
      if (self) self->OnClick();
    });
}

void UserProfilePanel::OnOpen() {
  ZoomInPanel::OnOpen();
  if (_UIMask) _UIMask->SetEnabled(false);
  _gender = User::gender();
  if (_gender == GenderType::Male) {
    if (_MaleSwich) _MaleSwich->SetIsOn(true);
  } else if (_FemaleSwich) {
    _FemaleSwich->SetIsOn(true);
  }
  // The switch's own event may have set it from the switches; the player's state holds.
  _gender = User::gender();
  ShowPlayerImage();
  if (_InputFieldName) _InputFieldName->SetTextWithoutNotify(User::name());
  if (_UserID) _UserID->SetText(User::publicId());
  if (_InputFieldComment) _InputFieldComment->SetTextWithoutNotify(User::comment());

  const std::string supportId = User::support_user_buddy_id();
  // Both ids start equal, so IsChanged reports a buddy change only once another one is picked.
  _selectedUserBuddyID = supportId;
  _prevUserBuddyID = supportId;
  ShowBuddy(supportId);

  if (_Rank) _Rank->SetText(std::to_string(User::rank()));
  if (_Followers) _Followers->SetText(std::to_string(User::followerNumber()));
  engine::Ref<UserProfilePanel> self(this);
  SetOnTapOutOfWindow([self] {
    if (self) self->OnClickCloseButton();
  });
  if (auto* help = app::ServiceSlot<app::IHelpDialogManager>::Get()) StartRoutine(help->Show(HELP_DISPLAY_ID, 0));
}

QoUI::QoIcon* UserProfilePanel::Icon() {
  // Made on first use and kept, so later calls return the same icon; without an icon root it goes
  // under the panel itself.
  if (!_icon) _icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, _IconRoot ? _IconRoot.Get() : GetTransform());
  return _icon.Get();
}

void UserProfilePanel::ShowBuddy(const std::string& userBuddyId) {
  QoUI::QoIcon* icon = Icon();
  if (!icon) return;
  if (auto buddy = OwnedBuddy(userBuddyId))
    icon->SetParams(buddy.get());
  else
    icon->SetBlank();
}

// Uses the local gender, so the picture follows the switches before anything is saved.
void UserProfilePanel::ShowPlayerImage() {
  if (!_PlayerImage || !QoUI::QoUICommonResources::IsExist()) return;
  const auto& images = QoUI::QoUICommonResources::instance()->profileImages;
  if (images.Length() > 0) _PlayerImage->SetSprite(images[static_cast<int>(_gender)].Get());
}

void UserProfilePanel::GenderSwitch() {
  // Only the male switch is read; when it is off or missing the result is Female.
  _gender = _MaleSwich && _MaleSwich->isOn() ? GenderType::Male : GenderType::Female;
  ShowPlayerImage();
}

void UserProfilePanel::OnClick() {
  if (!_assetListDialog) _assetListDialog = LobbyRouter::Instance().createBuddyPicker(GetTransform());
  if (!_assetListDialog) return;
  engine::Ref<UserProfilePanel> self(this);
  // The dialog is given the callback below, so a strong pointer in it could keep the dialog alive
  // through itself.
  std::weak_ptr<ICommonCoreAssetListDialog> picker = _assetListDialog;
  _assetListDialog->SetParams(OwnedBuddy(_selectedUserBuddyID), false,
                              [self, picker](const std::string& userBuddyId) {
                                if (!self) return;
                                self->_selectedUserBuddyID = userBuddyId;
                                self->ShowBuddy(userBuddyId);
                                if (auto open = picker.lock()) open->Close();
                              },
                              nullptr);
  _assetListDialog->Open();
}

// A missing input field falls back to the stored value and so never counts as a change. Picking
// another buddy and then the first one again also counts as unchanged, since only the ids are
// compared.
bool UserProfilePanel::IsChanged() const {
  const std::string name = _InputFieldName ? _InputFieldName->GetText() : User::name();
  const std::string comment = _InputFieldComment ? _InputFieldComment->GetText() : User::comment();
  return name != User::name() || comment != User::comment() || _prevUserBuddyID != _selectedUserBuddyID ||
         _gender != User::gender();
}

void UserProfilePanel::OnClickCloseButton() {
  if (!IsChanged()) {
    CloseWithoutSaving();
    return;
  }
  engine::Ref<UserProfilePanel> self(this);
  CommonDialogue::Create(
      CommonDialogue::Type::YesNo, ID2Text::ToText("m_profile_save_title"), ID2Text::ToText("m_profile_save_text"),
      [self](int result) {
        if (!self) return;
        if (result == static_cast<int>(CommonDialogue::Result::Yes))
          self->Save();
        else
          self->CloseWithoutSaving();
      },
      CommonDialogue::SE_TYPE::NORMAL);
}

void UserProfilePanel::CloseWithoutSaving() {
  // Removed first, so a tap outside during the closing animation can't start the close check
  // again.
  SetOnTapOutOfWindow(nullptr);
  Close();
}

void UserProfilePanel::Save() {
  // The outside tap and the close button are both turned off, so neither can start a second save
  // while the calls run.
  SetOnTapOutOfWindow(nullptr);
  if (_UIMask) _UIMask->SetEnabled(true);
  if (_CloseButton) _CloseButton->SetInteractable(false);
  const std::string name = _InputFieldName ? _InputFieldName->GetText() : User::name();
  const std::string comment = _InputFieldComment ? _InputFieldComment->GetText() : User::comment();
  engine::Routine routine = SaveRoutine(engine::Ref<UserProfilePanel>(this), name, comment, _selectedUserBuddyID,
                                        static_cast<int32_t>(_gender));
  // On the lobby manager, which every lobby scene has, so the save works wherever the panel
  // was opened and survives the panel.
  if (OutGameManager::IsExist()) OutGameManager::Instance()->StartRoutineBackGround(std::move(routine));
}

// The arguments are taken by value because the routine suspends at each call and may outlive the
// panel, where references to the panel's strings would dangle. The calls run one after another and
// the first failure ends the routine, so when the profile call fails the name is already changed
// and the gender is not sent.
engine::Routine UserProfilePanel::SaveRoutine(engine::Ref<UserProfilePanel> self, std::string name, std::string comment,
                                              std::string buddyId, int32_t gender) {
  {
    Api::Users::ChangeName call(Api::Users::ChangeName::Request{std::move(name)});
    co_await call;
    if (!call.IsSuccess()) {
      if (self) self->CallFailed();
      co_return;
    }
  }
  {
    Api::Users::ChangeProfile call(Api::Users::ChangeProfile::Request{std::move(comment), std::move(buddyId)});
    co_await call;
    if (!call.IsSuccess()) {
      if (self) self->CallFailed();
      co_return;
    }
  }
  {
    Api::Characters::ChangeGender call(Api::Characters::ChangeGender::Request{gender});
    co_await call;
    if (!call.IsSuccess()) {
      if (self) self->CallFailed();
      co_return;
    }
    // Reached only once the gender call has succeeded, so a rejected change does not refresh the
    // header.
    if (CommonHeader::IsExist()) CommonHeader::instance()->SetPlayerFace();
  }
  CommonDialogue* saved =
      CommonDialogue::Create(CommonDialogue::Type::OK, ID2Text::ToText("m_profile_save"), nullptr, CommonDialogue::SE_TYPE::NORMAL);
  // Without a dialog there is no closing animation to wait for, so the panel closes at once.
  if (!saved) {
    if (self) self->Close();
    co_return;
  }
  saved->SetOnAnimationDone([self](bool closing) {
    if (closing && self) self->Close();
  });
}

void UserProfilePanel::CallFailed() {
  // Set before the panel closes, because the closed callback given to Create is passed this value.
  _isError = true;
  engine::Ref<UserProfilePanel> self(this);
  CommonDialogue::Create(
      CommonDialogue::Type::OK, ID2Text::ToText("e_title_return_text"),
      [self](int) {
        if (self) self->Close();
        // Outside the panel check, so the return to the title happens even if the panel is gone by
        // then.
        if (auto* lobby = Ostrel::Network::Services::NetServices::LobbyManager()) lobby->ReturnToTitle();
      },
      CommonDialogue::SE_TYPE::NORMAL);
}

ENGINE_REGISTER_TYPE(UserProfilePanel);
ENGINE_REGISTER_EVENT_METHOD(UserProfilePanel, GenderSwitch);
ENGINE_REGISTER_EVENT_METHOD(UserProfilePanel, OnClick);
ENGINE_REGISTER_EVENT_METHOD(UserProfilePanel, OnClickCloseButton);

}  // namespace OutGame
