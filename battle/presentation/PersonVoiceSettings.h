#pragma once
// The data asset of a person's voices by situation: for each situation the voice numbers one
// line is picked from. The resource cache loads one per person; the sound service reads it.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/actors/IActorCombatPresentation.h"
#include "engine/Object.h"

namespace Battle::Presentation {

using Situation = Battle::PersonVoiceSituation;

struct PersonVoiceInfo {
  PersonVoiceInfo() = default;
  PersonVoiceInfo(Situation situation, std::string name, std::vector<int32_t> numbers)
      : situationName(std::move(name)), situation(situation), voiceNumbers(std::move(numbers)) {}

  std::string situationName;  // the editing label
  Situation situation = Situation::_None;
  std::vector<int32_t> voiceNumbers;
};

// Missing members keep their defaults; a member of the wrong kind fails the entry.
void from_json(const nlohmann::json& j, PersonVoiceInfo& info);

class PersonVoiceSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.PersonVoiceSettings";

  PersonVoiceSettings() : PersonVoices(DefaultPersonVoices()) {}

  std::vector<PersonVoiceInfo> PersonVoices;

  // Every situation once, with its label and the numbers a new asset starts with.
  static std::vector<PersonVoiceInfo> DefaultPersonVoices();

  // The first entry of the situation, or none.
  const PersonVoiceInfo* Find(Situation situation) const;

  static void DescribeFields(auto& f) { f.Field("PersonVoices", &PersonVoiceSettings::PersonVoices); }
};

}  // namespace Battle::Presentation
