/*
 * Opens the profile window and copies the given values into whichever text fields are bound. The
 * buddy icon is made from its template on first use and reused by later calls.
 */
#include "outgame/lobby/FriendProfilePanel.h"

#include "engine/SceneObject.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

void FriendProfilePanel::SetParams(const std::string& name, const std::string& userID, const std::string& comment,
                                   int32_t rank, int32_t followers,
                                   const std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy>& buddy) {
  Open();
  if (_Name) _Name->SetText(name);
  if (_UserID) _UserID->SetText(userID);
  if (_Comment) _Comment->SetText(comment);
  if (_Rank) _Rank->SetText(std::to_string(rank));
  if (_Followers) _Followers->SetText(std::to_string(followers));
  // Without a bound _IconRoot the icon goes under the panel's own transform.
  if (!_icon) _icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, _IconRoot ? _IconRoot.Get() : GetTransform());
  // The icon gets a plain pointer, null for an empty buddy; the panel itself does not keep the
  // shared one.
  if (_icon) _icon->SetParams(buddy.get());
}

ENGINE_REGISTER_TYPE(FriendProfilePanel);

}  // namespace OutGame
