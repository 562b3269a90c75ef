#pragma once
// The style entries of buttons and toggles, as a serialized record list.
#include "engine/RecordList.h"

namespace Kp {

template <class T>
using KpRecordList = engine::RecordList<T>;

}  // namespace Kp
