#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

// Alpha and interaction switches shared by a UI subtree. A disabled group has no effect.
// Changing a switch tells the UI behaviours below (OnCanvasGroupChanged).
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
 public:
  float Alpha() const { return alpha_; }
  // Inline: fading texts set it every frame.
  void SetAlpha(float alpha) { alpha_ = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v);
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v);

  bool IsRaycastLocationValid(const Vector2&) const override { return blocksRaycasts_; }

  static void DescribeFields(auto& f) {
    f.Field("alpha", &CanvasGroup::alpha_);
    f.Field("interactable", &CanvasGroup::interactable_);
    f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
    f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
  }

 protected:
  void OnEnable() override { NotifyChanged(); }
  void OnDisable() override;

 private:
  void NotifyChanged();

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
