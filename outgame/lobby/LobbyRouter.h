#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/IDisplayRouteTargets.h"
#include "engine/Object.h"
#include "ui/ItemContentData.h"

namespace engine {
class Transform;
}
namespace BaseSystem::UI {
class QoWindow;
}
namespace Ostrel::Network::Models {
class EntityUserCharacter;
class EntityUserBuddy;
}  // namespace Ostrel::Network::Models

namespace OutGame {

class ICommonCoreAssetListDialog;

// One call that a lobby screen offers the others. The screen that owns the call sets it,
// usually for its own life (an owner object: the call counts as unset once the owner is
// destroyed); setting it again replaces the handler, and clearing it only clears one's own.
template <class Signature>
class LobbyRoute;

template <class R, class... A>
class LobbyRoute<R(A...)> {
 public:
  using Handler = std::function<R(A...)>;

  void Set(Handler handler, engine::Object* owner = nullptr) {
    _handler = std::move(handler);
    _owner = owner;
    _owned = owner != nullptr;
  }
  // Clears the handler when `owner` set it (null: whatever is set).
  void Clear(engine::Object* owner = nullptr) {
    if (owner && _owner.Get() != owner) return;
    _handler = nullptr;
    _owner = nullptr;
    _owned = false;
  }
  bool IsSet() const { return _handler && (!_owned || _owner); }

  // The handler's answer; a value-initialised R when nothing is set.
  R operator()(A... args) const {
    if (!IsSet()) return R();
    return _handler(std::forward<A>(args)...);
  }

 private:
  Handler _handler;
  engine::Ref<engine::Object> _owner;
  bool _owned = false;
};

// The one object through which lobby screens reach each other's calls, and through which the
// scene changer reaches the screens its display ids name (installed as the display-route
// targets). Each screen sets its own routes, so none replaces another's; a route nobody set
// does nothing and answers null or false.
class LobbyRouter : public app::IDisplayRouteTargets {
 public:
  // The installed router, made and installed on first use; a world reset drops it with the
  // other service slots.
  static LobbyRouter& Instance();
  // Makes a fresh router and installs it as the display-route targets.
  static void Install();

  // --- display-route targets ------------------------------------------------------------------
  LobbyRoute<void(bool)> setMissionIsOrder;
  LobbyRoute<bool(int)> jumpToMissionSelectByArea;
  LobbyRoute<bool(GameDefine::AreaType)> jumpToMissionSelectByType;
  LobbyRoute<void(int)> refreshBadgeIcons;
  // The other-menu dialog under the parent, not yet opened.
  LobbyRoute<BaseSystem::UI::QoWindow*(engine::Transform*, std::function<void()>)> createOtherMenuDialog;
  LobbyRoute<void(int)> setCoreAssetsStartTabKind;
  LobbyRoute<void(BaseSystem::UI::QoWindow*, int, int)> initShopMenu;
  LobbyRoute<void(int)> setAchievementStartTab;
  // The common list screen of a list type under the parent, not yet opened.
  LobbyRoute<BaseSystem::UI::QoWindow*(engine::Transform*, int)> createCommonListPanel;
  LobbyRoute<void(bool)> setDataBaseIsPictureBook;
  LobbyRoute<void()> refreshOrderList;

  // --- lobby screens the shell opens ----------------------------------------------------------
  // The main information dialog under the parent, opened.
  LobbyRoute<void(engine::Transform*)> openMainInfoDialog;
  // The stamina-recovery dialog in buy-and-use mode on the overlay canvas.
  LobbyRoute<void()> openSPRecoveryDialogue;
  // The player's profile panel made from its template under the parent, not yet opened; the
  // callback runs when it has closed, with whether it reported an error.
  LobbyRoute<BaseSystem::UI::QoWindow*(engine::Transform*, std::function<void(bool)>)> createUserProfile;
  // The deck screens' asset picker for the profile panel's support buddy, under the parent; null
  // while no deck screen provides one.
  LobbyRoute<std::shared_ptr<ICommonCoreAssetListDialog>(engine::Transform*)> createBuddyPicker;
  // Asks the base camp to go to a menu scene; false when there is no base camp.
  LobbyRoute<bool(const std::string&)> baseCampMainMenu;
  // The automatic-composition result dialog under the parent, opened, with the characters and
  // buddies a grant changed and the medals it was converted into.
  LobbyRoute<void(engine::Transform*, std::vector<std::shared_ptr<Ostrel::Network::Models::EntityUserCharacter>>,
                  std::vector<std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy>>,
                  std::vector<Outgame::ItemContentData>)>
      openAutoCompositionResultDialog;

  // --- app::IDisplayRouteTargets --------------------------------------------------------------
  void SetMissionIsOrder(bool isOrder) override { setMissionIsOrder(isOrder); }
  bool JumpToMissionSelect(int areaID) override { return jumpToMissionSelectByArea(areaID); }
  bool JumpToMissionSelect(GameDefine::AreaType type) override { return jumpToMissionSelectByType(type); }
  void RefreshBadgeIcons(int kind) override { refreshBadgeIcons(kind); }
  BaseSystem::UI::QoWindow* CreateOtherMenuDialog(engine::Transform* parent,
                                                  std::function<void()> transitionMenuCallback) override {
    return createOtherMenuDialog(parent, std::move(transitionMenuCallback));
  }
  void SetCoreAssetsStartTabKind(int tabKind) override { setCoreAssetsStartTabKind(tabKind); }
  void InitShopMenu(BaseSystem::UI::QoWindow* panel, int shopType, int shopID) override {
    initShopMenu(panel, shopType, shopID);
  }
  void SetAchievementStartTab(int tab) override { setAchievementStartTab(tab); }
  BaseSystem::UI::QoWindow* CreateCommonListPanel(engine::Transform* parent, int listType) override {
    return createCommonListPanel(parent, listType);
  }
  void SetDataBaseIsPictureBook(bool isPictureBook) override { setDataBaseIsPictureBook(isPictureBook); }
  void RefreshOrderList() override { refreshOrderList(); }
};

}  // namespace OutGame
