#pragma once
#include <cstdint>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace OutGame {

// A button that shows one of its views at a time and moves to the next on each press.
class SwitchViewToggles : public engine::Behaviour {
 public:
  // Shows view `index`, hides the others, then names the next one; no views, nothing.
  void OnClick();

  int32_t index() const { return _index; }
  void SetIndex(int32_t index) { _index = index; }
  const engine::RefList<engine::SceneObject>& viewList() const { return _viewList; }
  void SetViewList(engine::RefList<engine::SceneObject> views) { _viewList = std::move(views); }
  engine::Button* switchButton() const { return _switchButton.Get(); }
  void SetSwitchButton(engine::Button* button) { _switchButton = button; }
  const std::function<void(int)>& onClick() const { return _onClick; }
  void SetOnClick(std::function<void(int)> callback) { _onClick = std::move(callback); }

  static void DescribeFields(auto& f) {
    f.Field("viewList", &SwitchViewToggles::_viewList);
    f.Field("switchButton", &SwitchViewToggles::_switchButton);
    f.Field("index", &SwitchViewToggles::_index);
  }

 protected:
  void Awake() override;

 private:
  engine::RefList<engine::SceneObject> _viewList;
  engine::Ref<engine::Button> _switchButton;
  std::function<void(int)> _onClick;
  int32_t _index = 0;
};

}  // namespace OutGame
