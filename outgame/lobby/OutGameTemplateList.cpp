/*
 * Indexes the listed window templates by object name and clones them on request. OnInitialize
 * fills the index once from _TEMPLATE_LIST, and every clone request goes through GetTemplate. A
 * list set after that is not found by name until OnInitialize runs again.
 */
#include "outgame/lobby/OutGameTemplateList.h"

#include "engine/Debug.h"
#include "engine/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"

namespace OutGame {

void OutGameTemplateList::OnInitialize() {
  templates.clear();
  for (const auto& entry : _TEMPLATE_LIST) {
    if (!entry) continue;
    // emplace keeps the first entry of a name. With A, B, A, C in the list, A and B can be found,
    // but C is never reached. Empty slots are skipped without stopping.
    auto [at, added] = templates.emplace(entry->Name(), entry);
    if (!added) {
      // An authoring error: the names must be unique.
      engine::Debug::LogError("lobby template '" + entry->Name() + "' is registered twice; registration stopped");
      return;
    }
  }
}

engine::SceneObject* OutGameTemplateList::GetTemplate(std::string_view name) const {
  if (name.empty()) return nullptr;
  // The map's keys are std::string, so the view is copied into a temporary for the lookup.
  auto found = templates.find(std::string(name));
  return found == templates.end() ? nullptr : found->second.Get();
}

engine::SceneObject* OutGameTemplateList::Instantiate(std::string_view name, engine::Transform* parent) {
  engine::SceneObject* original = GetTemplate(name);
  if (!original) {
    engine::Debug::LogWarning("no lobby template named '" + std::string(name) + "'");
    return nullptr;
  }
  return engine::Instantiate(original, parent, false);
}

engine::SceneObject* OutGameTemplateList::Instantiate(std::string_view name, engine::SceneObject* parent) {
  return Instantiate(name, parent ? parent->GetTransform() : nullptr);
}

engine::SceneObject* OutGameTemplateList::InstantiateAndStretch(std::string_view name, engine::Transform* parent) {
  engine::SceneObject* clone = Instantiate(name, parent);
  if (!clone) return nullptr;
  engine::Transform* t = clone->GetTransform();
  t->SetParent(parent, false);
  // A clone with a plain transform cannot be stretched; it only gets the unit scale and the
  // cleared rotation below.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) {
    rt->SetAnchorMin(engine::Vector2(0, 0));
    rt->SetAnchorMax(engine::Vector2(1, 1));
    rt->SetOffsetMin(engine::Vector2(0, 0));
    rt->SetOffsetMax(engine::Vector2(0, 0));
  }
  t->SetLocalScale(engine::Vector3(1, 1, 1));
  t->SetLocalRotation(engine::Quaternion::identity);
  return clone;
}

ENGINE_REGISTER_TYPE(OutGameTemplateList);

}  // namespace OutGame
