/*
 * Runs the confirmation and reward dialog for purchases, costs and received items. A Create
 * overload instantiates the template and passes it to one set-up, which opens the panel, fills the
 * content panels and wires the buttons through ButtonParams. A press goes through OnButton: yes
 * and no store _result and close, and the caller's callback gets that result when the closing
 * animation is done, while the law buttons open a web page. The shield is the shared lock that
 * keeps further presses out. The reward form reports no choice and ends in AutoSynthesis instead.
 */
#include "outgame/lobby/ItemToCostDialogue.h"

#include <array>
#include <utility>

#include "app/GameDefine.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

using GameDefine::GAMEDEFINE;
using GameDefine::MasterItemType;
using GameDefine::SYSTEM;
using Ostrel::Network::Models::EntityItemAcquireResult;
using QoTextExtentions::ID2Text;

namespace {

constexpr const char* kCommercialLawTitle = "c_specified_commercial_transaction_law";
constexpr const char* kPaymentLawTitle = "c_payment_services_act_button";
constexpr const char* kRewardOpenSound = "SE_SYS_SM_REWARD_GET";
constexpr const char* kRewardButtonLabel = "m_achievement_button";
constexpr const char* kRewardButtonSound = "SE_SYS_RUNE_SELECT";
// The arguments are label, count before, count after and the colour of the count after; {3} stands
// ahead of {2} in the text because the colour tag wraps the number.
constexpr const char* kCapacityRow = "{0} : {1} \xE2\x86\x92 <color={3}>{2}</color>";

// An unset reference is skipped, so a template may lack any of these parts.
template <class T>
void Show(const engine::Ref<T>& component, bool shown) {
  if (component) component->GetSceneObject()->SetActive(shown);
}

// Tests the whole hierarchy: a button under a hidden parent counts as hidden too.
template <class T>
bool Shown(const T* component) {
  return component && component->GetSceneObject()->ActiveInHierarchy();
}

}  // namespace

// --- creation ----------------------------------------------------------------------------------

ItemToCostDialogue* ItemToCostDialogue::Instantiate() {
  return OutGameManager::InstantiateTemplate<ItemToCostDialogue>(TEMPLATE_TYPE::ItemToCostDialogue,
                                                                 OutGameManager::overlayCanvas());
}

// Gives null when no dialog could be instantiated, as the other overloads do; the callback is then
// dropped without a call.
ItemToCostDialogue* ItemToCostDialogue::Create(OnTapButton onTapButton) {
  ItemToCostDialogue* dialog = Instantiate();
  if (dialog) dialog->SetParams(std::move(onTapButton));
  return dialog;
}

ItemToCostDialogue* ItemToCostDialogue::Create(const ItemContentsData& data, const std::string& message,
                                               OnTapButton onTapButton, const std::string& subMessage) {
  ItemToCostDialogue* dialog = Instantiate();
  if (dialog) dialog->ShopTradeItemCheck(data, message, std::move(onTapButton), subMessage);
  return dialog;
}

ItemToCostDialogue* ItemToCostDialogue::Create(const MasterItemTypeCostCheck::CostData& cost,
                                               const std::string& message, bool useFlag, OnTapButton onTapButton,
                                               const std::string& subMessage) {
  ItemToCostDialogue* dialog = Instantiate();
  if (dialog) dialog->CostUseOrAddCheck(cost, message, useFlag, std::move(onTapButton), subMessage);
  return dialog;
}

ItemToCostDialogue* ItemToCostDialogue::Create(std::shared_ptr<const EntityItemAcquireResult> result,
                                               const ItemUnits& items, const std::string& message, OnTapButton) {
  ItemToCostDialogue* dialog = Instantiate();
  if (dialog) dialog->AchieveContents(std::move(result), items, message);
  return dialog;
}

// The yes button and the two law buttons are not reset here: a set-up that does not touch them
// leaves them as they are in the template.
void ItemToCostDialogue::Awake() {
  ZoomInPanel::Awake();
  // Each set-up shows what it needs of these.
  Show(_ExchangeItemContent, false);
  Show(_CoinShopContent, false);
  Show(_CostUseCheckContent, false);
  Show(_GemCostCheckContent, false);
  Show(_NoButton, false);
  Show(_SubMessage, false);
  SetShield(false);
}

// --- set-ups -----------------------------------------------------------------------------------

void ItemToCostDialogue::SetParams(OnTapButton onTapButton) {
  Open();
  Show(_NoButton, true);
  Show(_FSLButton, true);
  if (GemCostCheckContent* panel = _GemCostCheckContent.Get()) panel->SetParams();
  if (engine::Text* text = _Message.Get()) text->SetText(ID2Text::ToText(GEM_COST_ERROR));
  ButtonParams(std::move(onTapButton));
}

void ItemToCostDialogue::ShopTradeItemCheck(const ItemContentsData& data, const std::string& message,
                                            OnTapButton onTapButton, const std::string& subMessage) {
  using Type = ItemContentsData::ContentsType;
  Open();
  // Shown for every kind first; the EXCHANGE case below hides it again.
  Show(_LawButton, true);
  Show(_NoButton, true);
  ButtonParams(std::move(onTapButton));
  switch (data.contents_type) {
    case Type::COIN: {
      // The main item leads and the items of its set follow, in one list.
      ItemUnits items;
      items.push_back(data.acquire_item);
      items.insert(items.end(), data.acquire_set_items.begin(), data.acquire_set_items.end());
      if (CoinShopItemContent* panel = _CoinShopContent.Get()) panel->SetParams(items);
      break;
    }
    case Type::ADD_DECK:
    case Type::ADD_WEAPON: {
      const char* label = data.contents_type == Type::ADD_DECK ? "c_deck_capacity" : "c_weapon_capacity";
      // Widened: both counts come from the server.
      const int64_t after = static_cast<int64_t>(data.buy_count) + data.add_current;
      // With buy_count 40 and add_current 5, {1} is 40 and {2} is 45.
      const std::string row = platform::text::FormatOrUnchanged(kCapacityRow, ID2Text::ToText(label), data.buy_count,
                                                                after, SYSTEM::RiseParameterColorCode);
      if (CoinShopItemContent* panel = _CoinShopContent.Get()) panel->SetParams(data.item_id, row);
      break;
    }
    case Type::EXCHANGE:
      if (ExchangeItemContent* panel = _ExchangeItemContent.Get())
        panel->SetParams(Outgame::ItemContentData(data.item_id, static_cast<MasterItemType>(data.item_type), 0));
      Show(_LawButton, false);
      break;
    // Other kinds get no content panel here, yet the cost, message and sub-message below are still
    // filled in.
    default: break;
  }
  // Built afresh, so the held amount is the one of now.
  const MasterItemTypeCostCheck::CostData cost(data.cost_data.type, data.cost_data.id, data.cost_data.amount);
  if (CostUseCheckContent* panel = _CostUseCheckContent.Get()) panel->SetParams(cost, true);
  if (engine::Text* text = _Message.Get()) text->SetText(message);
  SetSubMessage(subMessage);
}

void ItemToCostDialogue::CostUseOrAddCheck(const MasterItemTypeCostCheck::CostData& cost, const std::string& message,
                                           bool useFlag, OnTapButton onTapButton, const std::string& subMessage) {
  Open();
  ButtonParams(std::move(onTapButton));
  Show(_NoButton, true);
  if (engine::Text* text = _Message.Get()) text->SetText(message);
  if (CostUseCheckContent* panel = _CostUseCheckContent.Get()) panel->SetParams(cost, useFlag);
  // The two law buttons take turns: useFlag true shows the commercial transactions one, false the
  // payment services one.
  Show(_LawButton, useFlag);
  Show(_FSLButton, !useFlag);
  SetSubMessage(subMessage);
}

void ItemToCostDialogue::AchieveContents(std::shared_ptr<const EntityItemAcquireResult> result, const ItemUnits& items,
                                         const std::string& message) {
  // Named before Open, so the reward sound is in place by the time the panel opens.
  SetSeClipName(kRewardOpenSound);
  Open();
  if (BaseSystem::UI::SinkButton* yes = _YesButton.Get()) {
    if (engine::Text* caption = yes->GetComponentInChildren<engine::Text>(true))
      caption->SetText(ID2Text::ToText(kRewardButtonLabel));
    yes->SetSeClipName(kRewardButtonSound);
  }
  // There is no choice to report, but the buttons still need their wiring. This comes before the
  // handler below because ButtonParams sets a close handler too.
  ButtonParams(nullptr);
  if (CoinShopItemContent* panel = _CoinShopContent.Get()) panel->SetParams(items);
  if (engine::Text* text = _Message.Get()) text->SetText(message);
  // The handler shares ownership of the result, which keeps the data alive until the closing
  // animation ends, even after the caller has let go of it.
  SetOnAnimationDone([self = engine::Ref<ItemToCostDialogue>(this), result = std::move(result)](bool closing) {
    if (closing && self) self->AutoSynthesis(result.get());
  });
}

// --- acquisition summary -----------------------------------------------------------------------

void ItemToCostDialogue::AutoSynthesis(const EntityItemAcquireResult* result) const {
  if (!result) return;
  using namespace Ostrel::Network::Models;
  // Three groups make up the summary: updated characters and buddies, new ones that came already
  // grown, and medals among the converted items.
  std::vector<std::shared_ptr<EntityUserCharacter>> characters;
  std::vector<std::shared_ptr<EntityUserBuddy>> buddies;
  std::vector<Outgame::ItemContentData> items;
  // Takes an absent list as empty and passes over null entries, so the collectors below need no
  // checks of their own.
  const auto each = [](const auto& list, auto&& take) {
    if (!list) return;
    for (const auto& entry : *list)
      if (entry) take(entry);
  };
  const auto medals = [&items](const std::shared_ptr<EntityItemUnit>& unit) {
    // Converted items of other types are left out of the summary.
    if (unit->item_type == static_cast<int32_t>(MasterItemType::Medals)) items.emplace_back(*unit);
  };
  if (const EntityGetCharacters* part = result->character.get()) {
    each(part->update_characters, [&](const auto& c) { characters.push_back(c); });
    // A first copy only counts when it came already grown.
    each(part->new_characters, [&](const auto& c) {
      if (c->grow_rank > 0) characters.push_back(c);
    });
  }
  if (const EntityGetBuddies* part = result->buddy.get()) {
    each(part->update_buddies, [&](const auto& b) { buddies.push_back(b); });
    // A new buddy at skill level 1 is left out, as a new character at rank 0 is; level 2 goes in.
    each(part->new_buddies, [&](const auto& b) {
      if (b->skill_level > 1) buddies.push_back(b);
    });
  }
  if (result->character) each(result->character->converted_items, medals);
  if (result->buddy) each(result->buddy->converted_items, medals);
  // Nothing grown and no medals: no summary dialog opens.
  if (characters.empty() && buddies.empty() && items.empty()) return;
  // Placed beside this dialog, not inside it, since this one has just finished closing.
  LobbyRouter::Instance().openAutoCompositionResultDialog(GetTransform()->Parent(), std::move(characters),
                                                          std::move(buddies), std::move(items));
}

// --- buttons -----------------------------------------------------------------------------------

void ItemToCostDialogue::ButtonParams(OnTapButton onTapButton) {
  _onTapButton = std::move(onTapButton);
  // Listeners are added, not replaced, so a dialog should go through one set-up only; a second
  // would bind every button again.
  const std::array<std::pair<BaseSystem::UI::SinkButton*, void (ItemToCostDialogue::*)()>, 4> wiring{{
      {_NoButton.Get(), &ItemToCostDialogue::OnNo},
      {_YesButton.Get(), &ItemToCostDialogue::OnYes},
      {_LawButton.Get(), &ItemToCostDialogue::OnCommercialLaw},
      {_FSLButton.Get(), &ItemToCostDialogue::OnPaymentLaw},
  }};
  for (const auto& [button, action] : wiring) {
    if (!button) continue;
    // The buttons are the dialog's children: the subscriptions end with the dialog.
    button->onAnimationDone().AddListener(
        [self = engine::Ref<ItemToCostDialogue>(this), ref = engine::Ref<BaseSystem::UI::SinkButton>(button),
         action](engine::Object*) {
          // Runs after the button's own press animation, so either object may be gone by then.
          if (self && ref) self->OnButton(ref.Get(), action);
        });
  }
  // The callback waits for the closing animation and gets whatever _result holds, also when the
  // dialog was closed by something other than yes or no.
  SetOnAnimationDone([self = engine::Ref<ItemToCostDialogue>(this)](bool closing) {
    if (!closing || !self || !self->_onTapButton) return;
    // Taken out first: the choice is reported once, whatever the callback does.
    OnTapButton callback = std::move(self->_onTapButton);
    // A moved-from std::function is left in an unspecified state; the explicit null makes the
    // check above reliable on a later close.
    self->_onTapButton = nullptr;
    callback(self->_result);
  });
}

void ItemToCostDialogue::OnButton(BaseSystem::UI::SinkButton* button, void (ItemToCostDialogue::*action)()) {
  // A hidden button does nothing, and while the shield is up no press counts: the first press
  // is the only one. Once closing, by whatever way, the outcome is settled.
  if (!Shown(button) || ShieldOn() || isClose()) return;
  (this->*action)();
}

void ItemToCostDialogue::OnNo() {
  // Shield and result are set before Close, since the closing handler reads _result; OnYes keeps
  // the same order.
  SetShield(true);
  _result = Result::NO;
  Close();
}

void ItemToCostDialogue::OnYes() {
  SetShield(true);
  _result = Result::YES;
  Close();
}

void ItemToCostDialogue::OnCommercialLaw() {
  OpenLawPage(kCommercialLawTitle, GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW);
}

void ItemToCostDialogue::OnPaymentLaw() { OpenLawPage(kPaymentLawTitle, GAMEDEFINE::URL_FUND_SETTLEMENT_LAW); }

void ItemToCostDialogue::OpenLawPage(const char* titleLabel, const std::string& address) {
  // Up while the page is open, so no press reaches yes or no behind it. Unlike those two, the page
  // lowers it again on closing, and the player can still choose.
  SetShield(true);
  CommonWebViewPanel* panel = CommonWebViewPanel::Create(ID2Text::ToText(titleLabel), address, false);
  if (!panel) {
    // No page to wait for: the dialog must not stay locked.
    SetShield(false);
    return;
  }
  panel->SetOnAnimationDone([self = engine::Ref<ItemToCostDialogue>(this)](bool closing) {
    // The handler is told of the opening as well; only the closing unlocks the dialog.
    if (closing && self) self->SetShield(false);
  });
}

void ItemToCostDialogue::SetShield(bool on) {
  if (BaseSystem::UI::UICollider* shield = _UICollider.Get()) shield->SetEnabled(on);
}

bool ItemToCostDialogue::ShieldOn() const {
  // Without a collider there is no lock: this answers false, and OnButton then relies on the
  // visibility and isClose checks.
  const BaseSystem::UI::UICollider* shield = _UICollider.Get();
  return shield && shield->Enabled();
}

void ItemToCostDialogue::SetSubMessage(const std::string& subMessage) {
  // An empty text leaves the line hidden, as Awake set it.
  if (subMessage.empty()) return;
  if (engine::Text* text = _SubMessage.Get()) text->SetText(subMessage);
  Show(_SubMessage, true);
}

ENGINE_REGISTER_TYPE(ItemToCostDialogue);

}  // namespace OutGame
