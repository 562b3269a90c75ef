#pragma once
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace app {

// The two templates the start-up object clones at first boot: the game manager's object and
// the object carrying the lobby template registry.
class InitialTemplates : public engine::Object {
 public:
  static constexpr const char* PATH = "InitialTemplates";

  // Its root carries the GameManager; the fade manager is added to the clone.
  engine::Ref<engine::SceneObject> gameManager;
  // Carries the lobby's OutGameTemplateList.
  engine::Ref<engine::SceneObject> outGameTemplateList;

  static void DescribeFields(auto& f) {
    f.Field("gameManager", &InitialTemplates::gameManager);
    f.Field("outGameTemplateList", &InitialTemplates::outGameTemplateList);
  }
};

}  // namespace app
