#pragma once
// The scene the presentation benchmarks play in: actors whose model animators play slot clips
// full of events through the clip-event relay, each with its transform pusher and its movement
// and turning parts. A further benchmark of this binary (bench/presentation/*.cpp) builds on
// the same world.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/MotionState.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActorAnimatorReceiver.h"
#include "battle/presentation/ActorMove.h"
#include "battle/presentation/ActorStateMachineBehaviour.h"
#include "battle/presentation/ActorSwing.h"
#include "battle/presentation/TransformPusher.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/MotionBalancer.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"

namespace presentation_bench {

constexpr float kFrame = 1.0f / 30;

// Every operator new of the binary so far (the counter is in presentation_bench.cpp).
std::size_t Allocations();

// A clip of `count` events spread over its length, of the names the relay passes on and others.
inline std::unique_ptr<engine::AnimationClip> EventClip(const std::string& name, int count, float length = 1.0f) {
  static const char* const names[] = {"OnAnimationHit", "OnAnimationShiftEx", "OnEffect", "OnSound",
                                      "OnAnimationGainChain"};
  auto clip = std::make_unique<engine::AnimationClip>();
  clip->SetName(name);
  clip->SetLength(length);
  for (int i = 0; i < count; ++i)
    clip->MutableEvents().push_back({.time = length * static_cast<float>(i) / static_cast<float>(count),
                            .functionName = names[i % 5],
                            .intParameter = i});
  return clip;
}

// Owns the controllers and clips; the world is reset before they go.
class World {
 public:
  explicit World(int layers = 1) : layers_(layers) {
    engine::World::Reset();
    Battle::BattleTime::Initialize();
    // The relay knows base-layer states only: every layer is named so.
    for (int layer = 0; layer < layers_; ++layer) base_.AddLayer("Base Layer");
    for (int slot = 0; slot < Battle::kMotionSlotCount; ++slot) {
      const std::string name = std::string("Slot") + (slot < 10 ? "0" : "") + std::to_string(slot);
      auto placeholder = std::make_unique<engine::AnimationClip>();
      placeholder->SetName("Dummy_" + name);
      placeholder->SetLength(1.0f);
      base_.AddClip(placeholder.get());
      for (int layer = 0; layer < layers_; ++layer) {
        base_.AddState({name, 1.0f, true, 1.0f, ""}, layer);
        base_.SetStateMotion(layer, name, placeholder->Name());
      }
      clips_.push_back(std::move(placeholder));
    }
    for (int layer = 0; layer < layers_; ++layer) Battle::ActorStateMachineBehaviour::AddToStates(base_, layer);
  }
  ~World() { engine::World::Reset(); }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  struct Figure {
    Battle::Actor* actor = nullptr;
    engine::Animator* animator = nullptr;
    Battle::Pusher::TransformPusher* pusher = nullptr;
  };

  // An actor with its motion parts; with `animated`, its model plays a clip of `events` events.
  Figure AddActor(bool animated, int events = 20) {
    Figure figure;
    auto* object = engine::SceneObject::Create("Actor");
    object->AddComponent<Battle::ActorEvents>();
    object->AddComponent<Battle::ActorStatus>();
    auto* anime = object->AddComponent<Battle::ActorAnimation>();
    figure.actor = object->AddComponent<Battle::Actor>();
    object->AddComponent<Battle::AbsorbMotionOffset>();
    object->AddComponent<Battle::MotionBalancer>();
    object->AddComponent<Battle::ActorMove>();
    object->AddComponent<Battle::ActorSwing>();
    figure.pusher = object->AddComponent<Battle::Pusher::TransformPusher>();
    if (!animated) return figure;
    auto over = std::make_unique<engine::AnimatorOverrideController>(base_);
    auto* model = engine::SceneObject::Create("model");
    model->GetTransform()->SetParent(object->GetTransform(), false);
    figure.animator = model->AddComponent<engine::Animator>();
    figure.animator->SetRuntimeAnimatorController(over.get());
    anime->Initialize(model->GetTransform());
    model->AddComponent<Battle::ActorAnimatorReceiver>()->actor = figure.actor;
    auto clip = EventClip("motion" + std::to_string(controllers_.size()), events);
    anime->AssignMotion(clip.get(), nullptr, Battle::WeaponForm::Short);
    anime->PlaySlot(clip.get(), false, false, Battle::BalancerMode::Normal, 0.0f, 0.0f);
    controllers_.push_back(std::move(over));
    clips_.push_back(std::move(clip));
    return figure;
  }

  // A model under `actor` playing, on each of the world's layers, its own clip of `events` events
  // named `clipPrefix` + the layer, through the relay.
  engine::Animator* AddLayeredModel(Battle::Actor* actor, const std::string& clipPrefix, int events) {
    auto over = std::make_unique<engine::AnimatorOverrideController>(base_);
    for (int layer = 0; layer < layers_; ++layer) {
      auto clip = EventClip(clipPrefix + std::to_string(layer), events);
      over->SetClip("Dummy_Slot0" + std::to_string(layer), clip.get());
      clips_.push_back(std::move(clip));
    }
    auto* model = engine::SceneObject::Create("model");
    model->GetTransform()->SetParent(actor->GetTransform(), false);
    auto* animator = model->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(over.get());
    model->AddComponent<Battle::ActorAnimatorReceiver>()->actor = actor;
    for (int layer = 0; layer < layers_; ++layer) animator->Play("Slot0" + std::to_string(layer), layer, 0.0f);
    controllers_.push_back(std::move(over));
    return animator;
  }

  engine::RuntimeAnimatorController& base() { return base_; }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::FrameDriver::Step(kFrame);
  }

 private:
  int layers_;
  engine::RuntimeAnimatorController base_{"Character"};
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  std::vector<std::unique_ptr<engine::AnimatorOverrideController>> controllers_;
};

}  // namespace presentation_bench
