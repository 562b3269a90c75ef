#pragma once
#include <string_view>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "outgame/lobby/OutGameTemplateList.h"

namespace OutGame {

// The long-lived lobby manager: it owns the lobby canvas and the dialog parent under it, plays
// the tap effect on every touch, and hosts routines that must outlive the screen starting
// them. Windows are made from its named templates.
class OutGameManager : public foundation::ComponentSingleton<OutGameManager> {
 public:
  static constexpr const char* OBJECT_NAME = "OutGameManager";
  // The built-in template-list object that start-up clones under the manager's object.
  static constexpr const char* TEMPLATE_LIST_PATH = "Lobby/OutGameTemplateList";

  // Start-up's part: the object "OutGameManager" under the start-up object, with the template
  // list cloned as its child, the manager, the image cache and the common UI resources (which
  // the shop lists then feed); the loading overlay's pool goes on the start-up object itself.
  // Without `templateList` the built-in one is cloned.
  static OutGameManager* CreateOnStartup(engine::Transform* startupObject, engine::SceneObject* templateList = nullptr);

  // The lobby canvas, made at registration; null when its template is missing.
  engine::Canvas* canvas() const { return _canvas.Get(); }
  // The lobby canvas's transform; null without a manager.
  static engine::Transform* overlayCanvas();
  // The dialog parent under the lobby canvas; null until created.
  static engine::Transform* dialogParent();
  static void OverlayCanvasDialogParentCreate();
  static void OverlayCanvasDialogParentDestroy();

  OutGameTemplateList* templateList() const;
  // Null for an empty or unknown name.
  engine::SceneObject* GetTemplateObject(std::string_view name) const;

  // A clone of the named template under the parent (none: a root object); null without a
  // manager, for an empty name, or for a name with no template (logged).
  static engine::SceneObject* InstantiateTemplateObject(std::string_view name, engine::Transform* parent);
  template <class T>
  static T* InstantiateTemplate(std::string_view name, engine::Transform* parent) {
    engine::SceneObject* clone = InstantiateTemplateObject(name, parent);
    return clone ? clone->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* InstantiateTemplate(std::string_view name, engine::SceneObject* parent) {
    return InstantiateTemplate<T>(name, parent ? parent->GetTransform() : nullptr);
  }
  template <class T>
  static T* InstantiateTemplate(std::string_view name) {
    return InstantiateTemplate<T>(name, static_cast<engine::Transform*>(nullptr));
  }

  // Runs the routine on the manager, so it keeps running after its starter is gone.
  engine::RoutineHandle StartRoutineBackGround(engine::Routine routine) { return StartRoutine(std::move(routine)); }

  static void DescribeFields(auto&) {}

 protected:
  void OnInitialize() override;
  void Update() override;

 private:
  engine::Ref<engine::Canvas> _canvas;
};

}  // namespace OutGame
