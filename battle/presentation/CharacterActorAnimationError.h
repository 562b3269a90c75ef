#pragma once
// The outcome of a character actor's animation request, with a message for the viewer.
#include <cstdint>
#include <string>
#include <string_view>

namespace Battle {

class CharacterActorAnimationError {
 public:
  enum class ErrorCode : int32_t {
    SUCCESS = 0,
    SUCCESS_BUT_DUMMY = 1,
    FAILED_NULL_ACTOR = 2,
    FAILED_NULL_TABLE = 3,
    FAILED_NULL_ANIMDATA = 4,
  };

  CharacterActorAnimationError(ErrorCode code, std::string message) : Code(code), Message(std::move(message)) {}

  // A dummy stand-in counts as success only when allowed.
  bool IsSuccess(bool allowDummy) const {
    return Code == ErrorCode::SUCCESS || (allowDummy && Code == ErrorCode::SUCCESS_BUT_DUMMY);
  }
  // Empty for a code outside the list.
  static std::string_view CodeName(ErrorCode code);
  // "CODE:message"; an unlisted code is written as its number.
  std::string ToString() const;

  ErrorCode Code;
  std::string Message;
};

}  // namespace Battle
