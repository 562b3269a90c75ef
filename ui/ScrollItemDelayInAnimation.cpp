/*
 * Runs one fade at a time on a clock that counts down from the animation time. StartAnimation
 * stores the settings and blocks touches; each Update refreshes the visible groups and runs the
 * step for the type, which sets row alphas and returns whether to go on. When a step returns
 * false, the rows get their final alpha, touches come back and the callback runs. The wave steps
 * let the clock go below 0, so that delayed rows can finish.
 */
#include "ui/ScrollItemDelayInAnimation.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewItem.h"

namespace BaseSystem::UI {

void ScrollItemDelayInAnimation::Awake() {
  _scrollView = GetComponent<ScrollView>();
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = GetSceneObject()->AddComponent<engine::CanvasGroup>();
  _canvasGroup = group;
}

void ScrollItemDelayInAnimation::StartAnimation(AnimationType type, float time, float delay, bool exceptSelected,
                                                std::function<void()> callback) {
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
  _type = type;
  _animationTime = time;
  _delay = delay;
  _exceptSelected = exceptSelected;
  // Starting again during a run replaces it, and the earlier callback is never called.
  _callback = std::move(callback);
  _time = time;
  _isAnimating = true;
}

void ScrollItemDelayInAnimation::Update() {
  if (!_isAnimating) return;
  if (_scrollView) _scrollView->UpdateVisibleItemGroupList();
  bool animating = false;
  // A curve of no length has nothing to show between its ends.
  if (_animationTime > 0) {
    switch (_type) {
      case AnimationType::FadeIn: animating = FadeIn(); break;
      case AnimationType::FadeOut: animating = FadeOut(); break;
      case AnimationType::DelayFadeIn: animating = DelayFadeIn(); break;
      case AnimationType::DelayFadeOut: animating = DelayFadeOut(); break;
      // Nothing to animate: ending at once gives the list its touches back.
      default: animating = false; break;
    }
  }
  if (animating) {
    _time -= engine::Time::DeltaTime();
    return;
  }
  _isAnimating = false;
  if (_canvasGroup) {
    // Reaches rows outside the visible groups too, so those that scroll in later match the rest.
    if (_type == AnimationType::FadeIn || _type == AnimationType::DelayFadeIn) SetAllScrollItemAlpha(1);
    if (_type == AnimationType::FadeOut || _type == AnimationType::DelayFadeOut) SetAllScrollItemAlpha(0);
    _canvasGroup->SetBlocksRaycasts(true);
  }
  if (_callback) {
    // A copy, because the callback may start the next animation, which overwrites _callback.
    auto callback = _callback;
    callback();
  }
}

engine::CanvasGroup* ScrollItemDelayInAnimation::GroupOf(engine::SceneObject* row) const {
  return row->GetComponent<engine::CanvasGroup>();
}

bool ScrollItemDelayInAnimation::IsSkipped(engine::SceneObject* row) const {
  if (!_exceptSelected || !_scrollView) return false;
  auto* item = row->GetComponent<ScrollViewItem>();
  return item && _scrollView->IsSelected(item->data);
}

void ScrollItemDelayInAnimation::SetAllScrollItemAlpha(float alpha, std::optional<bool> selectable) {
  if (!_scrollView) return;
  for (engine::Transform* group : _scrollView->AllItemGroups())
    for (int i = 0; i < group->ChildCount(); ++i) {
      engine::SceneObject* row = group->GetChild(i)->GetSceneObject();
      if (engine::CanvasGroup* rowGroup = GroupOf(row)) rowGroup->SetAlpha(alpha);
      if (selectable)
        if (auto* s = row->GetComponentInChildren<engine::Selectable>(true)) s->SetEnabled(*selectable);
    }
}

bool ScrollItemDelayInAnimation::FadeIn() {
  // Needs _animationTime above 0, which Update checks. With 0.4 seconds in all and 0.1 left, p is
  // 0.75.
  const float p = (_animationTime - _time) / _animationTime;
  FadeInOut(p);
  return p < 1;
}

bool ScrollItemDelayInAnimation::FadeOut() {
  const float p = _time / _animationTime;
  FadeInOut(p);
  return p > 0;
}

void ScrollItemDelayInAnimation::FadeInOut(float alpha) {
  if (!_scrollView) return;
  const float a = std::max(alpha, 0.0F);
  for (engine::Transform* group : _scrollView->visibleItemGroupList())
    for (int i = 0; i < group->ChildCount(); ++i) {
      engine::SceneObject* row = group->GetChild(i)->GetSceneObject();
      if (IsSkipped(row)) continue;
      if (engine::CanvasGroup* rowGroup = GroupOf(row)) rowGroup->SetAlpha(a);
    }
}

bool ScrollItemDelayInAnimation::DelayFadeIn() {
  if (!_scrollView) return false;
  const std::vector<engine::Transform*> groups = _scrollView->visibleItemGroupList();
  // Without groups, last would stay 0 and the step would never end, so the clock ends it.
  if (groups.empty() && _time <= 0) return false;
  const float s = _delay / _animationTime;
  const float p = (_animationTime - _time) / _animationTime;
  float last = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    // Each group and each row lags by one more s. With time 0.4, delay 0.1 and 0.3 seconds gone, p
    // is 0.75 and s is 0.25: the first group's rows stand at 0.75, 0.5 and 0.25, the second
    // group's at 0.5, 0.25 and 0.
    const float start = p - static_cast<float>(g) * s;
    for (int r = 0; r < groups[g]->ChildCount(); ++r) {
      last = std::clamp(start - static_cast<float>(r) * s, 0.0F, 1.0F);
      engine::CanvasGroup* rowGroup = GroupOf(groups[g]->GetChild(r)->GetSceneObject());
      // Rows already at full alpha are left alone, so the wave shows only on rows that start
      // lower.
      if (rowGroup && rowGroup->Alpha() < 1) rowGroup->SetAlpha(last);
    }
  }
  return last < 1;
}

bool ScrollItemDelayInAnimation::DelayFadeOut() {
  if (!_scrollView) return false;
  std::vector<engine::Transform*> groups = _scrollView->visibleItemGroupList();
  if (groups.empty() && _time <= 0) return false;
  // The last group goes first, as it now gets the smallest offset.
  std::reverse(groups.begin(), groups.end());
  const float s = _delay / _animationTime;
  const float q = _time / _animationTime;
  float last = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    // Offsets are added here, so a row three steps along with delay 0.1 reaches 0 only when the
    // clock is at -0.3.
    const float start = q + static_cast<float>(g) * s;
    int r = 0;
    for (int i = 0; i < groups[g]->ChildCount(); ++i) {
      engine::SceneObject* row = groups[g]->GetChild(i)->GetSceneObject();
      if (IsSkipped(row)) continue;
      last = std::clamp(start + static_cast<float>(r) * s, 0.0F, 1.0F);
      // Counts only rows that fade, so a skipped one leaves no pause in the wave.
      ++r;
      engine::CanvasGroup* rowGroup = GroupOf(row);
      if (rowGroup && rowGroup->Alpha() > 0) rowGroup->SetAlpha(last);
    }
  }
  return last > 0;
}

ENGINE_REGISTER_TYPE(ScrollItemDelayInAnimation);

}  // namespace BaseSystem::UI
