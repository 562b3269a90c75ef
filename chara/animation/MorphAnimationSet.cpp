/*
 * Keeps morph animations in a list and finds them by position, or by name through a map from names
 * to positions. The map is built from the list at one moment, so BuildNameToIndexMap has to run
 * again after the list or a name changes. CreateFromTextAssets also stores the loaded objects in
 * owned_, beside the references in the list.
 */
#include "chara/animation/MorphAnimationSet.h"

#include "chara/animation/MorphAnimationLoader.h"

namespace Corvel {

MorphAnimationSet::MorphAnimationSet(std::vector<engine::Ref<MorphAnimation>> list) : animations(std::move(list)) {
  BuildNameToIndexMap();
}

void MorphAnimationSet::BuildNameToIndexMap() {
  animationNameToIndexMap.clear();
  // Empty entries get no name but still count as a position, so the stored numbers stay valid for
  // the list.
  for (size_t i = 0; i < animations.size(); ++i)
    if (const MorphAnimation* animation = animations[i].Get())
      animationNameToIndexMap[animation->Name()] = static_cast<int>(i);
}

MorphAnimation* MorphAnimationSet::operator[](int index) const {
  return index >= 0 && index < Count() ? animations[static_cast<size_t>(index)].Get() : nullptr;
}

MorphAnimation* MorphAnimationSet::operator[](std::string_view name) const {
  auto it = animationNameToIndexMap.find(std::string(name));
  // Goes through the index operator, so a position left over from a longer list gives null.
  return it == animationNameToIndexMap.end() ? nullptr : (*this)[it->second];
}

std::vector<std::string> MorphAnimationSet::GetAnimationNames() const {
  std::vector<std::string> names;
  names.reserve(animations.size());
  for (const engine::Ref<MorphAnimation>& animation : animations)
    names.push_back(animation ? animation->Name() : std::string());
  return names;
}

std::unique_ptr<MorphAnimationSet> MorphAnimationSet::CreateFromTextAssets(const IMorphObjectMapper*,
                                                                           const std::vector<engine::TextAsset*>& assets) {
  auto set = std::make_unique<MorphAnimationSet>();
  for (const engine::TextAsset* asset : assets) {
    if (!engine::IsAlive(asset)) continue;
    std::unique_ptr<MorphAnimation> animation = MorphAnimationLoader::LoadFromTextDefinition(asset->Name(), asset->Text());
    if (!animation) continue;
    // The reference is taken before the move empties the pointer; the animation itself stays at
    // the same address.
    set->animations.emplace_back(animation.get());
    set->owned_.push_back(std::move(animation));
  }
  set->BuildNameToIndexMap();
  return set;
}

}  // namespace Corvel
