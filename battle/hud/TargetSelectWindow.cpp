/*
 * Offers up to three actors as tappable icons and hands the chosen one to a callback. The
 * parameterless window Initialize builds the icon row from one template and has to run before
 * Select, which stores the callback, binds the candidates to the icons and opens the window.
 * Opening connects each icon back to the window, so a tap runs from the button through
 * OnClickEvent to OnSelectTarget, which calls the stored callback and then closes.
 */
#include "battle/hud/TargetSelectWindow.h"

#include "battle/actors/Actor.h"
#include "battle/hud/ActorDetailWindow.h"
#include "battle/hud/IHudServices.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

namespace Battle::Hud {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Shared by every target window: a tap outside cancels with the cancel sound.
void PlayCancelOnTouchOutside() { PlayBattleSE("SE_BTL_CANCEL"); }

}  // namespace

// --- TargetIcon ---------------------------------------------------------------------------------

void TargetIcon::Initialize() {
  if (icon) icon->Initialize(target(), -1);
  SetSelected(false);
  if (!button) return;
  // Clears the button first, so that binding an icon again doesn't make one tap run OnClickEvent
  // twice.
  button->onAnimationDone().RemoveAllListeners();
  engine::Ref<TargetIcon> self(this);
  button->onAnimationDone().AddListener([self](engine::Object*) {
    if (self) self->OnClickEvent();
  });
}

// The two pairs of objects are exclusive: maskFrame and iconBG show while unselected,
// selectedFrame and iconBGAdd while selected.
void TargetIcon::SetSelected(bool value) {
  _selected = value;
  Show(maskFrame, !value);
  Show(iconBG, !value);
  Show(selectedFrame, value);
  Show(iconBGAdd, value);
}

bool TargetIcon::interactable() const { return button && button->Interactable(); }

void TargetIcon::SetInteractable(bool value) {
  if (button) button->SetInteractable(value);
}

// Taps alternate: the first selects and calls onSelect, the next deselects and calls
// onCancelSelect. The state is switched before either handler runs, so a handler already sees the
// new value. Without an onSelect the icon stays selected silently.
void TargetIcon::OnClickEvent() {
  if (!selectable()) {
    PlayBattleSE("SE_BTL_CANCEL");
    return;
  }
  SetSelected(!_selected);
  engine::Ref<TargetIcon> self(this);
  if (_selected) {
    if (!onSelect) return;
    PlayBattleSE("SE_BTL_ENTER");
    // A handler that clears the selection itself makes the tap fall through to the cancel sound
    // and onCancelSelect below.
    onSelect(target());
    // The handler may have closed the window, unbound or destroyed the icon.
    if (!self || _selected) return;
  }
  if (onCancelSelect) {
    PlayBattleSE("SE_BTL_CANCEL");
    onCancelSelect(target());
  }
}

// --- TargetSelectWindow -------------------------------------------------------------------------

void TargetSelectWindow::Initialize() {
  Window::Initialize();
  targetIcons_.clear();
  if (targetIcon) {
    // The template is the first icon itself, so with IconMaxCount at 3 the loop makes two clones.
    targetIcons_.emplace_back(targetIcon.Get());
    engine::Transform* parent = targetIcon->GetTransform()->Parent();
    while (static_cast<int32_t>(targetIcons_.size()) < IconMaxCount) {
      TargetIcon* clone = engine::Instantiate(targetIcon.Get());
      if (!clone) break;
      clone->GetTransform()->SetParent(parent, false);
      targetIcons_.emplace_back(clone);
    }
  }
  if (selectText) selectText->SetText(HudLabel("b_select_target"));
}

void TargetSelectWindow::Select(const std::vector<Actor*>& candidates, int32_t /*count*/, ActorsCallback onSelect) {
  onSelect_ = std::move(onSelect);
  Initialize(candidates);
  Open();
}

void TargetSelectWindow::Initialize(const std::vector<Actor*>& candidates) {
  // Walks the icons, not the candidates: with two candidates the third icon gets null and is
  // hidden, while a fourth candidate would get no icon.
  for (size_t i = 0; i < targetIcons_.size(); ++i) {
    TargetIcon* icon = targetIcons_[i].Get();
    if (!icon) continue;
    Actor* candidate = i < candidates.size() ? candidates[i] : nullptr;
    icon->GetSceneObject()->SetActive(candidate != nullptr);
    if (!candidate) continue;
    icon->Initialize(candidate, static_cast<int32_t>(i));
    // A dead candidate keeps its icon on screen but can't be tapped.
    icon->SetInteractable(candidate->IsAlive());
  }
}

void TargetSelectWindow::OnOpen() {
  Window::OnOpen();
  engine::Ref<TargetSelectWindow> self(this);
  for (const auto& ref : targetIcons_)
    if (TargetIcon* icon = ref.Get()) icon->onSelect = [self](Actor* actor) {
      if (self) self->OnSelectTarget(actor);
    };
  if (selectText) selectText->SetText(HudLabel("b_select_target"));
  onCancelCloseFromTouchOutside = PlayCancelOnTouchOutside;
  PlayBattleSE("SE_BTL_WINDOW");
}

void TargetSelectWindow::OnClose() {
  Window::OnClose();
  onSelectCancel_.Invoke();
  PlayBattleSE("SE_BTL_WINDOW");
}

void TargetSelectWindow::OnSelectTarget(Actor* actor) {
  if (!actor || !actor->IsAlive()) return;
  // Calls a copy, so a callback that replaces onSelect_ doesn't destroy the function being run.
  if (ActorsCallback action = onSelect_) action({actor});
  Close();
}

ENGINE_REGISTER_TYPE(TargetIcon);
ENGINE_REGISTER_TYPE(TargetSelectWindow);

}  // namespace Battle::Hud
