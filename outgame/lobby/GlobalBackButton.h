#pragma once
#include <functional>
#include <string>

#include "foundation/behaviours/ComponentSingleton.h"

namespace engine {
class Object;
}

namespace OutGame {

// The lobby's one back action, behind the header's back button and the device back key: it
// closes the topmost window, else runs the current scene's back handler, else goes to its own
// target scene, else to the base camp once the tutorial is done.
class GlobalBackButton : public foundation::ComponentSingleton<GlobalBackButton> {
 public:
  static constexpr const char* SE_NAME = "SE_SYS_CANCEL2";
  static constexpr float LOCK_TIME = 0.5F;
  static constexpr float TRANSITION_TIME = 1.0F;

  // Also bound to the button's own click.
  void OnPressBack();

  // The current scene's back handler. Kept for the whole run and counted as unset once its owner
  // is destroyed, so a scene that binds before the header exists still reaches the button.
  static void SetOnPressBackButton(std::function<void()> handler, engine::Object* owner = nullptr);
  static bool hasOnPressBackButton();

  const std::string& nextSceneName() const { return _nextSceneName; }
  void SetNextSceneName(std::string name) { _nextSceneName = std::move(name); }
  bool isDisabled() const { return _isDisabled; }
  void SetIsDisabled(bool disabled) { _isDisabled = disabled; }

  static void DescribeFields(auto& f) { f.Field("nextSceneName", &GlobalBackButton::_nextSceneName); }

 protected:
  void OnInitialize() override;

 private:
  std::string _nextSceneName;
  bool _isDisabled = false;
};

}  // namespace OutGame
