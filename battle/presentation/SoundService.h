#pragma once
// Voice group names of persons: the player's own character (person 1) speaks in the voice of
// its gender, every other person in its one voice.
#include <cstdint>
#include <string>

#include "app/GameDefine.h"

namespace Battle::Presentation {

class SoundService {
 public:
  static std::string PersonVoiceGroup(int32_t personID, GameDefine::GenderType gender);
  // The bundle path of the group.
  static std::string PersonVoiceGroupAsset(int32_t personID, GameDefine::GenderType gender) {
    return "sound/voice/" + PersonVoiceGroup(personID, gender);
  }
};

}  // namespace Battle::Presentation
