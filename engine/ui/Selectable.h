#pragma once
#include <vector>

#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// A control the pointer and the navigation keys can act on. Its state (normal, highlighted,
// pressed, selected, disabled) shows as a tint of its target graphic (colour block, faded on
// the unscaled clock) or as a sprite swap. It is interactable only when its own flag and every
// canvas group above it (up to one that ignores its parents) allow it.
class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
  enum class NavigationMode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

  struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
  };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // The own flag and the canvas groups above.
  bool IsInteractable() const;
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition t);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& GetSpriteState() const { return spriteState_; }
  void SetSpriteState(const SpriteState& s);
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g);
  Image* GetImage() const { return dynamic_cast<Image*>(targetGraphic_.Get()); }
  NavigationMode Navigation() const { return navigation_; }
  void SetNavigation(NavigationMode mode) { navigation_ = mode; }

  SelectionState CurrentSelectionState() const;
  // Selects the object through the current event system.
  virtual void Select();

  // Every enabled selectable, in the order they were enabled.
  static std::vector<Selectable*> AllSelectables();
  // The nearest interactable selectable from this one in a world direction (automatic
  // navigation), or null.
  Selectable* FindSelectable(const Vector3& direction) const;

  void OnMove(AxisEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnCanvasGroupChanged() override;

  static void DescribeFields(auto& f) {
    f.Field("interactable", &Selectable::interactable_);
    f.Field("transition", &Selectable::transition_);
    f.Field("colors", &Selectable::colors_);
    f.Field("targetGraphic", &Selectable::targetGraphic_);
    f.Field("navigation", &Selectable::navigation_);
  }

 protected:
  Selectable() = default;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState();
  void InstantClearState();
  bool IsPressed() const { return IsActive() && isPointerDown_; }
  bool IsHighlighted() const { return IsActive() && isPointerInside_; }

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState spriteState_;
  Ref<Graphic> targetGraphic_;
  NavigationMode navigation_ = NavigationMode::Automatic;
  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
};

}  // namespace engine
