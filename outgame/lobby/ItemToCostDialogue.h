#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityItemUnit.h"
#include "outgame/lobby/CostUseCheckContent.h"
#include "outgame/lobby/MasterItemTypeCostCheck.h"
#include "outgame/lottery_shop/CoinShopItemContent.h"
#include "outgame/lottery_shop/ExchangeItemContent.h"
#include "outgame/lottery_shop/ItemContentsData.h"
#include "ui/SinkButton.h"
#include "ui/UICollider.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// The one lobby dialog for paying, using, buying or receiving items. It reports the player's
// choice once, after its close animation; a close by any other way than Yes or No reports NONE.
class ItemToCostDialogue : public BaseSystem::UI::ZoomInPanel {
 public:
  enum class Result : int32_t { NONE = 0, YES = 1, NO = 2, MAX = 3 };
  using OnTapButton = std::function<void(Result)>;
  using ItemUnits = std::vector<std::shared_ptr<Ostrel::Network::Models::EntityItemUnit>>;

  static constexpr const char* GEM_COST_ERROR = "m_shop_gem_waning";

  // Each makes a new dialog on the lobby overlay canvas, set up and opened; null when the
  // template cannot be cloned.
  // The paid-currency shortage notice.
  static ItemToCostDialogue* Create(OnTapButton onTapButton);
  // A shop purchase.
  static ItemToCostDialogue* Create(const ItemContentsData& data, const std::string& message, OnTapButton onTapButton,
                                    const std::string& subMessage = {});
  // Using (`useFlag`) or buying a cost.
  static ItemToCostDialogue* Create(const MasterItemTypeCostCheck::CostData& cost, const std::string& message,
                                    bool useFlag, OnTapButton onTapButton, const std::string& subMessage = {});
  // The rewards received; nothing is reported back, the callback is not called.
  static ItemToCostDialogue* Create(std::shared_ptr<const Ostrel::Network::Models::EntityItemAcquireResult> result,
                                    const ItemUnits& items, const std::string& message, OnTapButton callback);

  // --- set-ups ---------------------------------------------------------------------------------
  void SetParams(OnTapButton onTapButton);
  void ShopTradeItemCheck(const ItemContentsData& data, const std::string& message, OnTapButton onTapButton,
                          const std::string& subMessage);
  void CostUseOrAddCheck(const MasterItemTypeCostCheck::CostData& cost, const std::string& message, bool useFlag,
                         OnTapButton onTapButton, const std::string& subMessage);
  void AchieveContents(std::shared_ptr<const Ostrel::Network::Models::EntityItemAcquireResult> result,
                       const ItemUnits& items, const std::string& message);

  // After a rewards dialog: opens the automatic-composition result under this dialog's parent
  // when the grant changed characters or buddies or was converted into medals.
  void AutoSynthesis(const Ostrel::Network::Models::EntityItemAcquireResult* result) const;

  Result result() const { return _result; }

  BaseSystem::UI::SinkButton* FSLButton() const { return _FSLButton.Get(); }
  BaseSystem::UI::SinkButton* LawButton() const { return _LawButton.Get(); }
  BaseSystem::UI::SinkButton* NoButton() const { return _NoButton.Get(); }
  BaseSystem::UI::SinkButton* YesButton() const { return _YesButton.Get(); }
  engine::Text* Message() const { return _Message.Get(); }
  engine::Text* SubMessage() const { return _SubMessage.Get(); }
  ExchangeItemContent* ExchangeItemContentPanel() const { return _ExchangeItemContent.Get(); }
  CoinShopItemContent* CoinShopContent() const { return _CoinShopContent.Get(); }
  CostUseCheckContent* CostUseCheckContentPanel() const { return _CostUseCheckContent.Get(); }
  GemCostCheckContent* GemCostCheckContentPanel() const { return _GemCostCheckContent.Get(); }
  BaseSystem::UI::UICollider* UICollider() const { return _UICollider.Get(); }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_FSLButton", &ItemToCostDialogue::_FSLButton);
    f.Field("_LawButton", &ItemToCostDialogue::_LawButton);
    f.Field("_NoButton", &ItemToCostDialogue::_NoButton);
    f.Field("_YesButton", &ItemToCostDialogue::_YesButton);
    f.Field("_Message", &ItemToCostDialogue::_Message);
    f.Field("_SubMessage", &ItemToCostDialogue::_SubMessage);
    f.Field("_ExchangeItemContent", &ItemToCostDialogue::_ExchangeItemContent);
    f.Field("_CoinShopContent", &ItemToCostDialogue::_CoinShopContent);
    f.Field("_CostUseCheckContent", &ItemToCostDialogue::_CostUseCheckContent);
    f.Field("_GemCostCheckContent", &ItemToCostDialogue::_GemCostCheckContent);
    f.Field("_UICollider", &ItemToCostDialogue::_UICollider);
  }

 protected:
  void Awake() override;

 private:
  static ItemToCostDialogue* Instantiate();
  void ButtonParams(OnTapButton onTapButton);
  void OnButton(BaseSystem::UI::SinkButton* button, void (ItemToCostDialogue::*action)());
  void OnNo();
  void OnYes();
  void OnCommercialLaw();
  void OnPaymentLaw();
  void OpenLawPage(const char* titleLabel, const std::string& address);
  void SetShield(bool on);
  bool ShieldOn() const;
  void SetSubMessage(const std::string& subMessage);

  engine::Ref<BaseSystem::UI::SinkButton> _FSLButton;
  engine::Ref<BaseSystem::UI::SinkButton> _LawButton;
  engine::Ref<BaseSystem::UI::SinkButton> _NoButton;
  engine::Ref<BaseSystem::UI::SinkButton> _YesButton;
  engine::Ref<engine::Text> _Message;
  engine::Ref<engine::Text> _SubMessage;
  engine::Ref<ExchangeItemContent> _ExchangeItemContent;
  engine::Ref<CoinShopItemContent> _CoinShopContent;
  engine::Ref<CostUseCheckContent> _CostUseCheckContent;
  engine::Ref<GemCostCheckContent> _GemCostCheckContent;
  engine::Ref<BaseSystem::UI::UICollider> _UICollider;
  OnTapButton _onTapButton;
  Result _result = Result::NONE;
};

}  // namespace OutGame
