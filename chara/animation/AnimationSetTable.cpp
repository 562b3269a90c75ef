#include "chara/animation/AnimationSetTable.h"

#include <cstdio>

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(AnimationSetTable);

std::string AnimationSetIdName(int32_t id) {
  static const char* const names[] = {"_01_Wait",     "_02_Greeting", "_03_Joy",       "_04_Anger1",    "_05_Anger2",
                                      "_06_WaitAct1", "_07_WaitAct2", "_08_WaitActS1", "_09_Gift",      "_10_Anger3",
                                      "_11_WaitAct3", "_12_Surprised", "_13_Shy",      "_14_WaitActS2", "_15_WaitActS3",
                                      "_16_Sad",      "_17_Gasya"};
  if (id < 1 || id > kAnimationSetIdCount) return {};
  return names[id - 1];
}

AnimationSetTable::AnimationSet AnimationSetTable::AnimationSetList(int32_t id) const {
  AnimationSet set;
  if (id < 0) return set;
  const auto index = static_cast<size_t>(id);
  if (index < animClips.size()) set.animClip = animClips[index].Get();
  if (index < facialClips.size()) set.facialClip = facialClips[index].Get();
  return set;
}

engine::AnimationClip* AnimationSetTable::FacialClip(int32_t facialId) const {
  if (facialId < 0 || static_cast<size_t>(facialId) >= facialTable.size()) return nullptr;
  return facialTable[static_cast<size_t>(facialId)].Get();
}

}  // namespace Corvel
