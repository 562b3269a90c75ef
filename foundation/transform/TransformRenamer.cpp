/*
 * Renames whole transform trees once and then makes the owner's components bind again. The static
 * Rename calls add the component to a parent, fill it through SetMember and run ManualStart at
 * once; a component placed without them gets there through Start. ManualStart walks each live
 * target with RenameChain, which asks IsKicked where to stop and RenamedName for the new text. The
 * called flag ties these together: SetMember clears it and ManualStart sets it, so the Start that
 * follows a finished Rename changes nothing.
 */
#include "foundation/transform/TransformRenamer.h"

#include <utility>

#include "engine/SceneObject.h"

namespace Utility {

ENGINE_REGISTER_TYPE(TransformRenamer);

TransformRenamer* TransformRenamer::Rename(engine::SceneObject* parent,
                                           std::vector<engine::Ref<engine::Transform>> targetTransforms,
                                           std::vector<engine::Ref<engine::Transform>> kickTransforms,
                                           std::string oldName, std::string newName, bool isInsertHead) {
  if (!engine::IsAlive(parent)) return nullptr;
  auto* renamer = parent->AddComponent<TransformRenamer>();
  renamer->SetMember(std::move(targetTransforms), std::move(kickTransforms), std::move(oldName), std::move(newName),
                     isInsertHead);
  renamer->ManualStart(parent);
  return renamer;
}

TransformRenamer* TransformRenamer::Rename(engine::SceneObject* parent,
                                           std::vector<engine::Ref<engine::Transform>> targetTransforms,
                                           std::vector<engine::Ref<engine::Transform>> kickTransforms,
                                           const TransformRenameRecipe* recipe) {
  if (!engine::IsAlive(recipe)) return nullptr;
  return Rename(parent, std::move(targetTransforms), std::move(kickTransforms), recipe->oldName, recipe->newName,
                recipe->isInsertHead);
}

void TransformRenamer::SetMember(std::vector<engine::Ref<engine::Transform>> targets,
                                 std::vector<engine::Ref<engine::Transform>> kicks, std::string oldText,
                                 std::string newText, bool insertHead) {
  targetTransforms = std::move(targets);
  kickTransforms = std::move(kicks);
  oldName = std::move(oldText);
  newName = std::move(newText);
  isInsertHead = insertHead;
  called = false;
}

void TransformRenamer::ManualStart(engine::SceneObject* parent) {
  if (called) return;
  // A copy: the list must not change under the walk.
  const std::vector<engine::Ref<engine::Transform>> targets = targetTransforms;
  // Each target is walked on its own, so a node lying under two listed targets is renamed twice;
  // with head insertion it would get the prefix twice.
  for (const auto& target : targets)
    if (engine::Transform* trans = target.Get()) RenameChain(trans);
  if (engine::IsAlive(parent)) {
    parent->SetActive(false);
    parent->SetActive(true);
  }
  called = true;
}

void TransformRenamer::RenameChain(engine::Transform* trans) {
  // Tested before the descent, so a kicked node shields everything below it, and a target that is
  // itself kicked is left whole.
  if (IsKicked(trans)) return;
  for (int i = 0; i < trans->ChildCount(); ++i) RenameChain(trans->GetChild(i));
  engine::SceneObject* node = trans->GetSceneObject();
  node->SetName(RenamedName(node->Name()));
}

bool TransformRenamer::IsKicked(const engine::Transform* trans) const {
  for (const auto& kick : kickTransforms)
    if (kick.Get() == trans) return true;
  return false;
}

std::string TransformRenamer::RenamedName(const std::string& name) const {
  if (isInsertHead) return newName + name;
  // An empty search text is found at every position without moving `from` on, so the loop below
  // would never end.
  if (oldName.empty()) return name;
  std::string result;
  size_t from = 0;
  // The search resumes behind each match in the old name, so inserted text is never searched
  // again. Replacing "ab" by "x" in "abcab" matches at 0 and 3 and gives "xcx".
  for (size_t at = name.find(oldName); at != std::string::npos; at = name.find(oldName, from)) {
    result.append(name, from, at - from);
    result += newName;
    from = at + oldName.size();
  }
  result.append(name, from, std::string::npos);
  return result;
}

}  // namespace Utility
