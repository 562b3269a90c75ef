#pragma once
// The data asset of a person's voices by situation. The resource cache only loads it and hands
// it to the sound service unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace Battle::Presentation {

class PersonVoiceSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.PersonVoiceSettings";

  // Parallel lists: situation numbers and the clip played for each.
  std::vector<int32_t> situations;
  std::vector<std::string> clipNames;

  static void DescribeFields(auto& f) {
    f.Field("situations", &PersonVoiceSettings::situations);
    f.Field("clipNames", &PersonVoiceSettings::clipNames);
  }
};

}  // namespace Battle::Presentation
