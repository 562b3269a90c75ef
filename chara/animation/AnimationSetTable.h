#pragma once
// The animation sets of one character: per set id a body clip and a facial morph clip, and the
// facial clips by facial id.
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/animation/AnimationClip.h"

namespace Corvel {

enum class AnimationSetId : int32_t {
  _01_Wait = 1, _02_Greeting = 2, _03_Joy = 3, _04_Anger1 = 4, _05_Anger2 = 5, _06_WaitAct1 = 6,
  _07_WaitAct2 = 7, _08_WaitActS1 = 8, _09_Gift = 9, _10_Anger3 = 10, _11_WaitAct3 = 11,
  _12_Surprised = 12, _13_Shy = 13, _14_WaitActS2 = 14, _15_WaitActS3 = 15, _16_Sad = 16, _17_Gasya = 17,
};
inline constexpr int32_t kAnimationSetIdCount = 17;
// The constant's own name ("_01_Wait" for 1); empty outside 1 to 17.
std::string AnimationSetIdName(int32_t id);

class AnimationSetTable : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Corvel.AnimationSetTable";

  struct AnimationSet {
    engine::AnimationClip* animClip = nullptr;
    engine::AnimationClip* facialClip = nullptr;
  };

  // Index = animation-set id; set 0 is a placeholder, so a table of n sets serves ids below n.
  engine::RefList<engine::AnimationClip> animClips;
  engine::RefList<engine::AnimationClip> facialClips;
  // Facial clips by facial id.
  engine::RefList<engine::AnimationClip> facialTable;

  int32_t Count() const { return static_cast<int32_t>(animClips.size()); }
  // Empty outside the table.
  AnimationSet AnimationSetList(int32_t id) const;
  engine::AnimationClip* FacialClip(int32_t facialId) const;

  static void DescribeFields(auto& f) {
    f.Field("animClips", &AnimationSetTable::animClips);
    f.Field("facialClips", &AnimationSetTable::facialClips);
    f.Field("facialTable", &AnimationSetTable::facialTable);
  }
};

}  // namespace Corvel
