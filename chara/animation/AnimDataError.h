#pragma once
// The one error the kit's animation text readers report. Everything else a text can get wrong
// (an identifier, a version, a missing keyword or brace, a count that does not match) is a quiet
// negative result: absent or false, with no error set. An error always comes with that negative
// result too; no reader throws.
#include <string>

namespace Corvel {

struct AnimDataError {
  enum class Kind {
    MalformedJson,     // a text that starts with "{" but is no JSON document
    BadSectionLength,  // a container length that is negative, too long, or splits a character
    MalformedNumber,   // a morph text number word that starts like a number but is not one
  };
  Kind kind = Kind::MalformedJson;
  std::string message;
};

// Where a reader records its error; a null sink drops it.
inline void ReportAnimDataError(AnimDataError* sink, AnimDataError::Kind kind, std::string message) {
  if (sink) *sink = AnimDataError{kind, std::move(message)};
}

}  // namespace Corvel
