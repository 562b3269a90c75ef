#pragma once
// A named collection of morph animations; a later animation of a shared name wins the name.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chara/animation/IMorphObjectMapper.h"
#include "chara/animation/MorphAnimation.h"
#include "engine/TextAsset.h"

namespace Corvel {

class MorphAnimationSet {
 public:
  MorphAnimationSet() = default;
  explicit MorphAnimationSet(std::vector<engine::Ref<MorphAnimation>> animations);

  void BuildNameToIndexMap();
  // Absent out of range or for an unknown name.
  MorphAnimation* operator[](int index) const;
  MorphAnimation* operator[](std::string_view name) const;
  int Count() const { return static_cast<int>(animations.size()); }
  // In array order.
  std::vector<std::string> GetAnimationNames() const;

  // Every text asset that loads (MorphAnimationLoader), in order; the set owns what it loaded.
  // The mapper is not consulted.
  static std::unique_ptr<MorphAnimationSet> CreateFromTextAssets(const IMorphObjectMapper* mapper,
                                                                 const std::vector<engine::TextAsset*>& assets);

  std::vector<engine::Ref<MorphAnimation>> animations;
  std::unordered_map<std::string, int> animationNameToIndexMap;

 private:
  std::vector<std::unique_ptr<MorphAnimation>> owned_;
};

}  // namespace Corvel
