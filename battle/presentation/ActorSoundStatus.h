#pragma once
// An actor's place in the speaking order and its held-back line. Heal, buff and debuff abilities
// hit several characters at once; only the earliest in a random order answers, a little later
// the further back it stands, and nobody else says such a line until the next reset.
#include <array>

#include "battle/actors/ActorBehaviour.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "engine/AudioClip.h"

namespace Battle::Presentation {

class ActorSoundStatus : public ActorBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.ActorSoundStatus";
  static constexpr float WAIT_TIME_INTERVAL = 0.05f;
  static constexpr std::array<Situation, 3> PlayingOnceSituations{
      Situation::HitHealAbility, Situation::HitBuffAbility, Situation::HitDebuffAbility};

  struct ReserveSound {
    bool reserved = false;
    float deltaTime = 0.0f;
    float waitTime = 0.0f;
    Situation situation = Situation::_None;
    engine::Ref<engine::AudioClip> clip;

    void Reserve(Situation s, engine::AudioClip* c, float wait) {
      reserved = true;
      deltaTime = 0.0f;
      waitTime = wait;
      situation = s;
      clip = c;
    }
    void Reset() {
      reserved = false;
      clip.Reset();
    }
  };

  bool playedOnceVoice() const { return playedOnceVoice_; }
  void SetPlayedOnceVoice(bool value) { playedOnceVoice_ = value; }
  float turnOrder() const { return turnOrder_; }
  void SetTurnOrder(float value) { turnOrder_ = value; }
  const ReserveSound& reserveSound() const { return reserveSound_; }

  static bool IsPlayingOnce(Situation situation);
  // The status of the actor, added on first use.
  static ActorSoundStatus* Of(Actor& actor);
  // Whether any character has said its once-only line since its reset.
  static bool AnyPlayedOnce();

  // Clears the once-only mark and draws a new place in the speaking order.
  void Reset();
  // False when the line must not play now; the line may be held back to play later.
  bool PopPermissionPlayingVoice(Situation situation, engine::AudioClip* clip);

 protected:
  void Update() override;

 private:
  bool playedOnceVoice_ = false;
  float turnOrder_ = 0.0f;
  ReserveSound reserveSound_;
};

}  // namespace Battle::Presentation
