#include "battle/presentation/SoundService.h"

#include "platform/text/CompositeFormat.h"

namespace Battle::Presentation {

std::string SoundService::PersonVoiceGroup(int32_t personID, GameDefine::GenderType gender) {
  if (personID == 1)
    return platform::text::FormatOrUnchanged("{0:000}{1}NR", personID,
                                             std::string(gender == GameDefine::GenderType::Male ? "m" : "f"));
  return platform::text::FormatOrUnchanged("{0:000}0NR", personID);
}

}  // namespace Battle::Presentation
