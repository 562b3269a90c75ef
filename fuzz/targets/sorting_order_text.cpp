// Sorting-order texts ("name order" lines) on a small hierarchy: a renderer's order changes only
// when a line names it, and then to a value some line gives.
#include <cstdint>
#include <string>
#include <vector>

#include "chara/lighting/SetRenderOrder.h"
#include "engine/SceneObject.h"
#include "engine/rendering/MeshRenderer.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/TextOps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  fuzz::WorldScope world;
  engine::SceneObject* root = engine::SceneObject::Create("root");
  const char* names[] = {"body", "Face", "HAIR"};
  std::vector<engine::MeshRenderer*> renderers;
  for (const char* name : names) {
    engine::SceneObject* child = engine::SceneObject::Create(name);
    child->GetTransform()->SetParent(root->GetTransform(), false);
    renderers.push_back(child->AddComponent<engine::MeshRenderer>());
    renderers.back()->SetSortingOrder(1000001);
  }
  renderers[1]->GetSceneObject()->SetActive(false);
  Corvel::SetRenderOrder::SetSortingOrder(root, text);
  const std::string lower = platform::text::ToLowerInvariant(text);
  for (engine::MeshRenderer* renderer : renderers) {
    if (renderer->SortingOrder() == 1000001) continue;
    const std::string name = platform::text::ToLowerInvariant(renderer->Name());
    FUZZ_REQUIRE(lower.find(name + " ") != std::string::npos || lower.find(name + "\t") != std::string::npos);
    // The digits of the value stand in the text (a line may write it with leading zeros or a sign).
    const std::int64_t order = renderer->SortingOrder();
    FUZZ_REQUIRE(text.find(std::to_string(order < 0 ? -order : order)) != std::string_view::npos);
  }
  return 0;
}
