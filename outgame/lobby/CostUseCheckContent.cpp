#include "outgame/lobby/CostUseCheckContent.h"

#include <string>

#include "app/GameDefine.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "net/player/User.h"
#include "platform/text/NumberFormat.h"
#include "ui/QoUICommonResources.h"

namespace OutGame {

using GameDefine::SYSTEM;
using QoTextExtentions::ID2Text;

namespace {

// Grouped thousands, no decimals, in the culture in force.
std::string N0(int64_t value) { return platform::text::FormatInteger(value, "N0").value_or(std::to_string(value)); }

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

void CostUseCheckContent::SetParams(const MasterItemTypeCostCheck::CostData& cost, bool isUse) {
  GetSceneObject()->SetActive(true);
  if (engine::Image* image = _CostImage.Get()) {
    QoUI::QoUICommonResources* resources =
        QoUI::QoUICommonResources::IsExist() ? QoUI::QoUICommonResources::instance() : nullptr;
    // The sheet answers an index outside it with its first sprite; an unloaded sheet has none.
    if (resources && resources->iconItems.Length() > 0) image->SetSprite(resources->iconItems[cost.icon_id].Get());
  }
  if (engine::Text* after = _AfterValue.Get())
    after->SetColor(engine::Color(isUse ? SYSTEM::FallParameterColor : SYSTEM::RiseParameterColor));
  SetText(_BeforeText, ID2Text::ToFormattedString(COST_NOW, ""));
  // Widened: a held amount and a price from the server may not fit together in 32 bits.
  const int64_t held = cost.user_amount;
  if (isUse) {
    SetText(_AfterText,
            ID2Text::ToText(cost.type == GameDefine::MasterItemType::Medals ? EXCHANGE_AFTER : COST_AFTER));
    SetText(_BeforeValue, N0(held));
    SetText(_AfterValue, N0(held - cost.amount));
  } else {
    SetText(_AfterText, ID2Text::ToText(GEM_AFTER));
    SetText(_BeforeValue, N0(held));
    SetText(_AfterValue, N0(held + cost.amount));
  }
}

void GemCostCheckContent::SetParams() {
  using Ostrel::Network::User;
  GetSceneObject()->SetActive(true);
  SetText(_GemTotal, N0(User::coin()));
  SetText(_PayGem, N0(User::payCoin()));
  SetText(_FreeGem, N0(User::freeCoin()));
}

ENGINE_REGISTER_TYPE(CostUseCheckContent);
ENGINE_REGISTER_TYPE(GemCostCheckContent);

}  // namespace OutGame
