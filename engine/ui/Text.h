#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A UI text. Nothing is rendered; its size comes from a deterministic measure: every
// character advances half the font size, East Asian wide and full-width characters the whole
// font size, and a line is the font size times the line spacing high. Rich-text tags (b, i,
// size, color, material, quad) take no room when rich text is on. The mesh has one quad per
// visible character.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  bool SupportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool v);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float v);
  bool ResizeTextForBestFit() const { return resizeTextForBestFit_; }
  void SetResizeTextForBestFit(bool v) { resizeTextForBestFit_ = v; }

  // Width of the longest line, unwrapped.
  float PreferredWidth() override;
  // Height of the lines, wrapped at the rect's width when wrapping is on.
  float PreferredHeight() override;

  // --- the measure ----------------------------------------------------------------------------
  static float Advance(char32_t c, int fontSize);
  static bool IsWide(char32_t c);
  // The characters that take room: UTF-8 decoded, rich-text tags dropped when asked.
  static std::u32string VisibleCharacters(const std::string& text, bool richText);
  // Splits into lines at line breaks and, with a width above 0, wherever the next character
  // would pass it.
  static std::vector<std::u32string> Lines(const std::u32string& text, int fontSize, float wrapWidth);
  static float LineWidth(const std::u32string& line, int fontSize);

  static void DescribeFields(auto& f) {
    Graphic::DescribeFields(f);
    f.Field("text", &Text::text_);
    f.Field("fontSize", &Text::fontSize_);
    f.Field("fontStyle", &Text::fontStyle_);
    f.Field("supportRichText", &Text::supportRichText_);
    f.Field("alignment", &Text::alignment_);
    f.Field("horizontalOverflow", &Text::horizontalOverflow_);
    f.Field("verticalOverflow", &Text::verticalOverflow_);
    f.Field("lineSpacing", &Text::lineSpacing_);
  }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  float LineHeight() const { return static_cast<float>(fontSize_) * lineSpacing_; }

  std::string text_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  bool supportRichText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool resizeTextForBestFit_ = false;
};

}  // namespace engine
