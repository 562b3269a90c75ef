/*
 * Declares a button whose looks are data: each listed image or text carries four variants, and the
 * pointer state together with Interactable decides which one is applied. Pointer handlers move the
 * state, and a state change triggers Refresh. Code that edits Interactable or the lists directly
 * must call Refresh itself to make the change visible.
 */
#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "ui/library/KpRecordList.h"

namespace Kp {

// A button that restyles its listed images and texts by pointer state (normal, pointer over,
// pressed, not interactable) and raises a click event.
class KpButton : public engine::Behaviour,
                 public engine::IPointerClickHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  // One look of an image: the sprite and color applied together.
  struct ImagePair {
    engine::Ref<engine::Sprite> Image;
    engine::Color Color = engine::Color::white;
    // Taking self as auto lets one field list serve both const and mutable objects. The strings
    // are the field names given to the visitor.
    static void VisitFields(auto& self, auto&& field) {
      field("Image", self.Image);
      field("Color", self.Color);
    }
  };
  // A target image with its four looks; Refresh skips the entry when the reference resolves to
  // null.
  struct ImageSetInfo {
    engine::Ref<engine::Image> Image;
    ImagePair Base;
    ImagePair MouseEnter;
    ImagePair Press;
    ImagePair Invalid;
    static void VisitFields(auto& self, auto&& field) {
      field("Image", self.Image);
      field("Base", self.Base);
      field("MouseEnter", self.MouseEnter);
      field("Press", self.Press);
      field("Invalid", self.Invalid);
    }
  };
  struct TextPair {
    std::string Text;
    engine::Color Color = engine::Color::white;
    static void VisitFields(auto& self, auto&& field) {
      field("Text", self.Text);
      field("Color", self.Color);
    }
  };
  // The text counterpart of ImageSetInfo, with the same null rule.
  struct TextSetInfo {
    engine::Ref<engine::Text> Text;
    TextPair Base;
    TextPair MouseEnter;
    TextPair Press;
    TextPair Invalid;
    static void VisitFields(auto& self, auto&& field) {
      field("Text", self.Text);
      field("Base", self.Base);
      field("MouseEnter", self.MouseEnter);
      field("Press", self.Press);
      field("Invalid", self.Invalid);
    }
  };
  class KpButtonClickEvent : public engine::UIEvent<> {};

  // When false, clicks are not raised and the Invalid look wins, but the pointer state is still
  // tracked, so the right look returns on the next Refresh after it is set again.
  bool Interactable = true;
  KpRecordList<ImageSetInfo> ImageList;
  KpRecordList<TextSetInfo> TextList;
  KpButtonClickEvent OnClick;

  // Restyles every listed image, then every listed text, for the current state.
  void Refresh();
  // Sets the text of all four looks of every listed text; does not refresh.
  void SetTextAll(const std::string& iText);
  // Restyles only if the state really changes.
  void _SetStatus(int iStatus);
  // 0 normal, 1 pointer over, 2 pressed.
  int Status() const { return mStatus; }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    f.Field("Interactable", &KpButton::Interactable);
    f.Field("ImageList", &KpButton::ImageList);
    f.Field("TextList", &KpButton::TextList);
    f.Field("OnClick", &KpButton::OnClick);
  }

 protected:
  // Applies the initial look, since no state change has triggered a Refresh yet.
  void Start() override { Refresh(); }

 private:
  // Defined in KpButton.cpp, so it can be instantiated only there.
  template <class Pair>
  const Pair& Choose(const Pair& base, const Pair& enter, const Pair& press, const Pair& invalid) const;

  // Not among the described fields.
  int mStatus = 0;
};

}  // namespace Kp
