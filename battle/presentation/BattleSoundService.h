#pragma once
// The battle's sound slot over the sound service's operations, which play through the app's
// sound front end. The battle scene's presentation object installs it while it lives.
#include <string>

#include "battle/presentation/IBattleSoundService.h"

namespace Battle::Presentation {

class BattleSoundService : public IBattleSoundService {
 public:
  void PlaySE(SEIndex se, bool canPlayDuplicatedOnFrame) override;
  void Play3DSE(engine::AudioClip* clip, const engine::Vector3& audioSourcePos,
                const engine::Vector3& audioListenerPos) override;
  void PlayVoice(engine::AudioClip* clip) override;
  bool PlayPersonVoice(Actor& actor, PersonVoiceSituation situation) override;
  void RandomSituationVoice(PersonVoiceSituation situation, bool aliveOnly, Actor* removeActor) override;
  void CreateVoiceChat(const std::string& actorName, const std::string& clipName, PersonVoiceSituation situation,
                       engine::Sprite* icon) override;

  // Into the slot for as long as `owner` lives, unless another service holds it.
  static void InstallFor(engine::Object* owner);
};

}  // namespace Battle::Presentation
