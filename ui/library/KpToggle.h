/*
 * Declares the toggle together with the table of looks it draws from. Each listed image or text
 * carries three pointer states with an off and an on look apiece, plus one look for a toggle that
 * is not interactable, seven in all. The public fields are plain data: writing them draws nothing
 * until Refresh runs, which Start does once and the click and status changes do afterwards.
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

// An on/off toggle that restyles its listed images and texts by pointer state and by whether
// it is on; a click flips it and reports its id and new state.
class KpToggle : public engine::Behaviour,
                 public engine::IPointerClickHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  struct ImagePair {
    engine::Ref<engine::Sprite> Image;
    engine::Color Color = engine::Color::white;
    // Taking self as auto& lets one body serve const and mutable objects. The visitor receives
    // each name as a string, separate from the member's own name, so renaming a member does not
    // change it.
    static void VisitFields(auto& self, auto&& field) {
      field("Image", self.Image);
      field("Color", self.Color);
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
  // The looks when off and when on.
  struct ImageInfo {
    ImagePair NonSelect;
    ImagePair Select;
    static void VisitFields(auto& self, auto&& field) {
      field("NonSelect", self.NonSelect);
      field("Select", self.Select);
    }
  };
  struct TextInfo {
    TextPair NonSelect;
    TextPair Select;
    static void VisitFields(auto& self, auto&& field) {
      field("NonSelect", self.NonSelect);
      field("Select", self.Select);
    }
  };
  struct ImageSetInfo {
    engine::Ref<engine::Image> Image;
    ImageInfo Base;
    ImageInfo MouseEnter;
    ImageInfo Press;
    ImagePair Invalid;  // on or off alike
    static void VisitFields(auto& self, auto&& field) {
      field("Image", self.Image);
      field("Base", self.Base);
      field("MouseEnter", self.MouseEnter);
      field("Press", self.Press);
      field("Invalid", self.Invalid);
    }
  };
  struct TextSetInfo {
    engine::Ref<engine::Text> Text;
    TextInfo Base;
    TextInfo MouseEnter;
    TextInfo Press;
    TextPair Invalid;
    static void VisitFields(auto& self, auto&& field) {
      field("Text", self.Text);
      field("Base", self.Base);
      field("MouseEnter", self.MouseEnter);
      field("Press", self.Press);
      field("Invalid", self.Invalid);
    }
  };
  // (toggle id, new state)
  class KpToggleEvent : public engine::UIEvent<int, bool> {};

  bool Interactable = true;
  // Writing it directly neither fires OnChangeToggle nor redraws; KpToggleGroup relies on that to
  // switch toggles without another report.
  bool IsOn = false;
  // Passed as the first event argument; KpToggleGroup overwrites it with the toggle's position in
  // its list.
  int ToggleID = 0;
  KpRecordList<ImageSetInfo> ImageList;
  KpRecordList<TextSetInfo> TextList;
  KpToggleEvent OnChangeToggle;

  void Refresh();
  // Sets the text of all seven looks of every listed text; does not refresh.
  void SetTextAll(const std::string& iText);
  // Accepts any number without a check: Choose treats values other than 1 and 2 as the base state.
  void _SetStatus(int iStatus);
  int Status() const { return mStatus; }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    f.Field("Interactable", &KpToggle::Interactable);
    f.Field("IsOn", &KpToggle::IsOn);
    f.Field("ToggleID", &KpToggle::ToggleID);
    f.Field("ImageList", &KpToggle::ImageList);
    f.Field("TextList", &KpToggle::TextList);
    f.Field("OnChangeToggle", &KpToggle::OnChangeToggle);
  }

 protected:
  void Start() override { Refresh(); }

 private:
  // Returns a reference into the list entry it was given, so the result must be used before the
  // list changes.
  template <class Pair, class Info>
  const Pair& Choose(const Info& base, const Info& enter, const Info& press, const Pair& invalid) const;

  // 0 while the pointer is away, 1 while it is over the toggle, 2 while pressed. DescribeFields
  // leaves it out.
  int mStatus = 0;
};

}  // namespace Kp
