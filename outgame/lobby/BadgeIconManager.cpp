/*
 * Holds weak references to the registered badge icons and passes refreshes and forced increments
 * on to them. Icons add and remove themselves, and the lobby router's hook leads to Refresh
 * between OnInitialize and OnFinalize. A refresh opens a short-lived count cache that the icons
 * read back while they compute their numbers.
 */
#include "outgame/lobby/BadgeIconManager.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "outgame/lobby/LobbyRouter.h"

namespace OutGame {

void BadgeIconManager::OnInitialize() {
  // The manager is given as the hook's owner, and OnFinalize clears it with the same pointer. A
  // kind that no icon has refreshes nothing.
  LobbyRouter::Instance().refreshBadgeIcons.Set(
      [](int kind) {
        if (IsExist()) Instance()->Refresh(static_cast<BadgeIcon::BadgeKind>(kind));
      },
      this);
}

void BadgeIconManager::OnFinalize() { LobbyRouter::Instance().refreshBadgeIcons.Clear(this); }

void BadgeIconManager::RegisterBadgeList(BadgeIcon* icon) {
  if (!icon) return;
  for (const auto& held : _BADGE_LIST)
    if (held.Get() == icon) return;
  _BADGE_LIST.emplace_back(icon);
}

// Also sweeps out references whose icon has died without being removed.
void BadgeIconManager::RemoveBadgeList(BadgeIcon* icon) {
  std::erase_if(_BADGE_LIST, [icon](const engine::Ref<BadgeIcon>& held) { return !held || held.Get() == icon; });
}

std::vector<BadgeIcon*> BadgeIconManager::badgeList() const {
  std::vector<BadgeIcon*> alive;
  for (const auto& held : _BADGE_LIST)
    if (held) alive.push_back(held.Get());
  return alive;
}

// Walks the copy made by badgeList, so an icon that registers or leaves meanwhile does not disturb
// the loop. The counts are emptied at both ends: they hold only for this one pass, and a later
// refresh must count again.
template <class Pick>
void BadgeIconManager::RefreshWhere(Pick pick) {
  // A refresh inside a refresh shares the outer one's counts.
  const bool outer = !_refreshing;
  if (outer) {
    _counts = ListCounts{};
    _refreshing = true;
  }
  for (BadgeIcon* icon : badgeList())
    if (pick(*icon)) icon->Refresh();
  if (outer) {
    _refreshing = false;
    _counts = ListCounts{};
  }
}

void BadgeIconManager::RefreshAll() {
  RefreshWhere([](const BadgeIcon&) { return true; });
}

void BadgeIconManager::Refresh(BadgeIcon::BadgeKind kind) {
  RefreshWhere([kind](const BadgeIcon& icon) { return icon.Kind() == kind; });
}

// Runs outside RefreshWhere because nothing is computed, so the count cache is not needed.
void BadgeIconManager::PlusNumForce(BadgeIcon::BadgeKind kind, int32_t plus) {
  for (BadgeIcon* icon : badgeList())
    if (icon->Kind() == kind) icon->PlusNumForce(plus);
}

ENGINE_REGISTER_TYPE(BadgeIconManager);

}  // namespace OutGame
