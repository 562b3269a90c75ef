/*
 * Builds the scene in the constructor and leaves raw pointers for tests to drive and read. Each
 * spec becomes a mesh and a child object with a renderer, and the player is set up on the root
 * once they are in place. ConstantClip makes animations for it, whose object and target names have
 * to match those of the specs.
 */
#pragma once
// A small character with blend-shape meshes and the player on its root: "face" (smile, blink,
// mouth_a) and "brow" (brow_up, brow_down), collected into the player's set.
#include <memory>
#include <string>
#include <vector>

#include "chara/animation/MultiBlendShapeAnimator.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Corvel::testing {

struct BlendShapeFixture {
  struct MeshSpec {
    std::string name;
    std::vector<std::string> targets;
  };

  explicit BlendShapeFixture(const std::vector<MeshSpec>& meshes = {{"face", {"smile", "blink", "mouth_a"}},
                                                                   {"brow", {"brow_up", "brow_down"}}}) {
    root = engine::SceneObject::Create("chara");
    for (const MeshSpec& spec : meshes) {
      auto mesh = std::make_unique<engine::Mesh>(spec.name);
      for (const std::string& target : spec.targets) mesh->AddBlendShape(target);
      engine::SceneObject* object = engine::SceneObject::Create(spec.name);
      object->GetTransform()->SetParent(root->GetTransform());
      auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
      renderer->SetSharedMesh(mesh.get());
      renderers.push_back(renderer);
      // The parameter hides the member of the same name, hence this. Moving the pointer leaves the
      // mesh at the address the renderer was given.
      this->meshes.push_back(std::move(mesh));
    }
    animator = root->AddComponent<MultiBlendShapeAnimator>();
    // Collecting searches below the root, so it has to follow the loop that attaches the
    // renderers, and Initialize needs the collected set.
    animator->BlendShapes().CollectFrom(root);
    animator->Initialize();
  }

  // Both indices follow the order of the specs: by default Weight(0, 2) is mouth_a on face and
  // Weight(1, 0) is brow_up.
  float Weight(int mesh, int target) const { return renderers[static_cast<size_t>(mesh)]->GetBlendShapeWeight(target); }

  engine::SceneObject* root = nullptr;
  MultiBlendShapeAnimator* animator = nullptr;
  std::vector<std::unique_ptr<engine::Mesh>> meshes;
  std::vector<engine::SkinnedMeshRenderer*> renderers;
};

// A morph animation holding each target at a constant weight.
inline std::unique_ptr<MorphAnimation> ConstantClip(
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, float>>>>& objects, float seconds = 1) {
  auto clip = std::make_unique<MorphAnimation>();
  clip->SetName("constant");
  // The length is cut to whole frames: 0.05 s is 1.5 frames and gives 1.
  clip->SetFrameCountAndRate(static_cast<int>(seconds * 30), 30);
  for (const auto& [mesh, targets] : objects) {
    MorphAnimation::MorphObjectWeightAnimation object{mesh, {}};
    // One pair is enough, as a frame set with fewer than two pairs gives its value at any time.
    for (const auto& [target, value] : targets) object.morphTargetAnimations.emplace_back(target, std::vector<AnimationFrameSet::FrameValuePair>{{0, value}});
    clip->morphObjectAnimations.push_back(std::move(object));
  }
  return clip;
}

}  // namespace Corvel::testing
