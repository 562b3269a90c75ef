/*
 * Two small display panels: one previews a held amount before and after a transaction, the other
 * shows the currency balance and its two parts. Each is filled by one SetParams call, which also
 * activates its object, and neither follows later changes by itself.
 */
#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/MasterItemTypeCostCheck.h"

namespace OutGame {

// The held amount of a cost before and after paying (or buying) it.
class CostUseCheckContent : public engine::Behaviour {
 public:
  static constexpr const char* COST_NOW = "c_consideration_now";
  // Label for the amount left after paying, used for every cost type except Medals.
  static constexpr const char* COST_AFTER = "c_consideration_after_use";
  // Label for the case where isUse is false and the amount is added.
  static constexpr const char* GEM_AFTER = "c_buy_after_count";
  // Replaces COST_AFTER when the cost type is Medals.
  static constexpr const char* EXCHANGE_AFTER = "c_exchange_after";

  // Shows the panel; `isUse` subtracts the cost, otherwise it is added.
  void SetParams(const MasterItemTypeCostCheck::CostData& cost, bool isUse);

  engine::Image* costImage() const { return _CostImage.Get(); }
  engine::Text* beforeText() const { return _BeforeText.Get(); }
  engine::Text* beforeValue() const { return _BeforeValue.Get(); }
  engine::Text* afterText() const { return _AfterText.Get(); }
  engine::Text* afterValue() const { return _AfterValue.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_CostImage", &CostUseCheckContent::_CostImage);
    f.Field("_BeforeText", &CostUseCheckContent::_BeforeText);
    f.Field("_BeforeValue", &CostUseCheckContent::_BeforeValue);
    f.Field("_AfterText", &CostUseCheckContent::_AfterText);
    f.Field("_AfterValue", &CostUseCheckContent::_AfterValue);
  }

 private:
  engine::Ref<engine::Image> _CostImage;
  engine::Ref<engine::Text> _BeforeText;
  // The held amount as it stands, in both cases.
  engine::Ref<engine::Text> _BeforeValue;
  engine::Ref<engine::Text> _AfterText;
  // With 500 held and a cost of 120 this shows 380 when isUse is true and 620 otherwise, in the
  // falling or the rising colour.
  engine::Ref<engine::Text> _AfterValue;
};

// The signed-in player's paid-currency balance: the total, the bought and the free part.
class GemCostCheckContent : public engine::Behaviour {
 public:
  // Reads the balances from User at the moment of the call, so call it again after they change.
  void SetParams();

  engine::Text* gemTotal() const { return _GemTotal.Get(); }
  engine::Text* payGem() const { return _PayGem.Get(); }
  engine::Text* freeGem() const { return _FreeGem.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_GemTotal", &GemCostCheckContent::_GemTotal);
    f.Field("_PayGem", &GemCostCheckContent::_PayGem);
    f.Field("_FreeGem", &GemCostCheckContent::_FreeGem);
  }

 private:
  engine::Ref<engine::Text> _GemTotal;
  engine::Ref<engine::Text> _PayGem;
  engine::Ref<engine::Text> _FreeGem;
};

}  // namespace OutGame
