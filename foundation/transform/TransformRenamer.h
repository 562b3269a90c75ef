#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "foundation/transform/TransformRenameRecipe.h"

namespace Utility {

// Renames the nodes of a model once: every node below each target (children before their
// parent), except the kicked subtrees. Runs when asked (ManualStart) or when it starts.
class TransformRenamer : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> targetTransforms;
  std::vector<engine::Ref<engine::Transform>> kickTransforms;
  std::string oldName;
  std::string newName;
  bool isInsertHead = false;
  bool called = false;

  // The lists of transforms have no serialized form yet; they are set by code.
  static void DescribeFields(auto& f) {
    f.Field("oldName", &TransformRenamer::oldName);
    f.Field("newName", &TransformRenamer::newName);
    f.Field("isInsertHead", &TransformRenamer::isInsertHead);
    f.Field("called", &TransformRenamer::called);
  }

  // Adds a renamer to `parent`, sets it up and runs it at once. Null without a parent.
  static TransformRenamer* Rename(engine::SceneObject* parent, std::vector<engine::Ref<engine::Transform>> targetTransforms,
                                  std::vector<engine::Ref<engine::Transform>> kickTransforms, std::string oldName,
                                  std::string newName, bool isInsertHead);
  // The same with the texts and the flag of a recipe; null without a recipe.
  static TransformRenamer* Rename(engine::SceneObject* parent, std::vector<engine::Ref<engine::Transform>> targetTransforms,
                                  std::vector<engine::Ref<engine::Transform>> kickTransforms,
                                  const TransformRenameRecipe* recipe);

  // Sets the members and arms the renamer again.
  void SetMember(std::vector<engine::Ref<engine::Transform>> targetTransforms,
                 std::vector<engine::Ref<engine::Transform>> kickTransforms, std::string oldName, std::string newName,
                 bool isInsertHead);
  // Renames once, then deactivates and reactivates `parent` so that the components below it
  // bind again to the renamed nodes. Later calls do nothing until SetMember.
  void ManualStart(engine::SceneObject* parent);

 protected:
  void Start() override { ManualStart(GetSceneObject()); }

 private:
  void RenameChain(engine::Transform* trans);
  bool IsKicked(const engine::Transform* trans) const;
  std::string RenamedName(const std::string& name) const;
};

}  // namespace Utility
