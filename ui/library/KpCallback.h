#pragma once
#include <functional>

namespace Kp {

// The library's callback types: one taking its arguments and returning nothing, and one
// returning a value of R from its arguments (none for the plain form).
template <class... Args>
using KpCallback = std::function<void(Args...)>;

template <class R, class... Args>
using KpReturnCallback = std::function<R(Args...)>;

}  // namespace Kp
