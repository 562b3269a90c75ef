#pragma once
#include <string>
#include <vector>

#include "app/ITutorialFilter.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "ui/FadeInPanel.h"
#include "ui/UICollider.h"

namespace app {

class TutorialUIMarker;

// The tutorial's screen filter: dims everything but the objects the player must tap, which it
// lifts above the dimming with a marker each, and puts them back when it closes.
class UIFilter : public engine::Behaviour, public ITutorialFilter {
 public:
  static constexpr const char* TEMPLATE_NAME = "UIFilter";

  struct TargetObjectInfo {
    std::string name;
    engine::Ref<engine::SceneObject> gameObject;
    engine::Ref<engine::Transform> beforeParent;
    engine::Ref<TutorialUIMarker> marker;
  };

  engine::Ref<BaseSystem::UI::FadeInPanel> fadePanel;
  std::vector<TargetObjectInfo> objectList;
  engine::Ref<engine::Transform> safeArea;

  // The filter, made from the lobby template on first use (or, without the template, as a bare
  // full-screen object); empty again once the filter object is destroyed.
  static UIFilter* Instance();

  // Dims the screen except the named active objects (names matching none are skipped).
  void Open(engine::Transform* parent, const std::vector<std::string>& names);
  // Undoes Open and destroys the filter.
  void Close() override;
  // Puts every marked object back and drops the markers; the filter stays open.
  void Remove();

  BaseSystem::UI::UICollider* uiCollider();

  static void DescribeFields(auto& f) {
    f.Field("fadePanel", &UIFilter::fadePanel);
    f.Field("safeArea", &UIFilter::safeArea);
  }

 protected:
  void OnDestroy() override;

 private:
  void RestoreAll();
  engine::Ref<BaseSystem::UI::UICollider> _uiCollider;
};

}  // namespace app
