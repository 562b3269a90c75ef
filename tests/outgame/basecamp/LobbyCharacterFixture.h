/*
 * Supplies what a lobby character is created from, without loading assets. Init builds the recipe
 * and controller, and MakeTable fills the animation and facial tables for a chosen number of sets.
 * The fixture owns the controller, tables and clips, while the setting and the tables refer to
 * them by raw pointer, so it has to outlive the characters made from it.
 */
#pragma once
// A lobby character made in code: a model template with the facade, renderers and per-joint
// touch colliders, a recipe, an animation table of a chosen size and the hub's controller.
#include <memory>
#include <string>
#include <vector>

#include "battle/resources/ActorModelRecipe.h"
#include "chara/animation/ActiveRenderers.h"
#include "chara/animation/ActiveTouchCollider.h"
#include "chara/animation/AnimationSetTable.h"
#include "chara/animation/ExtensionAnimator.h"
#include "chara/animation/MorphAnimation.h"
#include "chara/animation/MultiBlendShapeAnimator.h"
#include "chara/dynamics/LookAtController.h"
#include "chara/lighting/SkinnedMeshCombiner.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/MeshRenderer.h"
#include "outgame/basecamp/BaseCampCharacter.h"
#include "outgame/basecamp/LobbyCharacterController.h"

namespace OutGame::testing {

struct LobbyCharacterFixture {
  // Joints along the y axis at the model's origin, each a sphere of radius 0.1.
  static engine::SceneObject* ModelTemplate(const std::string& name = "ch_test") {
    engine::SceneObject* root = engine::SceneObject::CreateTemplate(name);
    root->AddComponent<Corvel::ActiveRenderers>();
    root->AddComponent<CharacterModel::ExtensionAnimator>();
    root->AddComponent<Corvel::ActiveTouchCollider>();
    root->AddComponent<engine::Animator>();
    root->AddComponent<Corvel::MultiBlendShapeAnimator>();
    root->AddComponent<Corvel::LookAtController>();
    engine::SceneObject* mesh = engine::SceneObject::CreateTemplate("Mesh", root);
    mesh->AddComponent<Chara::Lighting::SkinnedMeshCombiner>();
    mesh->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* hips = engine::SceneObject::CreateTemplate("joint_Hips", root);
    // Neighbouring joints are at least 0.25 apart, more than two radii of 0.1 together, so the
    // spheres don't overlap and a level ray at one joint can't meet the next.
    for (auto [joint, y] : {std::pair{"joint_Body", 1.0F}, std::pair{"joint_Chest", 1.25F}, std::pair{"joint_Head", 1.6F}}) {
      engine::SceneObject* node = engine::SceneObject::CreateTemplate(joint, hips);
      node->GetTransform()->SetLocalPosition({0, y, 0});
      node->AddComponent<engine::SphereCollider>()->SetRadius(0.1F);
      // The facade's voice sits on the head.
      if (std::string(joint) == "joint_Head") node->AddComponent<engine::AudioSource>();
    }
    return root;
  }

  // Sets 0 .. count-1; set 0 is the placeholder.
  void MakeTable(int count) {
    // A repeated call frees the old clips first, so characters that use them must be disposed
    // before it.
    clips.clear();
    faces.clear();
    table = std::make_unique<CharacterModel::AnimationSetTable>();
    facials = std::make_unique<CharacterModel::FacialTable>();
    table->SetFacialTable(facials.get());
    for (int id = 0; id < count; ++id) {
      auto body = std::make_unique<engine::AnimationClip>();
      body->SetName("body" + std::to_string(id));
      body->SetLength(1);
      // Set 1 alone has a looping body clip, so tests can compare looping and non-looping sets.
      body->isLooping = id == 1;
      auto face = std::make_unique<Corvel::MorphAnimation>();
      face->SetName("face" + std::to_string(id));
      auto& set = table->AnimationSetList().emplace_back();
      // Set 0 keeps null clips, yet its face still goes into the facial list below, so that list's
      // index stays equal to the set id.
      if (id != 0) {
        set.animClip = body.get();
        set.facialClip = face.get();
      }
      facials->FacialList().emplace_back(face.get());
      // Moving the unique_ptr leaves the clip at the same address, so the raw pointers stored
      // above stay valid.
      clips.push_back(std::move(body));
      faces.push_back(std::move(face));
    }
  }

  // After the world's reset, which would take the template with it.
  void Init() {
    recipe.modelTemplate = ModelTemplate();
    // Not 1, so a test can see that the recipe's scale reaches the model's transform. It also
    // doubles the joint heights, putting the head at 3.2 instead of 1.6.
    recipe.scale = 2;
    controller = MakeLobbyCharacterController();
    setting.anicon = controller.get();
  }

  Battle::ActorModelRecipe recipe;
  std::unique_ptr<engine::AnimatorOverrideController> controller;
  BaseCampCharacter::AnimatorSetting setting;
  std::unique_ptr<CharacterModel::AnimationSetTable> table;
  std::unique_ptr<CharacterModel::FacialTable> facials;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  std::vector<std::unique_ptr<Corvel::MorphAnimation>> faces;
};

}  // namespace OutGame::testing
