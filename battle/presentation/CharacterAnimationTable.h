#pragma once
// The character animation table asset: body clips paired with facial clips, and facial clips
// of their own; its lists can be resized for editing.
#include <algorithm>
#include <string>
#include <vector>

#include "chara/animation/MorphAnimation.h"
#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"

namespace Battle {

// A body clip with the facial morph clip that goes with it.
struct CharacterAnimationSet {
  engine::Ref<engine::AnimationClip> animClip;
  engine::Ref<Corvel::MorphAnimation> blendShapeAnimClip;
};

class CharacterAnimationTable : public engine::Object {
 public:
  struct Combination {
    engine::Ref<engine::AnimationClip> animClip;
    engine::Ref<Corvel::MorphAnimation> facialAnimClip;
  };

  std::string _categoryName;
  std::vector<Combination> _combinations;
  std::vector<engine::Ref<Corvel::MorphAnimation>> _isolatedFacials;

  // Grows the list to `capacity` (at least 0) with new elements (`isCreate`) or empty entries,
  // or cuts it there; false when it already had that many.
  template <class T>
  static bool SetCapacity(std::vector<T>& list, int capacity, bool isCreate) {
    const size_t target = static_cast<size_t>(std::max(0, capacity));
    if (list.size() == target) return false;
    if (list.size() > target) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(target), list.end());
      return true;
    }
    // A value element has no empty form: it is default-made either way.
    while (list.size() < target) list.push_back(isCreate ? T{} : T());
    return true;
  }

  const std::string& CategoryName() const { return _categoryName; }
  void SetCategoryName(std::string name) { _categoryName = std::move(name); }
  const std::vector<Combination>& Combinations() const { return _combinations; }
  const std::vector<engine::Ref<Corvel::MorphAnimation>>& IsolatedFacials() const { return _isolatedFacials; }

  bool SetCapacityOfCombinations(int capacity) { return SetCapacity(_combinations, capacity, true); }
  bool SetCapacityOfIsolatedFacials(int capacity) { return SetCapacity(_isolatedFacials, capacity, false); }
};

}  // namespace Battle
