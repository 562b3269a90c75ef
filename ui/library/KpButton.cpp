/*
 * Turns pointer events into one of three states and restyles the listed images and texts when the
 * state changes. Refresh picks a look for each entry through Choose and hands it to the style
 * helpers.
 */
#include "ui/library/KpButton.h"

#include "engine/SceneObject.h"

#include "ui/library/KpStyle.h"

namespace Kp {

// Not being interactable outranks the pointer state. The result refers to one of the arguments, so
// it lives only as long as the list entry.
template <class Pair>
const Pair& KpButton::Choose(const Pair& base, const Pair& enter, const Pair& press, const Pair& invalid) const {
  if (!Interactable) return invalid;
  switch (mStatus) {
    case 1: return enter;
    case 2: return press;
    default: return base;
  }
}

void KpButton::Refresh() {
  for (const ImageSetInfo& info : ImageList) {
    engine::Image* image = info.Image.Get();
    if (!image) continue;
    const ImagePair& pair = Choose(info.Base, info.MouseEnter, info.Press, info.Invalid);
    detail::ApplyImageLook(*image, pair.Image.Get(), pair.Color);
  }
  for (const TextSetInfo& info : TextList) {
    engine::Text* text = info.Text.Get();
    if (!text) continue;
    const TextPair& pair = Choose(info.Base, info.MouseEnter, info.Press, info.Invalid);
    detail::ApplyTextLook(*text, pair.Text, pair.Color);
  }
}

void KpButton::SetTextAll(const std::string& iText) {
  for (TextSetInfo& info : TextList) {
    info.Base.Text = iText;
    info.MouseEnter.Text = iText;
    info.Press.Text = iText;
    info.Invalid.Text = iText;
  }
}

void KpButton::_SetStatus(int iStatus) {
  // Repeated events for the same state cost no restyling.
  if (iStatus == mStatus) return;
  mStatus = iStatus;
  Refresh();
}

void KpButton::OnPointerClick(engine::PointerEventData&) {
  if (Interactable) OnClick.Invoke();
}

void KpButton::OnPointerDown(engine::PointerEventData&) {
  // A press counts only from the pointer-over state.
  if (mStatus == 1) _SetStatus(2);
}

void KpButton::OnPointerUp(engine::PointerEventData&) {
  // After the pointer has left, the state is already 0 and the release changes nothing.
  if (mStatus >= 2) _SetStatus(1);
}

void KpButton::OnPointerEnter(engine::PointerEventData&) {
  if (mStatus == 0) _SetStatus(1);
}

void KpButton::OnPointerExit(engine::PointerEventData&) {
  if (mStatus != 0) _SetStatus(0);
}

ENGINE_REGISTER_TYPE(KpButton);

}  // namespace Kp
