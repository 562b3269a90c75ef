/*
 * Keeps a record of renderers and their original shaders, against which the other calls work. It
 * is filled on waking if nothing was authored, and showing, hiding, overriding and restoring then
 * go through that record and not through the current hierarchy. ResetToInitialState also looks at
 * the hierarchy, to hide what the record does not hold.
 */
#include "chara/animation/ActiveRenderers.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/SceneObject.h"

namespace Corvel {
namespace {

// The match ignores case and may fall anywhere in the name, so "Chara/EyeLit" counts as an eye
// shader. A null shader does not, so a material without one takes the override.
bool IsEyeShader(const engine::Shader* shader) {
  if (!shader) return false;
  std::string name = shader->Name();
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.find("eye") != std::string::npos;
}

}  // namespace

ENGINE_REGISTER_TYPE(ActiveRenderers);

void ActiveRenderers::Awake() {
  if (activeRenderers.empty()) ReacquireRenderers();
}

void ActiveRenderers::ReacquireRenderers() {
  activeRenderers.clear();
  for (engine::Renderer* renderer : GetSceneObject()->GetComponentsInChildren<engine::Renderer>(false)) {
    // A renderer disabled at this moment stays out of the record, so later resets leave it hidden.
    if (!renderer->Enabled()) continue;
    RendererInfo info;
    info.renderer = renderer;
    // A null material still adds an entry, which keeps shader j lined up with material j for
    // ClearOverrideShader.
    for (engine::Material* material : renderer->GetMaterials())
      info.originalShaders.emplace_back(material ? material->GetShader() : nullptr);
    activeRenderers.push_back(std::move(info));
  }
}

void ActiveRenderers::ResetToInitialState() {
  // Hiding comes first; in the other order the recorded renderers would end up hidden too.
  for (engine::Renderer* renderer : GetSceneObject()->GetComponentsInChildren<engine::Renderer>(false))
    renderer->SetEnabled(false);
  for (const RendererInfo& info : activeRenderers)
    if (info.renderer) info.renderer->SetEnabled(true);
}

void ActiveRenderers::SetVisible(bool show) {
  for (const RendererInfo& info : activeRenderers)
    if (info.renderer) info.renderer->SetEnabled(show);
}

void ActiveRenderers::SetOverrideShader(engine::Shader* shader) {
  if (!shader) {
    ClearOverrideShader();
    return;
  }
  for (const RendererInfo& info : activeRenderers) {
    if (!info.renderer) continue;
    for (engine::Material* material : info.renderer->GetMaterials())
      if (material && !IsEyeShader(material->GetShader())) material->SetShader(shader);
  }
}

void ActiveRenderers::ClearOverrideShader() {
  for (const RendererInfo& info : activeRenderers) {
    if (!info.renderer) continue;
    const std::vector<engine::Material*> materials = info.renderer->GetMaterials();
    // A material added since the record has no shader to go back to.
    const size_t count = std::min(materials.size(), info.originalShaders.size());
    // With three materials now and two recorded shaders, the first two are restored and the third
    // keeps what it has.
    for (size_t j = 0; j < count; ++j)
      if (materials[j]) materials[j]->SetShader(info.originalShaders[j].Get());
  }
}

engine::Renderer* ActiveRenderers::FindRendererByName(std::string_view name) const {
  for (const RendererInfo& info : activeRenderers)
    if (info.renderer && info.renderer->GetSceneObject()->Name() == name) return info.renderer.Get();
  return nullptr;
}

}  // namespace Corvel
