#pragma once
#include <functional>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace BaseSystem::UI {

class ScrollView;

// Fades a list's rows in or out, one after another in a diagonal wave from the top left (or
// from the bottom when fading out). The list takes no touches while it runs.
class ScrollItemDelayInAnimation : public engine::Behaviour {
 public:
  enum class AnimationType { None = 0, FadeIn = 1, FadeOut = 2, DelayFadeIn = 3, DelayFadeOut = 4 };

  // `time` is per row, `delay` between consecutive rows; selected rows are left alone with
  // exceptSelected until the final pass.
  void StartAnimation(AnimationType type, float time, float delay, bool exceptSelected, std::function<void()> callback);
  // Every row of every row group, shown or not; with `selectable` also switches the row's
  // first selectable.
  void SetAllScrollItemAlpha(float alpha, std::optional<bool> selectable = std::nullopt);

  bool FadeIn();
  bool FadeOut();
  bool DelayFadeIn();
  bool DelayFadeOut();
  void FadeInOut(float alpha);

  AnimationType Type() const { return _type; }
  void SetType(AnimationType type) { _type = type; }
  bool isAnimating() const { return _isAnimating; }
  float time() const { return _time; }

  static void DescribeFields(auto& f) { f.Field("_type", &ScrollItemDelayInAnimation::_type); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool IsSkipped(engine::SceneObject* row) const;
  engine::CanvasGroup* GroupOf(engine::SceneObject* row) const;

  engine::Ref<ScrollView> _scrollView;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  std::function<void()> _callback;
  AnimationType _type = AnimationType::None;
  float _animationTime = 0;
  float _time = 0;
  float _delay = 0;
  bool _exceptSelected = false;
  bool _isAnimating = false;
};

}  // namespace BaseSystem::UI
