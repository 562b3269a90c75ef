#pragma once
// Builds spring rigs for the dynamics tests: a root with a manager and chains of bones along
// +X, woken together when the root is activated (the manager first, as in a loaded scene).
#include <string>
#include <vector>

#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace chara_testing {

inline engine::SceneObject* Child(engine::SceneObject* parent, const std::string& name,
                                  const engine::Vector3& localPosition) {
  engine::SceneObject* child = engine::SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  child->GetTransform()->SetLocalPosition(localPosition);
  return child;
}

struct SpringRig {
  engine::SceneObject* root = nullptr;
  Corvel::SpringManager* manager = nullptr;
  std::vector<Corvel::SpringBone*> bones;

  // An inactive root with a manager; add chains, then Wake().
  static SpringRig Make() {
    SpringRig rig;
    rig.root = engine::SceneObject::Create("chara");
    rig.root->SetActive(false);
    rig.manager = rig.root->AddComponent<Corvel::SpringManager>();
    return rig;
  }

  // `count` bones of `length` each from `start`, ending in a tip object without a bone.
  // Bones come out with no stiffness, drag or own force, so gravity alone moves them.
  std::vector<Corvel::SpringBone*> AddChain(const std::string& name, int count, const engine::Vector3& start,
                                            float length) {
    std::vector<Corvel::SpringBone*> chain;
    engine::SceneObject* parent = Child(root, name, start);
    for (int i = 0; i < count; ++i) {
      auto* bone = parent->AddComponent<Corvel::SpringBone>();
      bone->stiffnessForce = 0;
      bone->dragForce = 0;
      bone->springForce = engine::Vector3::zero;
      chain.push_back(bone);
      bones.push_back(bone);
      parent = Child(parent, name + std::to_string(i + 1), engine::Vector3(length, 0, 0));
    }
    return chain;
  }

  void Wake() { root->SetActive(true); }
};

}  // namespace chara_testing
