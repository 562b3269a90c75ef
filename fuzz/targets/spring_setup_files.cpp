// The rig set-up files: the same bytes read as a collider file and then as a bone file onto a
// small character. A text either reader refuses leaves the rig as it was; every collider a bone
// keeps is alive; what the writers make is always read, and reading it back keeps the number of
// bones and colliders.
#include <string>

#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringBoneSetup.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringColliderSetup.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/SceneObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "fuzz/FuzzSupport.h"

namespace {

engine::SceneObject* Node(const char* name, engine::SceneObject* parent) {
  engine::SceneObject* node = engine::SceneObject::Create(name);
  if (parent) node->GetTransform()->SetParent(parent->GetTransform(), false);
  return node;
}

template <class T>
std::size_t Count(engine::SceneObject* root) {
  return root->GetComponentsInChildren<T>(true).size();
}

// Both files of the rig as the writers see it.
std::string Rig(engine::SceneObject* root) {
  return Corvel::SpringColliderSetup::BuildCollisionSetupString(root) +
         Corvel::SpringBoneSetup::BuildSpringBoneSetupString(root);
}

void RequireLiveColliders(engine::SceneObject* root) {
  for (Corvel::SpringBone* bone : root->GetComponentsInChildren<Corvel::SpringBone>(true)) {
    for (const auto& collider : bone->sphereColliders) FUZZ_REQUIRE(collider);
    for (const auto& collider : bone->capsuleColliders) FUZZ_REQUIRE(collider);
    for (const auto& collider : bone->panelColliders) FUZZ_REQUIRE(collider);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64 * 1024) return 0;  // every line can add objects; keep one input quick
  fuzz::WorldScope world;
  engine::SceneObject* chara = Node("chara", nullptr);
  engine::SceneObject* head = Node("head", chara);
  Node("bone_b", Node("bone_a", head));
  Node("col_head", head)->AddComponent<Corvel::SpringSphereCollider>();
  Node("body", chara)->AddComponent<engine::SkinnedMeshRenderer>();

  const std::string_view text = fuzz::AsText(data, size);
  std::string before = Rig(chara);
  if (!Corvel::SpringColliderSetup::SetupFromRecordText(chara, text)) FUZZ_REQUIRE(Rig(chara) == before);
  before = Rig(chara);
  if (!Corvel::SpringBoneSetup::SetupFromRecordText(chara, chara, text)) FUZZ_REQUIRE(Rig(chara) == before);
  RequireLiveColliders(chara);

  const std::size_t bones = Count<Corvel::SpringBone>(chara);
  const std::size_t colliders = Count<Corvel::SpringSphereCollider>(chara) +
                                Count<Corvel::SpringCapsuleCollider>(chara) + Count<Corvel::SpringPanelCollider>(chara);
  const std::string colliderFile = Corvel::SpringColliderSetup::BuildCollisionSetupString(chara);
  const std::string boneFile = Corvel::SpringBoneSetup::BuildSpringBoneSetupString(chara);
  FUZZ_REQUIRE(Corvel::SpringColliderSetup::SetupFromRecordText(chara, colliderFile));
  FUZZ_REQUIRE(Corvel::SpringBoneSetup::SetupFromRecordText(chara, chara, boneFile));
  RequireLiveColliders(chara);
  FUZZ_REQUIRE(Count<Corvel::SpringBone>(chara) == bones);
  FUZZ_REQUIRE(Count<Corvel::SpringSphereCollider>(chara) + Count<Corvel::SpringCapsuleCollider>(chara) +
                   Count<Corvel::SpringPanelCollider>(chara) ==
               colliders);
  return 0;
}
