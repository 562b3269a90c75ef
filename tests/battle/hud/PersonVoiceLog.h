#pragma once
// A battle sound slot that plays nothing and keeps each person voice asked of it as
// "<actor> <situation number>", so the HUD tests can check which voices a tap asks for.
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/presentation/IBattleSoundService.h"

namespace Battle::testing {

class PersonVoiceLog : public IBattleSoundService {
 public:
  void PlaySE(SEIndex, bool) override {}
  void Play3DSE(engine::AudioClip*, const engine::Vector3&, const engine::Vector3&) override {}
  void PlayVoice(engine::AudioClip*) override {}
  bool PlayPersonVoice(Actor& actor, PersonVoiceSituation situation) override {
    voices.push_back(Entry(actor.Name(), situation));
    situations.push_back(situation);
    return plays;
  }
  void RandomSituationVoice(PersonVoiceSituation, bool, Actor*) override {}
  void CreateVoiceChat(const std::string&, const std::string&, PersonVoiceSituation, engine::Sprite*) override {}

  static std::string Entry(const std::string& actor, PersonVoiceSituation situation) {
    return actor + " " + std::to_string(static_cast<int>(situation));
  }

  std::vector<std::string> voices;
  std::vector<PersonVoiceSituation> situations;
  // What the slot answers: whether the voice played.
  bool plays = true;
};

}  // namespace Battle::testing
