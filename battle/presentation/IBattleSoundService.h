#pragma once
// The battle's sound service: pooled 2D and 3D sound effects, the voice player, person voices by
// situation and their balloons. The sound service installs itself here; without one nothing plays.
#include <string>

#include "app/ServiceSlot.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "engine/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

namespace Battle {

class Actor;

class IBattleSoundService {
 public:
  virtual ~IBattleSoundService() = default;
  virtual void PlaySE(SEIndex se, bool canPlayDuplicatedOnFrame) = 0;
  virtual void Play3DSE(engine::AudioClip* clip, const engine::Vector3& audioSourcePos,
                        const engine::Vector3& audioListenerPos) = 0;
  virtual void PlayVoice(engine::AudioClip* clip) = 0;
  // Whether a voice played.
  virtual bool PlayPersonVoice(Actor& actor, PersonVoiceSituation situation) = 0;
  // A random character (alive only when asked, never `removeActor`) says its voice.
  virtual void RandomSituationVoice(PersonVoiceSituation situation, bool aliveOnly, Actor* removeActor) = 0;
  virtual void CreateVoiceChat(const std::string& actorName, const std::string& clipName,
                               PersonVoiceSituation situation, engine::Sprite* icon) = 0;

  static IBattleSoundService* Get() { return app::ServiceSlot<IBattleSoundService>::Get(); }
};

}  // namespace Battle
