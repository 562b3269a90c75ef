/*
 * Registers the table types with the engine, names animation-set ids and resizes both tables'
 * lists through one shared helper.
 */
#include "chara/animation/AnimationSetTable.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace CharacterModel {

ENGINE_REGISTER_TYPE(FacialTable);
ENGINE_REGISTER_TYPE(AnimationSetTable);
ENGINE_REGISTER_TYPE(CorvelProxy::FacialLipSyncTable_Proxy);

namespace {

// New entries are default ones when `create` is set, else empty ones; for a list of values the
// two are the same.
template <class List>
bool Resize(List& list, int capacity, bool create) {
  (void)create;
  // The clamp must precede the cast, since a negative capacity would otherwise become a huge
  // unsigned size.
  const auto target = static_cast<size_t>(std::max(0, capacity));
  if (list.size() == target) return false;
  list.resize(target);
  return true;
}

}  // namespace

std::string AnimationSetIdName(int32_t id) {
  static const char* const names[] = {"_01_Wait",     "_02_Greeting", "_03_Joy",       "_04_Anger1",    "_05_Anger2",
                                      "_06_WaitAct1", "_07_WaitAct2", "_08_WaitActS1", "_09_Gift",      "_10_Anger3",
                                      "_11_WaitAct3", "_12_Surprised", "_13_Shy",      "_14_WaitActS2", "_15_WaitActS3",
                                      "_16_Sad",      "_17_Gasya"};
  // Ids start at 1 and the array at 0, so id 17 reads names[16]. The count constant must match the
  // array's length, or this check admits an index past its end.
  if (id < 1 || id > kAnimationSetIdCount) return {};
  return names[id - 1];
}

bool FacialTable::SetCapacityOfFacials(int capacity) { return Resize(_facialList, capacity, false); }

// Sets are indexed by the id itself, so holding id 17 takes a capacity of 18.
bool AnimationSetTable::SetCapacityOfCombinations(int capacity) { return Resize(_animationSetList, capacity, true); }

}  // namespace CharacterModel
