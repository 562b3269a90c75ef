/*
 * Formats an animation outcome as text, using the code's name when it has one and its number
 * otherwise.
 */
#include "battle/presentation/CharacterActorAnimationError.h"

namespace Battle {

std::string_view CharacterActorAnimationError::CodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::SUCCESS: return "SUCCESS";
    case ErrorCode::SUCCESS_BUT_DUMMY: return "SUCCESS_BUT_DUMMY";
    case ErrorCode::FAILED_NULL_ACTOR: return "FAILED_NULL_ACTOR";
    case ErrorCode::FAILED_NULL_TABLE: return "FAILED_NULL_TABLE";
    case ErrorCode::FAILED_NULL_ANIMDATA: return "FAILED_NULL_ANIMDATA";
  }
  // Reached by a value cast from outside the enumerators; the empty view tells ToString to use the
  // number.
  return {};
}

std::string CharacterActorAnimationError::ToString() const {
  const std::string_view name = CodeName(Code);
  // With the message "x", code 1 gives "SUCCESS_BUT_DUMMY:x" and an unlisted 9 gives "9:x".
  const std::string code = name.empty() ? std::to_string(static_cast<int32_t>(Code)) : std::string(name);
  return code + ":" + Message;
}

}  // namespace Battle
