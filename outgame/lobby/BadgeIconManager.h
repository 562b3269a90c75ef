#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/behaviours/ComponentSingleton.h"
#include "outgame/lobby/BadgeIcon.h"

namespace OutGame {

// Keeps every live badge icon and refreshes them all, or those of one kind, on request. While
// it lives the scene changer's display ids reach Refresh through the lobby router.
class BadgeIconManager : public foundation::ComponentSingleton<BadgeIconManager> {
 public:
  void RegisterBadgeList(BadgeIcon* icon);
  void RemoveBadgeList(BadgeIcon* icon);
  void RefreshAll();
  void Refresh(BadgeIcon::BadgeKind kind);
  void PlusNumForce(BadgeIcon::BadgeKind kind, int32_t plus);

  // Registered icons that are still alive, in registration order.
  std::vector<BadgeIcon*> badgeList() const;

  // The three collection counts, walked at most once while one refresh runs: nothing changes
  // the player's state in between, so every icon shows what its own walk would give. Null
  // outside a refresh.
  struct ListCounts {
    std::optional<int32_t> characters, buddies, weapons;
  };
  ListCounts* refreshCounts() { return _refreshing ? &_counts : nullptr; }

  static void DescribeFields(auto&) {}

 protected:
  void OnInitialize() override;
  void OnFinalize() override;

 private:
  template <class Pick>
  void RefreshWhere(Pick pick);

  std::vector<engine::Ref<BadgeIcon>> _BADGE_LIST;
  bool _refreshing = false;
  ListCounts _counts;
};

}  // namespace OutGame
