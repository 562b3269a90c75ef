#pragma once
// The whole battle's actors with their movement and motion parts: a model built by the
// presentation's actor builder on a controller whose every motion carries clip events for the
// relay (absorption on and off, balancer modes, a name the relay drops), the offset absorber and
// the balancer, the walk and swing parts and the transform pusher from the template, the round's
// walks and turns played by them, and the motion services behind the action assist. None of
// this decides anything, so the course must stay the one the stand-ins give.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/IActorBuilder.h"
#include "battle/actors/MotionState.h"
#include "battle/flow/ActorInfo.h"
#include "battle/presentation/ActorMotionServices.h"
#include "battle/presentation/ActorMove.h"
#include "battle/presentation/ActorPartsBuilder.h"
#include "battle/presentation/ActorSwing.h"
#include "battle/presentation/IActorMotionServices.h"
#include "battle/presentation/TransformPusher.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/ActorModelRecipe.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "tests/support/FakeRoundServices.h"

namespace Battle::testing {

// One model recipe for every actor: a skeleton with its offset node under an animator whose
// named motions each play a clip of `seconds` with the relay's events at fixed shares of it.
class MotionFixture {
 public:
  explicit MotionFixture(float seconds) {
    const float length = seconds > 0 ? seconds : 1.0f;
    for (int s = 0; s < static_cast<int>(MotionState::Slot00); ++s) {
      const std::string name(ActorAnimation::StateName(static_cast<MotionState>(s)));
      auto clip = std::make_unique<engine::AnimationClip>();
      clip->SetName("fixture_" + name);
      clip->SetLength(length);
      clip->MutableEvents() = {
          {.time = 0.1f * length, .functionName = "OnActiveAbsorbPosition"},
          {.time = 0.3f * length, .functionName = "OnBalancerMode", .intParameter = static_cast<int>(BalancerMode::AbsorbRoot)},
          {.time = 0.5f * length, .functionName = "OnNotRelayed"},
          {.time = 0.6f * length, .functionName = "OnBalancerMode", .intParameter = static_cast<int>(BalancerMode::ResetNormal)},
          {.time = 0.8f * length, .functionName = "OnDeactiveAbsorbPosition"},
      };
      // The base plays placeholders; the override fills their slots, as a character's does.
      auto placeholder = std::make_unique<engine::AnimationClip>();
      placeholder->SetName("Dummy_" + name);
      placeholder->SetLength(length);
      base.AddClip(placeholder.get());
      const bool loop = s == static_cast<int>(MotionState::Idle) || s == static_cast<int>(MotionState::IdleLong) ||
                        s == static_cast<int>(MotionState::Run) || s == static_cast<int>(MotionState::RunLong);
      base.AddState({name, length, loop, 1.0f, ""});
      base.SetStateMotion(0, name, placeholder->Name());
      slots.emplace_back(placeholder->Name(), clip.get());
      clips.push_back(std::move(placeholder));
      clips.push_back(std::move(clip));
    }
    controller = std::make_unique<engine::AnimatorOverrideController>(base);
    for (const auto& [slot, clip] : slots) controller->SetClip(slot, clip);
    engine::SceneObject* chara = engine::SceneObject::CreateTemplate("WholeBattleModel", nullptr);
    chara->AddComponent<engine::Animator>();
    engine::SceneObject* offset = engine::SceneObject::CreateTemplate(ActorModel::CHARA_OFFSET_NAME, chara);
    engine::SceneObject* root = engine::SceneObject::CreateTemplate("joint_Root", offset);
    engine::SceneObject::CreateTemplate("joint_Hand", root);
    recipe.modelTemplate = chara;
    recipe.actorModelWeaponAttachName = {"joint_Hand"};
    recipe.anicon = controller.get();
  }

  engine::RuntimeAnimatorController base{"WholeBattleMotions"};
  std::unique_ptr<engine::AnimatorOverrideController> controller;
  std::vector<std::pair<std::string, engine::AnimationClip*>> slots;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  ActorModelRecipe recipe;
};

// The presentation's actor builder over the stand-in's states, with every actor's assets
// taking the fixture's model where theirs has none.
class MotionPartsBuilder : public IActorBuilder {
 public:
  MotionPartsBuilder(std::shared_ptr<IActorBuilder> inner, std::shared_ptr<MotionFixture> fixture)
      : parts_(std::make_shared<Presentation::ActorPartsBuilder>(std::move(inner))), fixture_(std::move(fixture)) {}

  void BuildModel(Actor& actor, const ActorInfo& info) override {
    ActorInfo modelled = info;
    const ActorModelRecipe* recipe = info.assets ? info.assets->recipe.Get() : nullptr;
    const bool bare = !recipe || !recipe->modelTemplate;
    if (bare || dress) {
      // A copy: the store's assets stay as the store loaded them.
      modelled.assets = kept_.emplace_back(info.assets ? std::make_shared<ActorAssets>(*info.assets)
                                                       : std::make_shared<ActorAssets>());
      if (bare) modelled.assets->recipe = &fixture_->recipe;
      if (dress) dress(*modelled.assets, info);
    }
    dressed_[&actor] = modelled.assets;
    parts_->BuildModel(actor, modelled);
  }
  void BuildActions(Actor& actor, const ActorInfo& info) override {
    ActorInfo modelled = info;
    if (auto found = dressed_.find(&actor); found != dressed_.end()) modelled.assets = found->second;
    parts_->BuildActions(actor, modelled);
  }

  // Fills in an actor's copied assets before its model step (the weapon the scripts use).
  std::function<void(ActorAssets&, const ActorInfo&)> dress;

 private:
  std::shared_ptr<Presentation::ActorPartsBuilder> parts_;
  std::shared_ptr<MotionFixture> fixture_;
  std::vector<std::shared_ptr<ActorAssets>> kept_;
  std::map<Actor*, std::shared_ptr<ActorAssets>> dressed_;
};

// The round's walks and turns through the actors' own parts, recorded as the stand-in does.
class MovingRoundPresentation : public FakeRoundPresentation {
 public:
  void LookatImmediate(Actor* actor, const engine::Vector3& point) override {
    FakeRoundPresentation::LookatImmediate(actor, point);
    if (actor) Presentation::ActorMotionServices().LookatImmediate(*actor, point);
  }
  void CommonMove(Actor* actor, const engine::Vector3& start, const engine::Vector3& end, bool easing,
                  std::function<void()> onFinished, float moveTime) override {
    if (!actor || !Presentation::ActorMotionServices::CanWalk(*actor))
      return FakeRoundPresentation::CommonMove(actor, start, end, easing, std::move(onFinished), moveTime);
    runs.push_back({actor, start, end, easing, moveTime});
    Presentation::ActorMotionServices::CommonMove(*actor, start, end, easing, std::move(onFinished), moveTime);
  }

  static MovingRoundPresentation& Install(engine::Transform* cameraParent, RoundTestHost* host) {
    auto moving = std::make_shared<MovingRoundPresentation>();
    moving->camera = cameraParent;
    moving->host = host;
    app::ServiceSlot<IRoundPresentation>::Set(moving);
    app::ServiceSlot<IActorMotionServices>::Set(std::make_shared<Presentation::ActorMotionServices>());
    return *moving;
  }
};

// The parts the actor template carries.
inline void AddMovementParts(engine::SceneObject& root) {
  root.AddComponent<ActorMove>();
  root.AddComponent<ActorSwing>();
  root.AddComponent<Pusher::TransformPusher>();
}

}  // namespace Battle::testing
