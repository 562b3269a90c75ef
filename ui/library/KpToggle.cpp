/*
 * Turns pointer events into a status of 0 (away), 1 (over) or 2 (pressed) and a click into a flip
 * of IsOn, then redraws the listed images and texts. The down, up, enter and exit handlers go
 * through _SetStatus, which calls Refresh only on a change, and Refresh asks Choose for the look
 * of each target.
 */
#include "ui/library/KpToggle.h"

#include "engine/SceneObject.h"

#include "ui/library/KpStyle.h"

namespace Kp {

template <class Pair, class Info>
const Pair& KpToggle::Choose(const Info& base, const Info& enter, const Info& press, const Pair& invalid) const {
  // The invalid look wins over pointer state and IsOn. The status is still tracked meanwhile, so a
  // Refresh after Interactable returns shows where the pointer is.
  if (!Interactable) return invalid;
  const Info& state = mStatus == 1 ? enter : (mStatus == 2 ? press : base);
  return IsOn ? state.Select : state.NonSelect;
}

void KpToggle::Refresh() {
  for (const ImageSetInfo& info : ImageList) {
    engine::Image* image = info.Image.Get();
    if (!image) continue;
    const ImagePair& pair = Choose<ImagePair>(info.Base, info.MouseEnter, info.Press, info.Invalid);
    detail::ApplyImageLook(*image, pair.Image.Get(), pair.Color);
  }
  for (const TextSetInfo& info : TextList) {
    engine::Text* text = info.Text.Get();
    if (!text) continue;
    const TextPair& pair = Choose<TextPair>(info.Base, info.MouseEnter, info.Press, info.Invalid);
    detail::ApplyTextLook(*text, pair.Text, pair.Color);
  }
}

void KpToggle::SetTextAll(const std::string& iText) {
  for (TextSetInfo& info : TextList) {
    for (TextInfo* state : {&info.Base, &info.MouseEnter, &info.Press}) {
      state->NonSelect.Text = iText;
      state->Select.Text = iText;
    }
    info.Invalid.Text = iText;
  }
}

void KpToggle::_SetStatus(int iStatus) {
  if (iStatus == mStatus) return;
  mStatus = iStatus;
  Refresh();
}

void KpToggle::OnPointerClick(engine::PointerEventData&) {
  if (!Interactable) return;
  IsOn = !IsOn;
  OnChangeToggle.Invoke(ToggleID, IsOn);
  // Runs after the listeners, so an IsOn they set back, as a KpToggleGroup can, is what gets
  // drawn.
  Refresh();
}

void KpToggle::OnPointerDown(engine::PointerEventData&) {
  // A press counts only from status 1. After an exit while pressed the status is 0, and the later
  // release changes nothing.
  if (mStatus == 1) _SetStatus(2);
}

void KpToggle::OnPointerUp(engine::PointerEventData&) {
  if (mStatus >= 2) _SetStatus(1);
}

void KpToggle::OnPointerEnter(engine::PointerEventData&) {
  if (mStatus == 0) _SetStatus(1);
}

void KpToggle::OnPointerExit(engine::PointerEventData&) {
  if (mStatus != 0) _SetStatus(0);
}

ENGINE_REGISTER_TYPE(KpToggle);

}  // namespace Kp
