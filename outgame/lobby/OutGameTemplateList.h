#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/RefList.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace OutGame {

// The registry of the lobby's window templates: each template under its object name.
// Cloning an unknown name gives null and a log line.
class OutGameTemplateList : public foundation::ComponentSingleton<OutGameTemplateList> {
 public:
  // The template registered under the name; null for an empty or unknown name.
  engine::SceneObject* GetTemplate(std::string_view name) const;

  // Clones the template; under the parent (when given) keeping the template's local pose.
  engine::SceneObject* Instantiate(std::string_view name, engine::Transform* parent);
  engine::SceneObject* Instantiate(std::string_view name, engine::SceneObject* parent);
  engine::SceneObject* Instantiate(std::string_view name) { return Instantiate(name, static_cast<engine::Transform*>(nullptr)); }
  // T on the clone's root; null when nothing was cloned or the root has no T (the clone stays).
  template <class T>
  T* Instantiate(std::string_view name, engine::Transform* parent) {
    engine::SceneObject* clone = Instantiate(name, parent);
    return clone ? clone->GetComponent<T>() : nullptr;
  }
  // The clone stretched over its parent: anchors (0, 0) to (1, 1), zero offsets, unit scale,
  // no rotation.
  engine::SceneObject* InstantiateAndStretch(std::string_view name, engine::Transform* parent);

  const engine::RefList<engine::SceneObject>& templateList() const { return _TEMPLATE_LIST; }
  void SetTemplateList(engine::RefList<engine::SceneObject> list) { _TEMPLATE_LIST = std::move(list); }

  static void DescribeFields(auto& f) { f.Field("_TEMPLATE_LIST", &OutGameTemplateList::_TEMPLATE_LIST); }

 protected:
  void OnInitialize() override;

 private:
  engine::RefList<engine::SceneObject> _TEMPLATE_LIST;
  std::unordered_map<std::string, engine::Ref<engine::SceneObject>> templates;
};

}  // namespace OutGame
