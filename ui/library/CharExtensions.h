#pragma once
#include <string_view>

namespace Kp::Extensions::Char {

// Whether the character is one of the list (false for an empty list).
inline bool IsAny(char32_t iSelf, std::u32string_view iCheckList) {
  return iCheckList.find(iSelf) != std::u32string_view::npos;
}

}  // namespace Kp::Extensions::Char
