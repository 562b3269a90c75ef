/*
 * Stages the screen shake, cut-ins, darkening, sounds and material changes that a script's events
 * ask for. Handlers act immediately through a service or the battle configuration, and whatever
 * has to end later is left to a routine started on this receiver. The darkening pairs its start
 * with a stop, delayed by the hold time or by what is left of the event. A material change starts
 * two routines from the same saved values, one blending in and one waiting to blend back.
 */
#include "battle/presentation/ActionStagingEventReceiver.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/flow/BattleConfig.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/presentation/ActionScript.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/presentation/IStagingCommands.h"
#include "battle/presentation/ScreenEffect.h"
#include "battle/presentation/SoundService.h"
#include "battle/resources/ActorAssets.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Renderer.h"
#include "foundation/transform/GUtility.h"

namespace Battle {
namespace {

using Command = CommandEventArgs::CommandType;
using SoundType = SoundArgs::SoundType;

void StopMonopoly() {
  if (ITurnActionPresentation* darkening = ITurnActionPresentation::Get()) darkening->StopMonopoly();
}

// One stop of the darkening for every receiver.
const std::function<void()>& SharedStop() {
  static const std::function<void()> stop = [] { StopMonopoly(); };
  return stop;
}

// Null when no round presentation exists, so a caller that needs a position must supply its own.
engine::Transform* CameraParent() {
  IRoundPresentation* round = IRoundPresentation::Get();
  return round ? round->cameraParent() : nullptr;
}

// An empty prefix matches nothing here, although compare alone would accept it for every text. An
// empty voice group therefore filters out no clip.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

Actor* ActionStagingEventReceiver::actor() const { return GetSceneObject()->GetComponent<Actor>(); }

void ActionStagingEventReceiver::OnReceiveEvent(ActionScript*, ScreenEventArgs& e, const IActionEvent&, float) {
  // Vibration is the only screen effect handled; a mode without an entry in the configuration is
  // ignored as well.
  if (e.type != ScreenEventArgs::EffectType::Vibration) return;
  BattleConfig* config = BattleConfig::Instance();
  if (!config) return;
  const auto& vibrations = config->vibrations();
  auto it = vibrations.find(e.vibrationMode);
  if (it == vibrations.end()) return;
  ScreenEffect::Vibrate(CameraParent(), it->second);
}

void ActionStagingEventReceiver::OnReceiveEvent(ActionScript*, CommandEventArgs& e, const IActionEvent& actionEvent,
                                                float time) {
  IStagingCommands* commands = IStagingCommands::Get();
  Actor* self = actor();
  switch (e.type) {
    case Command::DividerCutin:
      if (commands && self) commands->PlayDividerCutin(*self);
      break;
    case Command::WinAnimation:
      if (commands && self) commands->PlayWinAnimation(*self);
      break;
    case Command::BossCutin:
      if (commands) commands->PlayBossCutin();
      break;
    case Command::ActivationCutin:
      if (commands) commands->PlayActivationCutin();
      break;
    case Command::BurstAbilityCutin:
      if (commands && self) commands->PlayBurstAbilityCutin(*self);
      break;
    case Command::Dark: {
      // Returning here also skips the delayed stop, so a blocked command cannot end a darkening
      // that it did not start.
      if (commands && commands->IsMonopolyBlocked()) return;
      if (ITurnActionPresentation* darkening = ITurnActionPresentation::Get())
        darkening->PlayMonopoly(e.color, e.addColor, e.keepTime, e.increaseValue);
      // A hold time sets the moment of the stop by itself. With a hold time of 0 the darkening
      // lasts until the event's own end.
      if (e.keepTime != 0) StartRoutine(StopAfterTime(e.keepTime));
      else StartRoutine(DelayEventRoutine(actionEvent.key(), actionEvent.duration(), time, SharedStop()));
      break;
    }
    default:  // the volume, outline and facial commands do nothing here
      break;
  }
}

void ActionStagingEventReceiver::OnReceiveEvent(ActionScript*, SoundEventArgs& e, const IActionEvent&, float) {
  IBattleSoundService* sound = IBattleSoundService::Get();
  Actor* self = actor();
  if (!sound || !self) return;
  // A situation takes precedence over the sound list: once one is set, the entries in e.sounds are
  // not considered.
  if (e.situation != PersonVoiceSituation::_None) {
    if (e.situation == PersonVoiceSituation::MissionCleared) {
      BattleManager* manager = BattleManager::Get();
      engine::AudioClip* voice = manager ? manager->winPerformance().voice.Get() : nullptr;
      engine::Sprite* icon = self->Assets() ? self->Assets()->miniIcon.Get() : nullptr;
      // The chat entry is created even without a voice clip, and its voice name is then empty.
      sound->CreateVoiceChat(self->Name(), voice ? voice->Name() : std::string(), e.situation, icon);
      sound->PlayVoice(voice);
    } else {
      sound->PlayPersonVoice(*self, e.situation);
    }
    return;
  }

  std::vector<const SoundArgs*> candidates;
  const bool ownCharacter = self->PersonID() == 1;
  // For person 1 this is the voice group of the opposite gender, whose clips are left out below.
  // For others it stays empty and is not used.
  const std::string otherGroup =
      ownCharacter ? Presentation::SoundService::PersonVoiceGroup(
                         self->PersonID(), self->Gender() == GameDefine::GenderType::Male ? GameDefine::GenderType::Female
                                                                                          : GameDefine::GenderType::Male)
                   : std::string();
  for (const SoundArgs& entry : e.sounds) {
    if (ownCharacter) {
      // Entries without a clip are removed before the draw for person 1, except system sounds,
      // which play by index. For other actors they stay in the draw, and picking one plays
      // nothing.
      if (entry.type != SoundType::SystemSE && !entry.clip) continue;
      if (entry.type == SoundType::Voice && StartsWith(entry.clip->Name(), otherGroup)) continue;
    }
    // The pointers refer to entries of e.sounds, so they may be used only during this call.
    candidates.push_back(&entry);
  }
  if (candidates.empty()) return;
  // The index relies on Range leaving out its upper bound: with 3 candidates it must lie between 0
  // and 2. The empty list has been handled above.
  const SoundArgs* picked =
      candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
  switch (picked->type) {
    case SoundType::SystemSE: sound->PlaySE(picked->SEIndex, true); break;
    case SoundType::BattleSE:
    case SoundType::VorrakSE: {
      if (!picked->clip) break;
      engine::Transform* listener = CameraParent();
      // The sound is placed at the actor's firstPosition, not at its current position. Without a
      // camera parent, a default vector serves as the listener's position.
      sound->Play3DSE(picked->clip.Get(), self->firstPosition, listener ? listener->Position() : engine::Vector3());
      break;
    }
    case SoundType::Voice:
      if (picked->clip) sound->PlayVoice(picked->clip.Get());
      break;
    default: break;
  }
}

void ActionStagingEventReceiver::OnReceiveEvent(ActionScript* script, MaterialEventArgs& e, const IActionEvent&, float) {
  engine::Transform* node = Utility::GUtility::SearchTransform(GetSceneObject()->GetTransform(), e.targetNodeName, false);
  if (!node) return;
  auto* renderer = node->GetSceneObject()->GetComponent<engine::Renderer>();
  if (!renderer) return;
  // Materials are matched by the event's name plus this suffix, so "Body" finds "Body (Instance)"
  // but not a material called just "Body".
  const std::string wanted = e.materialName + " (Instance)";
  engine::Material* material = nullptr;
  for (engine::Material* candidate : renderer->GetMaterials())
    if (candidate && candidate->Name() == wanted) {
      material = candidate;
      break;
    }
  if (!material) return;
  // Both values are read before any blending starts, since the second routine needs them to bring
  // the material back.
  const engine::Color orgColor = material->GetColor(kColorProperty);
  const float orgIntensity = material->GetFloat(kIntensityProperty);
  StartRoutine(ModifyMaterial(material, orgColor, orgIntensity, e.color, e.intensity));
  // The way back begins kRestoreLead before the script's duration is over, which leaves time for
  // its blend.
  const float delay = (script ? script->duration() : 0.0f) - kRestoreLead;
  StartRoutine(RestoreMaterial(engine::Ref<ActionStagingEventReceiver>(this), material, orgColor, orgIntensity, e.color,
                               e.intensity, delay));
}

engine::Routine ActionStagingEventReceiver::StopAfterTime(float time) {
  co_await WaitBattleTime(time);
  StopMonopoly();
}

// Waits for the rest of the event, counted from its key: with key 2, duration 3 and current time
// 2.5, half a unit has passed and 2.5 remain. The action is held by value because the routine
// outlives the call that started it.
engine::Routine ActionStagingEventReceiver::DelayEventRoutine(float key, float duration, float time,
                                                              std::function<void()> action) {
  co_await WaitBattleTime(duration - (time - key));
  if (action) action();
}

// Blends one step per frame, so its length follows the frame rate. With 4 steps, t would run 0,
// 0.25, 0.5, 0.75, and the lines after the loop set the exact end values.
engine::Routine ActionStagingEventReceiver::ModifyMaterial(engine::Ref<engine::Material> material, engine::Color orgColor,
                                                           float orgIntensity, engine::Color color, float intensity) {
  if (!material) {
    // A material missing at the start gets one more frame to appear before the routine gives up.
    co_await engine::WaitForNextFrame{};
    if (!material) co_return;
  }
  for (int i = 0; i < kBlendSteps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kBlendSteps);
    material->SetColor(kColorProperty, engine::Color::LerpUnclamped(orgColor, color, t));
    material->SetFloat(kIntensityProperty, orgIntensity + (intensity - orgIntensity) * t);
    co_await engine::WaitForEndOfFrame{};
    // The material can disappear during the wait, so it is tested again before the next write.
    if (!material) co_return;
  }
  material->SetColor(kColorProperty, color);
  material->SetFloat(kIntensityProperty, intensity);
}

// Runs the same blend with its ends swapped: if the intensity went from 1 to 3, it now goes from 3
// to 1. It starts from the event's values, not from what the material holds by then.
engine::Routine ActionStagingEventReceiver::RestoreMaterial(engine::Ref<ActionStagingEventReceiver> self,
                                                            engine::Ref<engine::Material> material,
                                                            engine::Color orgColor, float orgIntensity,
                                                            engine::Color color, float intensity, float delay) {
  co_await WaitBattleTime(delay);
  // The receiver is tested only after the wait, because it may be gone by then, and the blend has
  // to be started on it.
  if (self) co_await self->StartRoutine(ModifyMaterial(material, color, intensity, orgColor, orgIntensity));
}

ENGINE_REGISTER_TYPE(ActionStagingEventReceiver);

}  // namespace Battle
