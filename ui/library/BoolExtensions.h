/*
 * Converts a bool to 1 for true or 0 for false.
 */
#pragma once

namespace Kp::Extensions::Bool {

inline int ToInt(bool iValue) { return iValue ? 1 : 0; }

}  // namespace Kp::Extensions::Bool
