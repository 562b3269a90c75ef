/*
 * Runs the lobby's menu of fourteen entries. Awake binds the buttons to their index, which is also
 * their category value; a tap goes through OnTapMenu's repeat guard to SwitchTransitionMenu, and
 * Perform does the entry's work. Perform either returns a panel for SwitchTransitionMenu to open,
 * or deals with the entry itself and returns null. An entry may close the dialog on the way, so
 * code that runs after it or later holds a Ref and checks it.
 */
#include "outgame/lobby/OtherMenuDialog.h"

#include "app/GameDefine.h"
#include "app/text/ID2Text.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/Time.h"
#include "engine/ui/EventMethods.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/CommonDialogue.h"
#include "ui/MappedText.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

namespace {

using GameDefine::GAMEDEFINE;
using QoTextExtentions::ID2Text;
using Utility::CommonDialogue;

}  // namespace

OtherMenuDialog* OtherMenuDialog::Create(engine::Transform* /*parent*/, TransitionMenu transitionMenuCallBack) {
  auto* dialog = OutGameManager::InstantiateTemplate<OtherMenuDialog>(TEMPLATE_TYPE::OtherMenuDialog, OutGameManager::dialogParent());
  if (dialog) dialog->Constructor(std::move(transitionMenuCallBack));
  return dialog;
}

void OtherMenuDialog::Awake() {
  ZoomInPanel::Awake();
  engine::Ref<OtherMenuDialog> self(this);
  // Stops at the shorter of the list and MENU_COUNT, and skips empty slots without shifting the
  // rest: with slot 2 empty, slot 3 still opens pictureBook. Buttons set after this point get no
  // listener.
  for (int i = 0; i < static_cast<int>(_menuButtons.size()) && i < MENU_COUNT; ++i)
    if (engine::Button* button = _menuButtons[static_cast<size_t>(i)].Get())
      button->onClick().AddListener([self, i] {
        if (self) self->OnTapMenu(i);
      });
}

void OtherMenuDialog::Constructor(TransitionMenu callback) {
  if (_scrollRect) _scrollRect->SetEnabled(false);
  engine::Ref<OtherMenuDialog> self(this);
  SetOnAnimationDone([self](bool isClose) {
    if (self) self->OnAnimationDone(isClose);
  });
  _transitionMenuCallBack = std::move(callback);
}

// Only the end of the opening matters here; a close leaves the scroll state alone.
void OtherMenuDialog::OnAnimationDone(bool isClose) {
  if (!isClose && _scrollRect) _scrollRect->SetEnabled(true);
}

// Drops a repeat of the entry last fired while _oldNum still holds it. A different entry passes at
// once: after Help (1), a second 1 is ignored, but 2 opens Friend.
void OtherMenuDialog::OnTapMenu(int buttonID) {
  if (buttonID == static_cast<int>(_oldNum)) return;
  _oldNum = static_cast<MenuCategry>(buttonID);
  SwitchTransitionMenu(_oldNum);
}

void OtherMenuDialog::SwitchTransitionMenu(MenuCategry category) {
  if (category == MenuCategry::None) return;
  // Taken before Perform, which can close this dialog; members may be used afterwards only if the
  // Ref still holds.
  engine::Ref<OtherMenuDialog> self(this);
  BaseSystem::UI::QoWindow* panel = Perform(category);
  if (panel) panel->Open();
  if (self) StartRoutine(ResetuButtonID(self));
}

// Clears the guard after RESET_TIME, so the same entry can fire again. The dialog may be gone by
// then, hence the check after the wait.
engine::Routine OtherMenuDialog::ResetuButtonID(engine::Ref<OtherMenuDialog> self) {
  co_await engine::WaitForSeconds{RESET_TIME};
  if (self) self->_oldNum = MenuCategry::None;
}

BaseSystem::UI::QoWindow* OtherMenuDialog::Perform(MenuCategry category) {
  LobbyRouter& router = LobbyRouter::Instance();
  switch (category) {
    case MenuCategry::Option:
      return OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>(OPTION_PANEL, OutGameManager::overlayCanvas());
    case MenuCategry::Help: OpenWebView("m_help_title", GAMEDEFINE::URL_MANUAL); return nullptr;
    case MenuCategry::Friend: return router.createCommonListPanel(OutGameManager::overlayCanvas(), FRIEND_LIST_TYPE);
    case MenuCategry::pictureBook: ToDataBase(true); return nullptr;
    case MenuCategry::termsDictionary: ToDataBase(false); return nullptr;
    case MenuCategry::PurchaseHistory:
      return OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>(PURCHASE_HISTORY_PANEL,
                                                                             OutGameManager::overlayCanvas());
    case MenuCategry::AccountInfo: {
      // The callback may run when this dialog is already gone; only an error closes the menu.
      engine::Ref<OtherMenuDialog> self(this);
      return router.createUserProfile(OutGameManager::dialogParent(), [self](bool isError) {
        if (isError && self) self->Close();
      });
    }
    case MenuCategry::Credit: OpenCredit(); return nullptr;
    case MenuCategry::TermsOfService: OpenWebView("c_terms_of_service", GAMEDEFINE::URL_TERMS_OF_SERVICE); return nullptr;
    case MenuCategry::GoToTitle: ConfirmGoToTitle(); return nullptr;
    case MenuCategry::PurchaceLimit:
      CommonDialogue::Create(CommonDialogue::Type::OK, ID2Text::ToText("m_age_approval_purchase_lomit"), nullptr,
                             CommonDialogue::SE_TYPE::NORMAL);
      return nullptr;
    case MenuCategry::SpecifiedCommercialTransactionsLaw:
      OpenWebView("c_specified_commercial_transaction_law_button", GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW);
      return nullptr;
    case MenuCategry::PaymentServicesAct:
      OpenWebView("c_payment_services_act_button", GAMEDEFINE::URL_FUND_SETTLEMENT_LAW);
      return nullptr;
    case MenuCategry::PrivacyPolicy: OpenWebView("e_privacypolicy", GAMEDEFINE::URL_PRIVACY_POLICY); return nullptr;
    case MenuCategry::None: return nullptr;
  }
  // Reached only by a value outside the enum, such as a button ID of 14.
  return nullptr;
}

void OtherMenuDialog::ToDataBase(bool isPictureBook) {
  LobbyRouter& router = LobbyRouter::Instance();
  // Only the base camp leads to the encyclopedia.
  if (!router.baseCampMainMenu.IsSet()) return;
  // Has to be set before the menu callback below, which is what asks for the scene.
  router.setDataBaseIsPictureBook(isPictureBook);
  engine::Ref<OtherMenuDialog> self(this);
  // The menu stays open if the callback returns false. The Ref is read after the call because the
  // callback may have destroyed the dialog.
  if (router.baseCampMainMenu(DATA_BASE_SCENE) && self) Close();
}

void OtherMenuDialog::OpenWebView(const std::string& titleLabel, const std::string& url) {
  CommonWebViewPanel::Create(ID2Text::ToText(titleLabel), url, false);
}

// Static, and its callback captures nothing, so the load may finish after the menu has closed; the
// credits panel still opens then if the lobby exists.
void OtherMenuDialog::OpenCredit() {
  AssetBundles::AssetBundleManager::LoadAssetAsync<engine::TextAsset>(
      CREDIT_BUNDLE, CREDIT_ASSET, [](engine::TextAsset* text) {
        const bool found = text != nullptr;
        const std::string html = found ? text->Text() : std::string();
        // The load took a reference either way; the text is copied, so it goes back at once.
        AssetBundles::AssetBundleManager::UnloadAssetBundle(CREDIT_BUNDLE, false);
        if (!found) return;
        auto* panel = OutGameManager::InstantiateTemplate<CommonWebViewPanel>(TEMPLATE_TYPE::CommonWebView,
                                                                              OutGameManager::overlayCanvas());
        if (!panel) return;
        // Without a text mapper the title shows the key itself.
        const BaseSystem::UI::ITextMapper* mapper = BaseSystem::UI::MappedText::engine();
        panel->Construct(mapper ? mapper->GetStringByKey("m_credit_title") : std::string("m_credit_title"), html, true, true);
        panel->Open();
      });
}

void OtherMenuDialog::ConfirmGoToTitle() {
  engine::Ref<OtherMenuDialog> self(this);
  CommonDialogue::Create(
      CommonDialogue::Type::YesNo, ID2Text::ToText("m_other_go_to_title"),
      [self](int result) {
        if (result != static_cast<int>(CommonDialogue::Result::Yes)) return;
        if (self) self->Close();
        // Outside the Ref check: after a Yes, the return to the title goes ahead even if the menu
        // has gone meanwhile.
        if (auto* lobby = Ostrel::Network::Services::NetServices::LobbyManager()) lobby->ReturnToTitle();
      },
      CommonDialogue::SE_TYPE::NORMAL);
}

ENGINE_REGISTER_TYPE(OtherMenuDialog);
ENGINE_REGISTER_EVENT_METHOD(OtherMenuDialog, OnTapMenu);

}  // namespace OutGame
