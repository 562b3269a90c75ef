/*
 * Puts the static SoundService operations behind the IBattleSoundService interface, so battle code
 * can reach them through a service slot. Each method forwards its arguments unchanged and keeps no
 * state of its own.
 */
#include "battle/presentation/BattleSoundService.h"

#include "battle/presentation/SoundService.h"

namespace Battle::Presentation {

void BattleSoundService::PlaySE(SEIndex se, bool canPlayDuplicatedOnFrame) {
  SoundService::PlaySE(se, canPlayDuplicatedOnFrame);
}

void BattleSoundService::Play3DSE(engine::AudioClip* clip, const engine::Vector3& audioSourcePos,
                                  const engine::Vector3& audioListenerPos) {
  SoundService::Play3DSE(clip, audioSourcePos, audioListenerPos);
}

void BattleSoundService::PlayVoice(engine::AudioClip* clip) { SoundService::PlayVoice(clip); }

bool BattleSoundService::PlayPersonVoice(Actor& actor, PersonVoiceSituation situation) {
  return SoundService::PlayPersonVoice(actor, situation);
}

void BattleSoundService::RandomSituationVoice(PersonVoiceSituation situation, bool aliveOnly, Actor* removeActor) {
  SoundService::RandomSituationVoice(situation, aliveOnly, removeActor);
}

void BattleSoundService::CreateVoiceChat(const std::string& actorName, const std::string& clipName,
                                         PersonVoiceSituation situation, engine::Sprite* icon) {
  SoundService::CreateVoiceChat(actorName, clipName, situation, icon);
}

// The single static instance outlives every owner, so the pointer in the slot cannot dangle. A
// service already in the slot wins: a second call while one is installed changes nothing, and the
// slot stays tied to the first owner.
void BattleSoundService::InstallFor(engine::Object* owner) {
  static BattleSoundService service;
  if (!IBattleSoundService::Get()) app::ServiceSlot<IBattleSoundService>::Set(&service, owner);
}

}  // namespace Battle::Presentation
