#pragma once
// The rig's serialized record lists (constraint rules, limits, look bones, legs).
#include "engine/RecordList.h"

namespace Corvel {

template <class T>
using RecordList = engine::RecordList<T>;
template <class T>
using SharedRecordList = engine::SharedRecordList<T>;

}  // namespace Corvel
