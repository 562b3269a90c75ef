// Animation clip assets with events of any name, time and parameter, read through the resources
// and played on an actor's motion slot with the clip-event relay. A read clip keeps one event
// per listed entry and writes them back the same; only the relay's table names reach the
// receiver's object as "Call" + name, each at most once a pass for every event that names it;
// the balancer only ever holds one of its three modes, and nothing moves the actor.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActorAnimatorReceiver.h"
#include "battle/presentation/ActorStateMachineBehaviour.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/MotionBalancer.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ClipEvents.h"
#include "fuzz/Assets.h"

namespace fuzzclips {

// Beside the receiver: counts what reaches the object under each relayed name.
class RelayCounter : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Fuzz.RelayCounter";
  std::map<std::string, int> calls;
  static void DescribeFields(auto&) {}

#define FUZZ_RELAYED(Name) \
  void Name() { ++calls[#Name]; }
#define FUZZ_RELAYED_INT(Name) \
  void Name(int) { ++calls[#Name]; }
  FUZZ_RELAYED(CallOnAnimationHit)
  FUZZ_RELAYED(CallOnAnimationShift)
  FUZZ_RELAYED_INT(CallOnAnimationShiftEx)
  FUZZ_RELAYED(CallOnAnimationGainChain)
  FUZZ_RELAYED_INT(CallOnAnimationGainChainEx)
  FUZZ_RELAYED(CallOnAnimationActivateTrailOfWeapon)
  FUZZ_RELAYED_INT(CallOnAnimationActivateTrailOfWeaponEx)
  FUZZ_RELAYED(CallOnAnimationActivateTrailOfWeaponDistort)
  FUZZ_RELAYED(CallOnAnimationDeactivateTrailOfWeapon)
  FUZZ_RELAYED(CallOnAnimationStopSmoothlyTrailOfWeapon)
  FUZZ_RELAYED(CallOnActiveAbsorbPosition)
  FUZZ_RELAYED(CallOnDeactiveAbsorbPosition)
  FUZZ_RELAYED_INT(CallOnBalancerMode)
#undef FUZZ_RELAYED
#undef FUZZ_RELAYED_INT
};
ENGINE_REGISTER_TYPE(RelayCounter);

const engine::ClipEventRegistration counted([] {
  using C = RelayCounter;
  engine::ClipEvents::Register("CallOnAnimationHit", &C::CallOnAnimationHit);
  engine::ClipEvents::Register("CallOnAnimationShift", &C::CallOnAnimationShift);
  engine::ClipEvents::Register("CallOnAnimationShiftEx", &C::CallOnAnimationShiftEx);
  engine::ClipEvents::Register("CallOnAnimationGainChain", &C::CallOnAnimationGainChain);
  engine::ClipEvents::Register("CallOnAnimationGainChainEx", &C::CallOnAnimationGainChainEx);
  engine::ClipEvents::Register("CallOnAnimationActivateTrailOfWeapon", &C::CallOnAnimationActivateTrailOfWeapon);
  engine::ClipEvents::Register("CallOnAnimationActivateTrailOfWeaponEx", &C::CallOnAnimationActivateTrailOfWeaponEx);
  engine::ClipEvents::Register("CallOnAnimationActivateTrailOfWeaponDistort",
                               &C::CallOnAnimationActivateTrailOfWeaponDistort);
  engine::ClipEvents::Register("CallOnAnimationDeactivateTrailOfWeapon", &C::CallOnAnimationDeactivateTrailOfWeapon);
  engine::ClipEvents::Register("CallOnAnimationStopSmoothlyTrailOfWeapon",
                               &C::CallOnAnimationStopSmoothlyTrailOfWeapon);
  engine::ClipEvents::Register("CallOnActiveAbsorbPosition", &C::CallOnActiveAbsorbPosition);
  engine::ClipEvents::Register("CallOnDeactiveAbsorbPosition", &C::CallOnDeactiveAbsorbPosition);
  engine::ClipEvents::Register("CallOnBalancerMode", &C::CallOnBalancerMode);
});

// How many entries the asset lists, read the way the resources read it; -1 for no list.
int ListedEvents(std::string_view text) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return -1;
  const auto fields = doc.find("fields");
  if (fields == doc.end() || !fields->is_object()) return -1;
  const auto events = fields->find("events");
  return events != fields->end() && events->is_array() ? static_cast<int>(events->size()) : -1;
}

bool SameEvent(const engine::AnimationEvent& a, const engine::AnimationEvent& b) {
  return a.time == b.time && a.functionName == b.functionName && a.stringParameter == b.stringParameter &&
         a.intParameter == b.intParameter && a.floatParameter == b.floatParameter;
}

}  // namespace fuzzclips

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Battle;
  using fuzzclips::RelayCounter;
  // Owned here and released after the world: the animators hold them until its reset.
  std::vector<std::unique_ptr<engine::AnimationClip>> placeholders;
  std::unique_ptr<engine::RuntimeAnimatorController> base;
  std::unique_ptr<engine::AnimatorOverrideController> controller;
  fuzz::AssetWorld world;
  fuzz::WriteFile(fuzz::AssetRoot() / "Fuzz" / "Clip.asset", fuzz::AsText(data, size));
  engine::Ref<engine::AnimationClip> clip(dynamic_cast<engine::AnimationClip*>(
      engine::Resources::LoadAs("Fuzz/Clip", engine::Resources::Kind::Data,
                                &engine::TypeRegistry::Of<engine::AnimationClip>())));
  if (!clip) return 0;

  const int listed = fuzzclips::ListedEvents(fuzz::AsText(data, size));
  FUZZ_REQUIRE(static_cast<int>(clip->Events().size()) == (listed < 0 ? 0 : listed));
  const nlohmann::json written = clip->Events().WriteField([](const engine::Object*) { return nlohmann::json(); });
  engine::AnimationEventList reread;
  FUZZ_REQUIRE(reread.ReadField(written, [](const nlohmann::json&) -> engine::Object* { return nullptr; }));
  FUZZ_REQUIRE(reread.size() == clip->Events().size());
  for (size_t i = 0; i < reread.size(); ++i) FUZZ_REQUIRE(fuzzclips::SameEvent(reread[i], clip->Events()[i]));

  // The actor's motion slots over the input's looping, each with the relay.
  BattleTime::Initialize();
  base = std::make_unique<engine::RuntimeAnimatorController>("Character");
  for (int slot = 0; slot < kMotionSlotCount; ++slot) {
    const std::string name = std::string("Slot") + (slot < 10 ? "0" : "") + std::to_string(slot);
    auto placeholder = std::make_unique<engine::AnimationClip>();
    placeholder->SetName("Dummy_" + name);
    placeholder->SetLength(1.0f);
    base->AddClip(placeholder.get());
    base->AddState({name, 1.0f, clip->isLooping, 1.0f, ""});
    base->SetStateMotion(0, name, placeholder->Name());
    placeholders.push_back(std::move(placeholder));
  }
  ActorStateMachineBehaviour::AddToStates(*base);
  controller = std::make_unique<engine::AnimatorOverrideController>(*base);

  auto* object = engine::SceneObject::Create("Actor");
  object->AddComponent<ActorEvents>();
  object->AddComponent<ActorStatus>();
  auto* anime = object->AddComponent<ActorAnimation>();
  auto* actor = object->AddComponent<Actor>();
  object->AddComponent<AbsorbMotionOffset>();
  auto* balancer = object->AddComponent<MotionBalancer>();
  auto* model = engine::SceneObject::Create("model");
  model->GetTransform()->SetParent(object->GetTransform(), false);
  model->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller.get());
  anime->Initialize(model->GetTransform());
  model->AddComponent<ActorAnimatorReceiver>()->actor = actor;
  auto* counter = model->AddComponent<RelayCounter>();

  anime->AssignMotion(clip.Get(), nullptr, WeaponForm::Short);
  anime->PlaySlot(clip.Get(), false, false, BalancerMode::Normal, 0.0f, 0.0f);
  for (int frame = 0; frame < 40; ++frame) {
    engine::FrameDriver::Step(0.05f);
    const BalancerMode mode = balancer->mode();
    FUZZ_REQUIRE(mode == BalancerMode::Normal || mode == BalancerMode::ZeroGravity || mode == BalancerMode::AbsorbRoot);
  }

  // Delivered straight by the animator under its own name, or relayed as "Call" + name.
  for (const auto& [name, count] : counter->calls) {
    int naming = 0;
    for (const engine::AnimationEvent& e : clip->Events())
      naming += e.functionName == name || "Call" + e.functionName == name ? 1 : 0;
    FUZZ_REQUIRE(engine::ClipEvents::IsRegistered(name));
    if (!clip->isLooping) FUZZ_REQUIRE(count <= naming);
  }
  FUZZ_REQUIRE(object->GetTransform()->LocalPosition() == engine::Vector3());
  return 0;
}
