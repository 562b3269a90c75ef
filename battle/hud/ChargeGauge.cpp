/*
 * Shows a charger's count as a row of toggles, lit up to the current charge and visible up to the
 * maximum. Initialize drops the old subscriptions, prepares the pips and then subscribes to both
 * numbers, so later changes arrive through UpdateGauge and UpdateMaxChargeCount. The frame is
 * refitted when the maximum changes.
 */
#include "battle/hud/ChargeGauge.h"

#include <algorithm>
#include <string>

#include "app/GameDefine.h"
#include "engine/Templates.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Battle::Hud {

void ChargeGauge::Initialize(SpecialCharger* charger) {
  Detach();
  charger_ = charger;
  // The old subscriptions are already gone at this point, so a hidden gauge gets no updates.
  if (!charger || charger->max() == 0) {
    cachedSceneObject()->SetActive(false);
    return;
  }
  // The pips must exist before the subscriptions, whose handlers walk chargeIcons.
  CreateGaugeCount();
  cachedSceneObject()->SetActive(true);
  engine::Ref<ChargeGauge> self(this);
  currentSubscription_ = charger->currentCharge().Subscribe([self](int32_t n) {
    if (self) self->UpdateGauge(n);
  });
  maxSubscription_ = charger->maxCharge().Subscribe([self](int32_t max) {
    if (self) self->UpdateMaxChargeCount(max);
  });
  const int32_t current = charger->current();
  const int32_t max = charger->max();
  for (size_t i = 0; i < chargeIcons.size(); ++i) {
    engine::Toggle* pip = chargeIcons[i].Get();
    if (!pip) continue;
    const auto index = static_cast<int64_t>(i);
    // With 2 of 5 charged, pips 0 and 1 are lit, 2 to 4 are shown unlit and any others are hidden.
    pip->SetIsOn(index < current);
    pip->GetSceneObject()->SetActive(index < max);
  }
}

void ChargeGauge::CreateGaugeCount() {
  constexpr auto kPips = static_cast<size_t>(GameDefine::GAMEDEFINE::ChargeGaugeMaxCount);
  if (chargeIcons.size() < kPips && chargeIcon) {
    engine::SceneObject* original = chargeIcon->GetSceneObject();
    engine::Transform* parent = original->GetTransform()->Parent();
    for (size_t n = 0; n < kPips; ++n) {
      // Starting from an empty list, the first pass takes the template itself and the others clone
      // it, giving kPips in all; the first clone is ChargeCount_1.
      if (chargeIcons.empty()) {
        chargeIcons.emplace_back(chargeIcon.Get());
        continue;
      }
      engine::SceneObject* clone = engine::Instantiate(original, parent);
      clone->SetName("ChargeCount_" + std::to_string(chargeIcons.size()));
      chargeIcons.emplace_back(clone->GetComponent<engine::Toggle>());
    }
  }
  UpdateChargeGaugeFrameWidth();
}

void ChargeGauge::UpdateGauge(int32_t currentCharge) {
  // Every pip follows the charge, so a charge that falls turns the pips above it off.
  for (size_t i = 0; i < chargeIcons.size(); ++i)
    if (engine::Toggle* pip = chargeIcons[i].Get()) pip->SetIsOn(static_cast<int64_t>(i) < currentCharge);
}

void ChargeGauge::UpdateMaxChargeCount(int32_t maxCharge) {
  const int32_t current = charger_ ? charger_->current() : 0;
  // Pips below the current charge are left alone. The floor of 0 stops a negative charge from
  // turning into a huge unsigned index.
  for (size_t i = static_cast<size_t>(std::max(current, 0)); i < chargeIcons.size(); ++i) {
    engine::Toggle* pip = chargeIcons[i].Get();
    if (!pip) continue;
    pip->SetIsOn(false);
    pip->GetSceneObject()->SetActive(static_cast<int64_t>(i) < maxCharge);
  }
  UpdateChargeGaugeFrameWidth();
}

// One pip takes the minimum width and each further one adds a span: a maximum of 4 gives the
// minimum plus three spans, capped at GaugeFrameWidthMax.
void ChargeGauge::UpdateChargeGaugeFrameWidth() {
  auto* rect = dynamic_cast<engine::RectTransform*>(cachedTransform());
  if (!rect) return;
  // Widened: the maximum comes from battle data.
  const double width = (static_cast<double>(MaxCharge()) - 1.0) * ChargeIconSpan + GaugeFrameWidthMin;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                  static_cast<float>(std::clamp<double>(width, GaugeFrameWidthMin, GaugeFrameWidthMax)));
}

void ChargeGauge::Detach() {
  currentSubscription_.Dispose();
  maxSubscription_.Dispose();
}

ENGINE_REGISTER_TYPE(ChargeGauge);

}  // namespace Battle::Hud
