#pragma once
// The dialog in which the player sets how far a buddy or a weapon is enhanced: by target
// levels paid in fc, or by a count of buddy experience items; it shows the cost or the items
// used and what is left, and hands the amount to the confirmation panel.
#include <cstdint>
#include <memory>

#include "outgame/coreassets/CoreAssetContent.h"
#include "outgame/coreassets/GrowthChangesInfo.h"
#include "outgame/coreassets/IGrowthPanels.h"
#include "ui/ZoomInPanel.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace OutGame::CoreAssets {

class EnhancementConsole : public BaseSystem::UI::ZoomInPanel, public IEnhancementConsole {
 public:
  // --- IEnhancementConsole ----------------------------------------------------------------------
  void Clear() override;
  // The row's item id tells the mode (0 for the fc rows); `posessions` the count held.
  void SetParams(const GrowthApproachData& row) override;
  int32_t consumptionFc() const override { return _consumptionFc; }
  int32_t number() const override { return _number; }

  void SetParams(std::shared_ptr<CoreAssetContent> target, bool useItem, int32_t posessions);
  void SetNumber(int32_t value);
  void UpdateConsole();
  void OnClickPlusMinus(int add);
  void OnClickMax();
  void OnClickReset() { Clear(); UpdateConsole(); }
  void OnClickDecide();
  void OnClickCancel();

  // Fc that brings the target to newLevel; 0 when that is no rise, or when fc buys no
  // experience.
  static int32_t GetConsumptionFC(const CoreAssetContent& target, int32_t newLevel);
  int32_t GetProduceExp(GameDefine::CoreAssetType type, int32_t consumptionFc) const;
  // The item maximum: the most items held that waste no whole item at the level limit. The
  // search tries every count down from the items held; MaxItems finds the same count by sum.
  static int32_t MaxItems(const Ostrel::Network::Models::EntityUserBuddy& buddy, int32_t levelLimit, int32_t posessions,
                          int32_t point);
  static int32_t MaxItemsBySearch(const Ostrel::Network::Models::EntityUserBuddy& buddy, int32_t levelLimit,
                                  int32_t posessions, int32_t point);

  bool isBuddy() const { return _target && _target->isBuddy(); }
  bool useItem() const { return _useItem; }
  int32_t newLevel() const { return _newLevel; }
  int32_t produceExp() const { return _produceExp; }

  struct References {
    engine::Text* title = nullptr;
    engine::Text* explanation = nullptr;
    engine::Selectable* plus = nullptr;
    engine::Selectable* minus = nullptr;
    engine::Selectable* max = nullptr;
    engine::Selectable* reset = nullptr;
    engine::Text* number = nullptr;
    engine::Text* box1Name = nullptr;
    engine::Text* box1Value = nullptr;
    engine::Text* box2Name = nullptr;
    engine::Text* box2Value = nullptr;
    engine::Selectable* decide = nullptr;
    engine::Selectable* cancel = nullptr;
  };
  void SetReferences(const References& r);
  References references() const;
  GrowthChangesInfo* changes() const { return _CHANGES.Get(); }

  static void DescribeFields(auto& f) {
    using C = EnhancementConsole;
    ZoomInPanel::DescribeFields(f);
    f.Field("_TITLE", &C::_TITLE);
    f.Field("_EXPLANATION", &C::_EXPLANATION);
    f.Field("_PLUS_BUTTON", &C::_PLUS_BUTTON);
    f.Field("_MINUS_BUTTON", &C::_MINUS_BUTTON);
    f.Field("_MAX_BUTTON", &C::_MAX_BUTTON);
    f.Field("_RESET_BUTTON", &C::_RESET_BUTTON);
    f.Field("_NUMBER", &C::_NUMBER);
    f.Field("_BOX1_NAME", &C::_BOX1_NAME);
    f.Field("_BOX1_VALUE", &C::_BOX1_VALUE);
    f.Field("_BOX2_NAME", &C::_BOX2_NAME);
    f.Field("_BOX2_VALUE", &C::_BOX2_VALUE);
    f.Field("_CHANGES", &C::_CHANGES);
    f.Field("_DECIDE_BUTTON", &C::_DECIDE_BUTTON);
    f.Field("_CANCEL_BUTTON", &C::_CANCEL_BUTTON);
  }

 private:
  static bool WastesNoItem(const Ostrel::Network::Models::EntityUserBuddy& buddy, int32_t levelLimit, int32_t count,
                           int32_t point);
  void SetInteractable(engine::Selectable* button, bool on);

  engine::Ref<engine::Text> _TITLE;
  engine::Ref<engine::Text> _EXPLANATION;
  engine::Ref<engine::Selectable> _PLUS_BUTTON;
  engine::Ref<engine::Selectable> _MINUS_BUTTON;
  engine::Ref<engine::Selectable> _MAX_BUTTON;
  engine::Ref<engine::Selectable> _RESET_BUTTON;
  engine::Ref<engine::Text> _NUMBER;
  engine::Ref<engine::Text> _BOX1_NAME;
  engine::Ref<engine::Text> _BOX1_VALUE;
  engine::Ref<engine::Text> _BOX2_NAME;
  engine::Ref<engine::Text> _BOX2_VALUE;
  engine::Ref<engine::Selectable> _DECIDE_BUTTON;
  engine::Ref<engine::Selectable> _CANCEL_BUTTON;
  engine::Ref<GrowthChangesInfo> _CHANGES;
  std::shared_ptr<CoreAssetContent> _target;
  bool _useItem = false;
  int32_t _fc = 0;
  int32_t _posessions = 0;
  int32_t _number = 0;
  int32_t _consumptionFc = 0;
  int32_t _newLevel = 0;
  int32_t _produceExp = 0;
};

}  // namespace OutGame::CoreAssets
