#pragma once
// An enemy's special charges as a row of pips on its status panel: shown up to the charger's
// maximum, lit up to its current charge. The charger holds the state; the gauge only follows it.
#include <cstdint>

#include "battle/actors/SpecialCharger.h"
#include "engine/RefList.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "platform/reactive/Subscription.h"

namespace Battle::Hud {

class ChargeGauge : public foundation::CachedBehaviour {
 public:
  static constexpr float ChargeIconSpan = 28.0F;
  static constexpr float GaugeFrameWidthMin = 44.0F;
  static constexpr float GaugeFrameWidthMax = 184.0F;

  // The template pip; it is the first of `chargeIcons`.
  engine::Ref<engine::Toggle> chargeIcon;
  engine::RefList<engine::Toggle> chargeIcons;

  // Binds the gauge to `charger`; a charger without charges hides the gauge.
  void Initialize(SpecialCharger* charger);
  void CreateGaugeCount();
  void UpdateGauge(int32_t currentCharge);
  void UpdateMaxChargeCount(int32_t maxCharge);
  void UpdateChargeGaugeFrameWidth();

  SpecialCharger* charger() const { return charger_.Get(); }

  static void DescribeFields(auto& f) { f.Field("chargeIcon", &ChargeGauge::chargeIcon); }

 protected:
  void OnDestroy() override { Detach(); }

 private:
  void Detach();
  int32_t MaxCharge() const { return charger_ ? charger_->max() : 0; }

  engine::Ref<SpecialCharger> charger_;
  platform::reactive::Subscription currentSubscription_;
  platform::reactive::Subscription maxSubscription_;
};

}  // namespace Battle::Hud
