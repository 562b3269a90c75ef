#pragma once
#include <functional>

namespace Kp {

// Called with one value, no result.
template <class T>
using KpCallback = std::function<void(T)>;

// Called without arguments, returns a value.
template <class T>
using KpReturnCallback = std::function<T()>;

}  // namespace Kp
