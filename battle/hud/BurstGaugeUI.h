#pragma once
// The burst gauge of one actor on its panel: characters show the value as a percentage and a
// full mark in burst; enemies follow their special state, with the remaining activation turns
// while in Activation. The gauge and the states stay the actor's; these only show them.
#include <cstdint>

#include "battle/hud/ActorIcon.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/reactive/Subscription.h"

namespace Battle::Burst {
class BurstGauge;
}

namespace Battle::Hud {

class BurstGaugeUI : public ActorUI {
 public:
  using ActorUI::Initialize;
  engine::Ref<engine::Text> burstRate;
  engine::Ref<engine::Slider> burstSlider;
  engine::Ref<engine::SceneObject> gaugeMax;

  virtual void UpdateBurstGauge(int32_t level, float value);
  virtual void OnBurstChange(bool isBurst);
  void OnChangedForceActivationState(bool activation);

  // The bound actor's gauge; null without one.
  Burst::BurstGauge* gauge() const;
  // Forced activation is on for the bound actor.
  bool forceActivation() const;

  static void DescribeFields(auto& f) {
    f.Field("burstRate", &BurstGaugeUI::burstRate);
    f.Field("burstSlider", &BurstGaugeUI::burstSlider);
    f.Field("gaugeMax", &BurstGaugeUI::gaugeMax);
  }

 protected:
  void Initialize() override;
  void ChangeTarget(Actor* next) override;
  void Update() override;
  void OnDestroy() override;
  void SetBar(float value);

 private:
  void Unbind();

  engine::Ref<Actor> bound_;
  Burst::BurstGauge* boundGauge_ = nullptr;
  bool burstWatched_ = false;
  bool lastBurst_ = false;
};

class EnemySimpleBurstGaugeUI : public BurstGaugeUI {
 public:
  using BurstGaugeUI::Initialize;
  engine::Ref<engine::Image> gaugeMaxImage;
  engine::Ref<engine::Text> activationRestTurn;

  void UpdateBurstGauge(int32_t level, float value) override;
  // The enemy gauges follow the special state, not the burst flag.
  void OnBurstChange(bool) override {}
  void UpdateActivationRestTurn();
  void OnEndTurn(int32_t turn, bool instant);

  static void DescribeFields(auto& f) {
    BurstGaugeUI::DescribeFields(f);
    f.Field("gaugeMaxImage", &EnemySimpleBurstGaugeUI::gaugeMaxImage);
    f.Field("activationRestTurn", &EnemySimpleBurstGaugeUI::activationRestTurn);
  }

 protected:
  void Initialize() override;
  void OnDestroy() override;
  bool inActivation() const;

 private:
  void OnSpecialState(bool activation);

  platform::reactive::Subscription subscription_;
  bool endTurnBound_ = false;
};

class EnemyBurstGaugeUI : public EnemySimpleBurstGaugeUI {
 public:
  using EnemySimpleBurstGaugeUI::Initialize;
  engine::Ref<engine::SceneObject> gaugeMaxFrame;

  static void DescribeFields(auto& f) {
    EnemySimpleBurstGaugeUI::DescribeFields(f);
    f.Field("gaugeMaxFrame", &EnemyBurstGaugeUI::gaugeMaxFrame);
  }

 protected:
  void Initialize() override;
  void OnDestroy() override;

 private:
  platform::reactive::Subscription disposable_;
};

}  // namespace Battle::Hud
