/*
 * Fills a scrolling list with players, one record per row. The list wraps the records as scroll
 * items, and the update callback hands each one back to the row component that draws it. A row can
 * be filled again with another player, so every fill sets or clears what the last one left, while
 * the icon is made once and kept.
 */
#include "outgame/lobby/CommonUserList.h"

#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/CommonDetailContentData.h"
#include "ui/ICommonDetailDialog.h"
#include "ui/QoUICommonResources.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

void CommonUserList::SetUsers(const std::vector<CommonUserListContent::User>& users) {
  std::vector<BaseSystem::UI::ScrollContent> contents;
  contents.reserve(users.size());
  for (const auto& user : users) contents.push_back(BaseSystem::UI::MakeScrollContent(user));
  SetContentsData(std::move(contents));
}

void CommonUserList::UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) {
  if (!row) return;
  auto* content = row->GetComponent<CommonUserListContent>();
  if (!content) return;
  const auto* user = BaseSystem::UI::ScrollContentAs<CommonUserListContent::User>(data);
  // An item that holds no user record clears the row instead of leaving the previous player on it.
  content->SetParams(user ? *user : nullptr);
}

void CommonUserListContent::SetParams(const User& user) {
  // The row shares ownership of the record, which keeps the support buddy alive for a later long
  // press.
  _userData = user;
  // Other players write their own names; markup in them is shown as typed.
  if (_NAME) _NAME->SetSupportRichText(false);
  if (_NAME) _NAME->SetText(user ? user->name : std::string());
  if (_RANK) _RANK->SetText(user ? std::to_string(user->rank) : std::string());
  const Ostrel::Network::Models::EntityUserBuddy* buddy = user ? user->support_buddy.get() : nullptr;
  // Made on the first fill only; building it again would stack icons and tap listeners. Without an
  // authored icon root it goes under the row itself.
  if (!_icon) {
    _icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, _ICON_ROOT ? _ICON_ROOT.Get() : GetTransform());
    if (QoUI::QoIcon* icon = _icon.Get()) {
      engine::Ref<CommonUserListContent> self(this);
      if (auto* button = icon->GetSceneObject()->GetComponent<engine::Button>())
        button->onClick().AddListener([self] {
          if (self) self->OnTapQoIcon();
        });
      // The icon template is a list row of its own elsewhere; here the row is this one.
      if (auto* rowOfIcon = icon->GetSceneObject()->GetComponent<BaseSystem::UI::ScrollViewItem>())
        engine::DestroyImmediate(rowOfIcon);
    }
  }
  // Runs for a null buddy too, so that a reused row does not go on showing the last player's.
  if (_icon) _icon->SetParams(buddy);
  if (!_RELATIONSHIP) return;
  // 0 stands for no relationship, and so does a missing user; both hide the mark.
  const int relationship = user ? user->relationship : 0;
  if (relationship == 0) {
    _RELATIONSHIP->GetSceneObject()->SetActive(false);
    return;
  }
  // An earlier fill may have hidden the mark, so it is switched on again before its sprite is
  // chosen.
  _RELATIONSHIP->GetSceneObject()->SetActive(true);
  if (!QoUI::QoUICommonResources::IsExist()) return;
  const auto& icons = QoUI::QoUICommonResources::instance()->relationshipIcons;
  if (icons.Length() > 0) _RELATIONSHIP->SetSprite(icons[relationship - 1].Get());
}

void CommonUserListContent::OnTapQoIcon() {
  Sound::SoundUtility::PlaySystemSE(SE_ICON, Sound::PlayerID::SE2, true);
  // Passes the tap on to the row's own click, so that tapping the icon counts as tapping the row.
  OnClick();
}

void CommonUserListContent::OnLongTouched(QoUI::QoIcon&) {
  // The buddy comes from the stored record, not from the pressed icon; a row without one opens
  // nothing.
  if (!_userData || !_userData->support_buddy) return;
  if (auto* dialog = app::ServiceSlot<ui::ICommonDetailDialog>::Get())
    dialog->CreateAndOpen(ui::CommonDetailContentData(_userData->support_buddy.get()));
}

ENGINE_REGISTER_TYPE(CommonUserList);
ENGINE_REGISTER_TYPE(CommonUserListContent);
ENGINE_REGISTER_EVENT_METHOD(CommonUserListContent, OnTapQoIcon);

}  // namespace OutGame
