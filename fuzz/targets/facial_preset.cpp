// Facial preset set-up texts on a small character: every stored preset refers only to the
// character's renderers, weights one per target, and applying one switches nothing off.
#include <memory>

#include "chara/animation/FacialPresetController.h"
#include "chara/animation/MultiBlendShapeAnimator.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "fuzz/FuzzSupport.h"

// Builds a character with one skinned face of three blend shapes and three plain renderers, loads
// the input as its preset text, then applies each stored preset in turn. The scene has to be
// complete before the animator collects shapes from root, and the animator is initialized before
// the controller reads the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WorldScope world;
  engine::SceneObject* root = engine::SceneObject::Create("chara");
  auto mesh = std::make_unique<engine::Mesh>("face");
  for (const char* target : {"smile", "blink", "mouth_a"}) mesh->AddBlendShape(target);
  engine::SceneObject* face = engine::SceneObject::Create("face");
  face->GetTransform()->SetParent(root->GetTransform());
  auto* faceRenderer = face->AddComponent<engine::SkinnedMeshRenderer>();
  faceRenderer->SetSharedMesh(mesh.get());
  for (const char* name : {"Tear_L", "FaceTear", "blush"}) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetParent(root->GetTransform());
    // These start disabled, so a preset that switches one on shows up as a higher count later.
    object->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
  }
  auto* animator = root->AddComponent<Corvel::MultiBlendShapeAnimator>();
  animator->BlendShapes().CollectFrom(root);
  animator->Initialize();
  auto* controller = root->AddComponent<Corvel::FacialPresetController>();
  controller->LoadFromSetupText(fuzz::AsText(data, size));

  const auto renderers = root->GetComponentsInChildren<engine::Renderer>(true);
  for (const auto& [name, preset] : controller->FacialPresets()) {
    for (const auto& shape : preset.blendShapes) {
      FUZZ_REQUIRE(shape.RendererComponent.Get() == faceRenderer);
      // The mesh above has three targets, so a preset naming just one of them must still hold
      // three weights.
      FUZZ_REQUIRE(shape.targetWeights.size() == 3);
    }
    FUZZ_REQUIRE(preset.toggleObjects.size() <= renderers.size());
    // Counted afresh for each preset, because the renderers keep the state the previous preset
    // left. If one preset raised the count from 1 to 2, the next must end with at least 2.
    std::size_t enabled = 0;
    for (engine::Renderer* r : renderers) enabled += r->Enabled() ? 1 : 0;
    FUZZ_REQUIRE(controller->ApplyPreset(name));
    FUZZ_REQUIRE(!animator->enableAnimation);
    std::size_t after = 0;
    for (engine::Renderer* r : renderers) after += r->Enabled() ? 1 : 0;
    FUZZ_REQUIRE(after >= enabled);
  }
  // A name that was never stored has to be refused with false.
  FUZZ_REQUIRE(!controller->ApplyPreset("\x01not a preset"));
  return 0;
}
