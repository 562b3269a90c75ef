#pragma once
#include <functional>
#include <string>

#include "engine/RefList.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ZoomInPanel.h"

namespace engine {
class Transform;
}

namespace OutGame {

// The base camp's "other" menu: options, help, friends, the encyclopedia in both modes,
// purchase history, account information, credits, the legal documents, the return to the
// title and the purchase-limit notice. One entry fires at most once a second.
class OtherMenuDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  enum class MenuCategry : int {
    None = -1,
    Option = 0,
    Help = 1,
    Friend = 2,
    pictureBook = 3,
    termsDictionary = 4,
    PurchaseHistory = 5,
    AccountInfo = 6,
    Credit = 7,
    TermsOfService = 8,
    GoToTitle = 9,
    PurchaceLimit = 10,
    SpecifiedCommercialTransactionsLaw = 11,
    PaymentServicesAct = 12,
    PrivacyPolicy = 13,
  };
  static constexpr int MENU_COUNT = 14;
  // Game-time seconds before the same entry fires again.
  static constexpr float RESET_TIME = 1.0F;
  static constexpr int FRIEND_LIST_TYPE = 0;
  static constexpr const char* OPTION_PANEL = "OptionPanel";
  static constexpr const char* PURCHASE_HISTORY_PANEL = "PurchaseHistoryPanel";
  static constexpr const char* DATA_BASE_SCENE = "SceneDataBase";
  static constexpr const char* CREDIT_BUNDLE = "etc/copyright";
  static constexpr const char* CREDIT_ASSET = "copyright";

  using TransitionMenu = std::function<void(const std::string&)>;

  // Made on the dialog parent whatever `parent` is; not yet opened. Null without the lobby or
  // its template.
  static OtherMenuDialog* Create(engine::Transform* parent, TransitionMenu transitionMenuCallBack);
  // The list scrolls only once the dialog has opened.
  void Constructor(TransitionMenu callback);
  void OnAnimationDone(bool isClose);
  void OnTapMenu(int buttonID);
  void SwitchTransitionMenu(MenuCategry category);

  MenuCategry oldNum() const { return _oldNum; }
  engine::ScrollRect* scrollRect() const { return _scrollRect.Get(); }
  void SetScrollRect(engine::ScrollRect* scroll) { _scrollRect = scroll; }
  const TransitionMenu& TransitionMenuCallBack() const { return _transitionMenuCallBack; }
  // The entry buttons by category value; each is bound to its entry when the dialog wakes.
  const engine::RefList<engine::Button>& menuButtons() const { return _menuButtons; }
  void SetMenuButtons(engine::RefList<engine::Button> buttons) { _menuButtons = std::move(buttons); }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("scrollRect", &OtherMenuDialog::_scrollRect);
    f.Field("menuButtons", &OtherMenuDialog::_menuButtons);
  }

 protected:
  void Awake() override;

 private:
  // Does the entry; the panel it made and left for the menu to open, if any.
  BaseSystem::UI::QoWindow* Perform(MenuCategry category);
  void ToDataBase(bool isPictureBook);
  static void OpenWebView(const std::string& titleLabel, const std::string& url);
  static void OpenCredit();
  void ConfirmGoToTitle();
  static engine::Routine ResetuButtonID(engine::Ref<OtherMenuDialog> self);

  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::RefList<engine::Button> _menuButtons;
  MenuCategry _oldNum = MenuCategry::None;
  TransitionMenu _transitionMenuCallBack;
};

}  // namespace OutGame
