/*
 * Lays out text with fixed character widths instead of font metrics and emits one quad per visible
 * character. The string is decoded from UTF-8, stripped of rich-text tags, split into lines, then
 * measured or drawn. PreferredWidth, PreferredHeight and OnPopulateMesh share these steps, so
 * measured and drawn sizes agree. The setters mark the graphic dirty only on a real change.
 */
#include "engine/ui/Text.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Decodes UTF-8; a malformed sequence yields U+FFFD and skips one byte.
std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    }
    // The whole sequence must fit in the string before its bytes are read. A stray continuation
    // byte leaves extra at 0 and fails here too.
    bool ok = extra > 0 && i + extra < n;
    for (size_t k = 1; ok && k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      // Each continuation byte adds six low bits: E2 82 AC builds 0x2, then 0x82, then 0x20AC.
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Length of a rich-text tag starting at `i`, or 0 when the text there is not one.
size_t TagLength(const std::u32string& s, size_t i) {
  // Returns the length including both brackets: 11 for "<color=red>", 4 for "</b>". An unknown
  // name such as "<u>" gives 0, so it stays in the text as ordinary characters.
  if (s[i] != U'<') return 0;
  size_t close = s.find(U'>', i);
  if (close == std::u32string::npos) return 0;
  size_t start = i + 1;
  if (start < close && s[start] == U'/') ++start;
  // The name ends at '=' or a space, so attributes do not take part in the comparison.
  size_t nameEnd = start;
  while (nameEnd < close && s[nameEnd] != U'=' && s[nameEnd] != U' ') ++nameEnd;
  std::u32string name = s.substr(start, nameEnd - start);
  static const std::array<std::u32string_view, 6> kTags = {U"b", U"i", U"size", U"color", U"material", U"quad"};
  for (auto tag : kTags)
    if (name == tag) return close - i + 1;
  return 0;
}

}  // namespace

// Covers blocks of CJK, Hangul and fullwidth characters, which take a full em where others take
// half.
bool Text::IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x2FFFD) ||
         (c >= 0x30000 && c <= 0x3FFFD);
}

// At size 14 a wide character advances 14 and any other 7; a newline takes no room.
float Text::Advance(char32_t c, int fontSize) {
  if (c == U'\n') return 0;
  float size = static_cast<float>(fontSize);
  return IsWide(c) ? size : size * 0.5F;
}

std::u32string Text::VisibleCharacters(const std::string& text, bool richText) {
  std::u32string decoded = DecodeUtf8(text);
  if (!richText) return decoded;
  std::u32string out;
  for (size_t i = 0; i < decoded.size();) {
    size_t tag = TagLength(decoded, i);
    if (tag > 0) {
      i += tag;
      continue;
    }
    out.push_back(decoded[i++]);
  }
  return out;
}

float Text::LineWidth(const std::u32string& line, int fontSize) {
  float w = 0;
  for (char32_t c : line) w += Advance(c, fontSize);
  return w;
}

// Breaks between characters, not words. At size 14 with a wrap width of 21, "abcd" becomes "abc"
// and "d". A wrap width of 0 or less leaves only newlines as breaks. The result holds at least one
// line, even for empty text, so PreferredHeight is then one line high.
std::vector<std::u32string> Text::Lines(const std::u32string& text, int fontSize, float wrapWidth) {
  std::vector<std::u32string> lines(1);
  float width = 0;
  for (char32_t c : text) {
    if (c == U'\n') {
      lines.emplace_back();
      width = 0;
      continue;
    }
    float advance = Advance(c, fontSize);
    // The check for an empty line keeps a character wider than the wrap width on its own line,
    // without a blank one before it.
    if (wrapWidth > 0 && !lines.back().empty() && width + advance > wrapWidth) {
      lines.emplace_back();
      width = 0;
      if (c == U' ') continue;  // a break swallows the space it falls on
    }
    lines.back().push_back(c);
    width += advance;
  }
  return lines;
}

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  SetAllDirty();
}

void Text::SetFontSize(int size) {
  if (fontSize_ == size) return;
  fontSize_ = size;
  SetAllDirty();
}

void Text::SetSupportRichText(bool v) {
  if (supportRichText_ == v) return;
  supportRichText_ = v;
  SetAllDirty();
}

void Text::SetAlignment(TextAnchor a) {
  if (alignment_ == a) return;
  alignment_ = a;
  // Alignment moves the quads but does not enter the preferred sizes, so rebuilding the vertices
  // is enough.
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (horizontalOverflow_ == mode) return;
  horizontalOverflow_ = mode;
  SetAllDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  if (verticalOverflow_ == mode) return;
  verticalOverflow_ = mode;
  SetAllDirty();
}

void Text::SetLineSpacing(float v) {
  if (lineSpacing_ == v) return;
  lineSpacing_ = v;
  SetAllDirty();
}

float Text::PreferredWidth() {
  float widest = 0;
  // Measures with wrapping off, so the width does not depend on the current rect.
  for (const auto& line : Lines(VisibleCharacters(text_, supportRichText_), fontSize_, 0))
    widest = std::max(widest, LineWidth(line, fontSize_));
  return widest;
}

float Text::PreferredHeight() {
  // Wrapping needs the rect's present width, so the width has to be settled before this height
  // means anything.
  float wrap = 0;
  if (horizontalOverflow_ == HorizontalWrapMode::Wrap)
    if (RectTransform* rt = GetRectTransform()) wrap = rt->GetRect().width;
  auto lines = Lines(VisibleCharacters(text_, supportRichText_), fontSize_, wrap);
  return static_cast<float>(lines.size()) * LineHeight();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  // Cleared before the early return, so emptied text leaves no old quads behind.
  vh.Clear();
  RectTransform* rt = GetRectTransform();
  if (!rt || text_.empty()) return;
  Rect r = rt->GetRect();
  float wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap ? r.width : 0;
  auto lines = Lines(VisibleCharacters(text_, supportRichText_), fontSize_, wrap);
  float lineHeight = LineHeight();
  if (verticalOverflow_ == VerticalWrapMode::Truncate && lineHeight > 0) {
    // Keeps whole lines only: a height of 50 with lines of 16 fits 3. The small addition stops a
    // rounding error from losing a line that fits exactly.
    size_t fit = static_cast<size_t>(std::floor(r.height / lineHeight + 0.0001F));
    if (lines.size() > fit) lines.resize(fit);
  }
  // The anchor counts row by row, three to a row: 5 gives column 2 and row 1, the right edge at
  // middle height.
  int column = static_cast<int>(alignment_) % 3;
  int row = static_cast<int>(alignment_) / 3;
  float total = static_cast<float>(lines.size()) * lineHeight;
  // The y axis points up, so the block starts at its top edge and lines go down from there.
  // Centred on 0, a block 32 high starts at 16.
  float top = row == 0 ? r.YMax() : row == 1 ? r.Center().y + total / 2 : r.YMin() + total;
  Color32 c(GetColor());
  for (size_t li = 0; li < lines.size(); ++li) {
    float w = LineWidth(lines[li], fontSize_);
    float x = column == 0 ? r.XMin() : column == 1 ? r.Center().x - w / 2 : r.XMax() - w;
    float y1 = top - static_cast<float>(li) * lineHeight;
    float y0 = y1 - lineHeight;
    for (char32_t ch : lines[li]) {
      float a = Advance(ch, fontSize_);
      // Spaces, including the ideographic one, move x along without adding a quad.
      if (ch != U' ' && ch != U'\u3000') {
        // Triangle indices count from the start of the whole mesh, so the quad's first index is
        // taken before its vertices are added.
        int start = vh.CurrentVertCount();
        vh.AddVert(Vector3(x, y0, 0), c, Vector2(0, 0));
        vh.AddVert(Vector3(x, y1, 0), c, Vector2(0, 1));
        vh.AddVert(Vector3(x + a, y1, 0), c, Vector2(1, 1));
        vh.AddVert(Vector3(x + a, y0, 0), c, Vector2(1, 0));
        vh.AddTriangle(start, start + 1, start + 2);
        vh.AddTriangle(start + 2, start + 3, start);
      }
      x += a;
    }
  }
}

ENGINE_REGISTER_TYPE(Text);

}  // namespace engine
