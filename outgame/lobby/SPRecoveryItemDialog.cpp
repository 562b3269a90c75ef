/*
 * Offers ways to recover stamina, asks for confirmation and sends the matching request. Construct
 * gives the rows one shared tap handler, which closes the dialog and opens a confirmation. A YES
 * starts GemUseRecoverSp or ItemUseRecoverSp on the lobby manager, since the closed dialog cannot
 * be relied on to host a routine. The outcome arrives in SPRecoveryEnded or SPRecoveryFailed, and
 * both finish with Refresh.
 */
#include "outgame/lobby/SPRecoveryItemDialog.h"

#include "app/notifications/LocalNotification.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "net/gameserver/api/CoinShops.h"
#include "net/gameserver/api/Items.h"
#include "net/lists/APIResponseCache.h"
#include "net/lists/GameData.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/ItemToCostDialogue.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/MasterItemTypeCostCheck.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/CommonDialogue.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

namespace {

using GameDefine::MasterItemType;
using Ostrel::Network::User;
using QoTextExtentions::ID2Text;
using Utility::CommonDialogue;
using ItemType = SPRecoveryDialogItem::ItemType;

// Without a manager the routine is not started, and none of its callbacks are called.
void RunOnLobby(engine::Routine routine) {
  if (OutGameManager::IsExist()) OutGameManager::Instance()->StartRoutineBackGround(std::move(routine));
}

// Stamina above the limit counts as full too.
bool StaminaFull() { return User::stamina() >= User::staminaLimit(); }

}  // namespace

const std::map<SPRecoveryItemDialog::Mode, std::string>& SPRecoveryItemDialog::MODE_TITLE() {
  static const std::map<Mode, std::string> titles{{Mode::BuyAndUse, "m_bp_short_sp"}, {Mode::SelectItem, "m_bp_is_used_item"}};
  return titles;
}

// Null when the template is missing or its root has no SPRecoveryItemDialog; Construct is then
// skipped.
SPRecoveryItemDialog* SPRecoveryItemDialog::Create(engine::Transform* parent, Mode mode) {
  auto* dialog = OutGameManager::InstantiateTemplate<SPRecoveryItemDialog>(TEMPLATE_TYPE::SPRecoveryItemDialog, parent);
  if (dialog) dialog->Construct(mode);
  return dialog;
}

void SPRecoveryItemDialog::Construct(Mode mode) {
  if (_title) _title->SetText(ID2Text::ToText(MODE_TITLE().at(mode)));
  // The handler holds a reference to the dialog instead of a bare this, so a tap that arrives
  // after the dialog is gone does nothing.
  engine::Ref<SPRecoveryItemDialog> self(this);
  auto onTap = [self](SPRecoveryDialogItem* row) {
    if (self) self->OnTapItemIcon(row);
  };
  for (std::size_t i = 0; i < _items.size(); ++i) {
    SPRecoveryDialogItem* row = _items[i].Get();
    if (!row) continue;
    // SelectItem mode turns every row into an Item row. The other mode uses two rows, gem first
    // and item second; rows from index 2 on keep the state the template gave them.
    if (mode == Mode::SelectItem) {
      row->GetSceneObject()->SetActive(true);
      row->SetParames(ItemType::Item, onTap);
    } else if (i < 2) {
      row->GetSceneObject()->SetActive(true);
      row->SetParames(i == 0 ? ItemType::BuyGem : ItemType::Item, onTap);
    }
  }
}

void SPRecoveryItemDialog::OnTapItemIcon(SPRecoveryDialogItem* row) {
  if (!row) return;
  _selectItem = row;
  // The row is still read after Close, so it has to outlive this call.
  Close();
  switch (row->Type()) {
    case ItemType::Item: {
      // SP_ITEM_COUNT is both the cost shown here and the amount ItemUseRecoverSp sends, so the
      // two agree.
      MasterItemTypeCostCheck::CostData cost(MasterItemType::Currencies, 3, SP_ITEM_COUNT);
      ItemToCostDialogue::Create(cost, ID2Text::ToFormattedString("m_bp_is_used_item_confirmation", cost.name), true,
                                 [](ItemToCostDialogue::Result result) {
                                   // The answer handler captures nothing of the dialog, which is
                                   // already closed when the player answers.
                                   if (result == ItemToCostDialogue::Result::YES) RunOnLobby(ItemUseRecoverSp(&SPRecoveryEnded, &SPRecoveryFailed));
                                 });
      break;
    }
    case ItemType::BuyGem: {
      const int32_t price = Ostrel::Network::Lists::GameData::SpRecoveryGemCost();
      MasterItemTypeCostCheck::CostData cost(MasterItemType::Coins, 4, price);
      // Holding exactly the price is enough: 50 coins for a price of 50 go on to the confirmation.
      // With fewer, the player is offered the shop and no recovery is started.
      if (User::coin() < price) {
        CommonDialogue::Create(
            CommonDialogue::Type::YesNo, ID2Text::ToText("m_gasha_lack"),
            [](int result) {
              if (result != static_cast<int>(CommonDialogue::Result::Yes)) return;
              // The shop goes under the lobby canvas, not under this dialog, and its menu is set
              // up only if the window was made.
              auto* shop = OutGameManager::InstantiateTemplate<BaseSystem::UI::QoWindow>(TEMPLATE_TYPE::ShopMainPanel,
                                                                                        OutGameManager::overlayCanvas());
              if (shop) LobbyRouter::Instance().initShopMenu(shop, 1, 0);
            },
            CommonDialogue::SE_TYPE::NORMAL);
        break;
      }
      ItemToCostDialogue::Create(cost, ID2Text::ToFormattedString("m_bp_is_buy_gem", cost.name, price), true,
                                 [](ItemToCostDialogue::Result result) {
                                   if (result == ItemToCostDialogue::Result::YES) RunOnLobby(GemUseRecoverSp(&SPRecoveryEnded, &SPRecoveryFailed));
                                 });
      break;
    }
    // Construct gives no row this type, so the case has nothing to do.
    case ItemType::SelectItem: break;
  }
}

void SPRecoveryItemDialog::ClearRecoveryNotification() {
  if (Utility::LocalNotification::IsExist())
    Utility::LocalNotification::Instance()->ClearNotification(Utility::LocalNotification::NotificationType::RECOVERY);
}

// The callbacks are taken by value, so they live in the routine's frame across the co_await.
// callback is called unchecked and must not be empty. onFailed may be empty, and a failed request
// is then reported as callback(false).
engine::Routine SPRecoveryItemDialog::GemUseRecoverSp(std::function<void(bool)> callback, std::function<void()> onFailed) {
  // Checked when the routine starts, not when the row was tapped, as stamina may have filled up
  // during the confirmation. No request is sent then, so nothing is spent.
  if (StaminaFull()) {
    callback(false);
    ClearRecoveryNotification();
    co_return;
  }
  Ostrel::Network::Api::CoinShops::RecoverSp call;
  co_await call;
  if (call.IsSuccess()) {
    ClearRecoveryNotification();
    callback(true);
  } else if (onFailed) {
    onFailed();
  } else {
    callback(false);
  }
}

// Follows the same path as GemUseRecoverSp but pays with SP_ITEM_COUNT items. On success the
// callback runs before the notification is cleared; the gem routine does it the other way round.
engine::Routine SPRecoveryItemDialog::ItemUseRecoverSp(std::function<void(bool)> callback, std::function<void()> onFailed) {
  if (StaminaFull()) {
    callback(false);
    ClearRecoveryNotification();
    co_return;
  }
  Ostrel::Network::Api::Items::RecoverSp call(Ostrel::Network::Api::Items::RecoverSp::Request{SP_ITEM_COUNT});
  co_await call;
  if (call.IsSuccess()) {
    callback(true);
    ClearRecoveryNotification();
  } else if (onFailed) {
    onFailed();
  } else {
    callback(false);
  }
}

void SPRecoveryItemDialog::SPRecoveryFailed() {
  // The framework's handlers have told the player already; stamina was not full, so the
  // full-stamina message would be wrong.
  Refresh();
}

void SPRecoveryItemDialog::Refresh() {
  // Marks the header dirty because stamina and what was paid for it may have changed.
  if (CommonHeader::IsExist()) CommonHeader::instance()->SetIsDirty(true);
  // The cache must exist because Instance() is used to make the routine, and the manager because
  // RunOnLobby would otherwise drop it.
  if (Ostrel::Network::Lists::APIResponseCache::IsExist() && OutGameManager::IsExist())
    RunOnLobby(Ostrel::Network::Lists::APIResponseCache::Instance()->CoinShopRefresh(nullptr));
}

// false stands for stamina that was already full. Failed requests do not get here, because both
// confirmations also pass SPRecoveryFailed.
void SPRecoveryItemDialog::SPRecoveryEnded(bool isRecover) {
  if (isRecover)
    CommonDialogue::Create(CommonDialogue::Type::OK, ID2Text::ToText("m_sp_recovery_message"), nullptr,
                           CommonDialogue::SE_TYPE::CHASH);
  else
    CommonDialogue::Create(CommonDialogue::Type::Close, ID2Text::ToText("m_sp_max_message"), nullptr,
                           CommonDialogue::SE_TYPE::ERROR);
  Refresh();
}

ENGINE_REGISTER_TYPE(SPRecoveryItemDialog);

}  // namespace OutGame
