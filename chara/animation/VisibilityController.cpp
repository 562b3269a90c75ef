/*
 * Shows and hides sets of objects by name, looking the name up in a map of indexes into
 * objectSets. The map and the group list are snapshots: after objectSets changes, BuildMap must
 * run again for new names and groups to be found.
 */
#include "chara/animation/VisibilityController.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(VisibilityController);

void VisibilityController::ObjectSet::SetVisible(bool show) const {
  for (const auto& object : objects)
    if (object) object->GetSceneObject()->SetActive(show);
}

// The first object stands for the whole set, so a missing first reference reads as hidden even if
// others are shown.
bool VisibilityController::ObjectSet::IsVisible() const {
  if (objects.empty() || !objects.front()) return false;
  return objects.front()->GetSceneObject()->ActiveInHierarchy();
}

const std::vector<std::string>& VisibilityController::GetGroupList() {
  if (!mGroupsBuilt) BuildGroupList();
  return mGroups;
}

void VisibilityController::BuildGroupList() {
  mGroups.clear();
  for (const ObjectSet& set : objectSets)
    if (std::find(mGroups.begin(), mGroups.end(), set.group) == mGroups.end()) mGroups.push_back(set.group);
  mGroupsBuilt = true;
}

// The pointers lead into objectSets and dangle once that vector reallocates.
std::vector<const VisibilityController::ObjectSet*> VisibilityController::GetSetsInGroup(std::string_view group) const {
  std::vector<const ObjectSet*> sets;
  for (const ObjectSet& set : objectSets)
    if (set.group == group) sets.push_back(&set);
  return sets;
}

void VisibilityController::BuildMap() {
  BuildGroupList();
  mSetMap.clear();
  for (size_t i = 0; i < objectSets.size(); ++i) mSetMap[objectSets[i].name] = i;
}

void VisibilityController::SetObjectSetVisible(std::string_view setName, bool show) {
  if (mSetMap.empty()) BuildMap();
  auto it = mSetMap.find(std::string(setName));
  // The range check covers a list shortened since the map was built.
  if (it != mSetMap.end() && it->second < objectSets.size()) objectSets[it->second].SetVisible(show);
}

}  // namespace Corvel
