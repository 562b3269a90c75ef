#pragma once
#include <functional>

#include "app/GameDefine.h"

namespace engine {
class Transform;
}
namespace BaseSystem::UI {
class QoWindow;
}

namespace app {

// The screens of the lobby subsystems that display ids lead to, as the scene changer reaches
// them. Installed through ServiceSlot; every operation does nothing (or declines) until the
// screen that owns it overrides it.
class IDisplayRouteTargets {
 public:
  virtual ~IDisplayRouteTargets() = default;

  // --- missions --------------------------------------------------------------------------------
  virtual void SetMissionIsOrder(bool /*isOrder*/) {}
  // True when the mission scene took the jump (it then changes scene itself).
  virtual bool JumpToMissionSelect(int /*areaID*/) { return false; }
  virtual bool JumpToMissionSelect(GameDefine::AreaType /*type*/) { return false; }

  // --- lobby shell -----------------------------------------------------------------------------
  virtual void RefreshBadgeIcons(int /*kind*/) {}
  // The other-menu dialog under the parent, not yet opened; null when it cannot be made.
  virtual BaseSystem::UI::QoWindow* CreateOtherMenuDialog(engine::Transform* /*parent*/,
                                                          std::function<void()> /*transitionMenuCallback*/) {
    return nullptr;
  }

  // --- core assets -----------------------------------------------------------------------------
  virtual void SetCoreAssetsStartTabKind(int /*tabKind*/) {}

  // --- shops -----------------------------------------------------------------------------------
  // Starts the menu of the shop panel made from the "ShopMainPanel" template.
  virtual void InitShopMenu(BaseSystem::UI::QoWindow* /*shopMainPanel*/, int /*shopType*/, int /*shopID*/) {}

  // --- lists, encyclopedia ---------------------------------------------------------------------
  virtual void SetAchievementStartTab(int /*tab*/) {}
  // The common list screen of a list type under the parent, not yet opened; null when none.
  virtual BaseSystem::UI::QoWindow* CreateCommonListPanel(engine::Transform* /*parent*/, int /*listType*/) {
    return nullptr;
  }
  virtual void SetDataBaseIsPictureBook(bool /*isPictureBook*/) {}

  // --- response cache --------------------------------------------------------------------------
  // Queues the order-list refresh and starts the cache's refresh.
  virtual void RefreshOrderList() {}
};

}  // namespace app
