#pragma once
#include <cstdint>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace OutGame {

// What the header and the footer share: one registered bar per type, faded in and out over
// half a second of game time. A bar that has faded out deactivates its object, so it stops
// running until the next FadeIn wakes it.
template <class T>
class CommonStatusBarBase : public foundation::ComponentSingleton<T> {
 public:
  static constexpr uint32_t kFadingIn = 1U;
  static constexpr uint32_t kFadingOut = 2U;

  static T* instance() { return foundation::ComponentSingleton<T>::Instance(); }

  void FadeIn() {
    engine::SceneObject* object = this->GetSceneObject();
    if (object && !object->ActiveSelf()) object->SetActive(true);
    _transitionState = (_transitionState & ~(kFadingIn | kFadingOut)) | kFadingIn;
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
  }
  void FadeOut() {
    _transitionState = (_transitionState & ~(kFadingIn | kFadingOut)) | kFadingOut;
    // Touches stop at once, not when the bar has gone.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
  }

  bool isFadedOut() const { return _alpha == 0; }
  float alpha() const { return _alpha; }
  uint32_t transitionState() const { return _transitionState; }

 protected:
  void OnInitialize() override {
    _canvasGroup = this->template GetComponent<engine::CanvasGroup>();
    _transitionState = 0;
    // The group keeps its authored alpha until a fade runs.
    _alpha = 0;
  }

  // The fade step; each bar runs it first in its own frame step.
  void Process() {
    const float step = 2.0F * engine::Time::DeltaTime();
    if (_transitionState & kFadingIn) {
      _alpha += step;
      if (_alpha > 1) {
        _alpha = 1;
        _transitionState &= ~kFadingIn;
      }
      ApplyAlpha();
    }
    if (_transitionState & kFadingOut) {
      _alpha -= step;
      if (_alpha < 0) {
        _alpha = 0;
        _transitionState &= ~kFadingOut;
        if (engine::SceneObject* object = this->GetSceneObject()) object->SetActive(false);
      }
      ApplyAlpha();
    }
  }

  bool _isHeader = false;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  uint32_t _transitionState = 0;
  float _alpha = 0;

 private:
  void ApplyAlpha() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(_alpha);
  }
};

}  // namespace OutGame
