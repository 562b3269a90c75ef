/*
 * Binds a handle to one UI object and drives its placement, image, text, clicks and animations
 * through component references looked up at binding time. The constructors and path lookups end in
 * SetSceneObject, which fills those references. Rect, TextComponent, ImageComponent and
 * ButtonComponent dereference them untested, so the handle must be bound and the matching
 * component present. Animation starters attach KpAnimation components to the object, and the
 * query, delete and wait methods find them there again, not in the handle. Text wrapping measures
 * trial lines on the text component itself and then writes the joined result back.
 */
#include "ui/library/VyGUI.h"

#include <regex>
#include <stdexcept>
#include <utf8proc.h>

#include "engine/ui/RectTransformUtility.h"
#include "ui/library/KpStyle.h"
#include "ui/library/SceneObjectExtensions.h"

namespace Kp {

namespace {

using AnimKind = KpAnimation::AnimationTypeKind;

// Compiled once, on the first call, and kept in the order of RegexMatchCheckList, because the
// wrapper uses the first pattern that matches.
const std::vector<std::regex>& WordPatterns() {
  static const std::vector<std::regex> patterns = [] {
    std::vector<std::regex> list;
    for (const std::string& p : VyGUI::RegexMatchCheckList()) list.emplace_back(p);
    return list;
  }();
  return patterns;
}

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    // UTF-8 needs at most four bytes for a code point. utf8proc_encode_char returns the number
    // written, which is 0 for a value above 0x10FFFF, so such a value adds nothing.
    utf8proc_uint8_t buf[4];
    utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
  }
  return out;
}

// Code points of a UTF-8 text; a byte outside a valid sequence becomes U+FFFD.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  auto* at = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t c = 0;
    utf8proc_ssize_t n = utf8proc_iterate(at, left, &c);
    // An error uses up a single byte, so the loop keeps advancing and decoding resumes at the very
    // next byte.
    if (n <= 0) {
      out.push_back(U'\uFFFD');
      n = 1;
    } else {
      out.push_back(static_cast<char32_t>(c));
    }
    at += n;
    left -= n;
  }
  return out;
}

// The regex works on bytes and must match the whole encoded character. A character outside ASCII
// becomes two to four bytes and so cannot match a pattern for a single letter or digit.
bool Matches(const std::regex& pattern, char32_t c) { return std::regex_match(Utf8(std::u32string_view(&c, 1)), pattern); }

}  // namespace

// --- binding --------------------------------------------------------------------------------

VyGUI::VyGUI(engine::SceneObject* iSceneObject) { SetSceneObject(iSceneObject); }

VyGUI::VyGUI(engine::SceneObject* iRootObject, std::string_view iPath) { SetSceneObject(iRootObject, iPath); }

// An unbound iOther gives a null root, which the lookup answers with null, so the new handle stays
// unbound too.
VyGUI::VyGUI(const VyGUI& iOther, std::string_view iPath) { SetSceneObject(iOther.GetSceneObject(), iPath); }

void VyGUI::SetSceneObject(engine::SceneObject* iSceneObject) {
  if (!engine::IsAlive(iSceneObject)) return;
  auto* rect = iSceneObject->GetComponent<engine::RectTransform>();
  if (!rect) return;
  auto* group = iSceneObject->GetComponent<engine::CanvasGroup>();
  // Binding can change the object: a canvas group is added when there is none, so that SetAlpha
  // has one to write to.
  if (!group) group = iSceneObject->AddComponent<engine::CanvasGroup>();
  mCanvasGroup = group;
  mSceneObject = iSceneObject;
  mRectTransform = rect;
  // These three may be null. They are overwritten on each successful binding, so nothing of a
  // previous object remains; a component added to the object later is not seen until it is bound
  // again.
  mImageComponent = iSceneObject->GetComponent<engine::Image>();
  mTextComponent = iSceneObject->GetComponent<engine::Text>();
  mButtonComponent = iSceneObject->GetComponent<engine::Button>();
}

void VyGUI::SetSceneObject(engine::SceneObject* iRootObject, std::string_view iPath) {
  SetSceneObject(Extensions::SceneObject::FindObject(iRootObject, iPath));
}

engine::Transform* VyGUI::GetTransform() const { return mRectTransform.Get(); }

engine::RectTransform& VyGUI::Rect() const { return *mRectTransform; }

engine::Text& VyGUI::TextComponent() const { return *mTextComponent; }

engine::Image& VyGUI::ImageComponent() const { return *mImageComponent; }

engine::Button& VyGUI::ButtonComponent() const { return *mButtonComponent; }

// --- activity, alpha and hierarchy ----------------------------------------------------------

void VyGUI::SetActive(bool iActiveFlg) {
  if (mSceneObject->ActiveSelf() != iActiveFlg) mSceneObject->SetActive(iActiveFlg);
}

bool VyGUI::IsActive() const { return mSceneObject->ActiveSelf(); }

void VyGUI::SetAlpha(float iAlpha) {
  float alpha = iAlpha < 0 ? 0 : (iAlpha > 1 ? 1 : iAlpha);
  mCanvasGroup->SetAlpha(alpha);
}

// Without a canvas group, as on an unbound handle, the element counts as fully opaque.
float VyGUI::GetAlpha() const { return mCanvasGroup ? mCanvasGroup->Alpha() : 1.0F; }

engine::SceneObject* VyGUI::FindObject(std::string_view iObjectPath) const {
  return Extensions::SceneObject::FindObject(mSceneObject.Get(), iObjectPath);
}

// The result is unbound when the path finds nothing or the object found has no rect transform.
VyGUI VyGUI::GetGUI(std::string_view iObjectPath) const { return VyGUI(FindObject(iObjectPath)); }

void VyGUI::SetParent(engine::SceneObject* iParentObject, bool iWorldPositionStays) {
  Extensions::SceneObject::SetParent(mSceneObject.Get(), iParentObject, iWorldPositionStays);
}

void VyGUI::SetMostNearDepthLayer() {
  engine::SceneObject* parent = mSceneObject->Parent();
  // The element is parked under its grandparent for a moment, so both levels must exist; a child
  // of a top-level object keeps its place.
  if (!parent || !parent->Parent()) return;
  // Re-parenting appends the element last among its new parent's children.
  SetParent(parent->Parent(), false);
  SetParent(parent, false);
}

engine::SceneObject* VyGUI::GetParent() const { return mSceneObject->Parent(); }

// Unbound when there is no parent or the parent has no rect transform. Binding a parent that lacks
// a canvas group adds one to it.
VyGUI VyGUI::GetParentGUI() const { return VyGUI(GetParent()); }

void VyGUI::AddChild(engine::SceneObject* iChild) {
  Extensions::SceneObject::SetParent(iChild, mSceneObject.Get(), false);
}

std::vector<engine::SceneObject*> VyGUI::GetChildren() const {
  return Extensions::SceneObject::GetChildren(mSceneObject.Get(), false, true);
}

void VyGUI::RemoveChildren() { Extensions::SceneObject::RemoveChildren(mSceneObject.Get(), true); }

bool VyGUI::IsCollide(const engine::Vector2& iPosition) const {
  // Validity comes first because the active flag is read through the object reference.
  if (!IsValid() || !mSceneObject->ActiveSelf()) return false;
  return Extensions::SceneObject::IsCollideSceneObject(mSceneObject.Get(), iPosition);
}

// --- animation ------------------------------------------------------------------------------

KpAnimation* VyGUI::_CreateAnimation(AnimKind iKind, const KpAnimation::Value* iFrom, const KpAnimation::Value& iTo,
                                     const VyGUIAnimationInfo& iInfo) {
  // Each start adds another component. Animations already on the element are neither stopped nor
  // replaced, so a caller that wants only the new one must delete the others first.
  auto* anim = mSceneObject->AddComponent<KpAnimation>();
  if (!anim) return nullptr;
  anim->AnimationTime = iInfo.mAnimationTime;
  anim->DelayTime = iInfo.mDelayTime;
  // A null iFrom sets this flag and leaves the start value unset; the starters that take only a
  // target rely on it.
  anim->IsUserBeginSceneObjectParameter = iFrom == nullptr;
  anim->AnimationType = iKind;
  if (iFrom) anim->SetFromValue(*iFrom);
  anim->SetToValue(iTo);
  anim->EndAnimationProc = iInfo.mEndAnimationProc;
  anim->LoopInterval = iInfo.mLoopInterval;
  anim->EasingType = iInfo.mEasingTypeKind;
  anim->EasingInOutType = iInfo.mEasingInOutTypeKind;
  anim->FinishAnimationEvent = iInfo.mFinishAnimation;
  // IsAnimation counts unpaused animations, so the new one is counted from here on.
  anim->IsPause = false;
  return anim;
}

// Defines two starters for one property. The first passes a null start value; the second passes
// the address of a local, which lives until _CreateAnimation has returned.
#define KP_STARTERS(To, From, Kind, ValueT)                                                               \
  KpAnimation* VyGUI::To(ValueT iTo, const VyGUIAnimationInfo& iInfo) {                                    \
    return _CreateAnimation(Kind, nullptr, KpAnimation::Value(iTo), iInfo);                                \
  }                                                                                                        \
  KpAnimation* VyGUI::From(ValueT iFrom, ValueT iTo, const VyGUIAnimationInfo& iInfo) {                    \
    KpAnimation::Value from(iFrom);                                                                        \
    return _CreateAnimation(Kind, &from, KpAnimation::Value(iTo), iInfo);                                  \
  }

// Expands to AnimMoveTo(iTo, iInfo) and AnimMove(iFrom, iTo, iInfo). Each use ties an animation
// kind to its value type, so a new property needs a line here and two matching declarations in the
// class.
KP_STARTERS(AnimMoveTo, AnimMove, AnimKind::ANIM_TYPE_MOVE, const engine::Vector2&)
KP_STARTERS(AnimMoveToX, AnimMoveX, AnimKind::ANIM_TYPE_MOVE_X, float)
KP_STARTERS(AnimMoveToY, AnimMoveY, AnimKind::ANIM_TYPE_MOVE_Y, float)
KP_STARTERS(AnimScaleTo, AnimScale, AnimKind::ANIM_TYPE_SCALE, const engine::Vector2&)
KP_STARTERS(AnimScaleToX, AnimScaleX, AnimKind::ANIM_TYPE_SCALE_X, float)
KP_STARTERS(AnimScaleToY, AnimScaleY, AnimKind::ANIM_TYPE_SCALE_Y, float)
KP_STARTERS(AnimSizeTo, AnimSize, AnimKind::ANIM_TYPE_SIZE, const engine::Vector2&)
KP_STARTERS(AnimWidthTo, AnimWidth, AnimKind::ANIM_TYPE_WIDTH, float)
KP_STARTERS(AnimHeightTo, AnimHeight, AnimKind::ANIM_TYPE_HEIGHT, float)
KP_STARTERS(AnimRotateTo, AnimRotate, AnimKind::ANIM_TYPE_ROTATE, const engine::Vector3&)
KP_STARTERS(AnimRotateToX, AnimRotateX, AnimKind::ANIM_TYPE_ROTATE_X, float)
KP_STARTERS(AnimRotateToY, AnimRotateY, AnimKind::ANIM_TYPE_ROTATE_Y, float)
KP_STARTERS(AnimRotateToZ, AnimRotateZ, AnimKind::ANIM_TYPE_ROTATE_Z, float)
KP_STARTERS(AnimImageColorTo, AnimImageColor, AnimKind::ANIM_TYPE_COLOR, const engine::Color&)
KP_STARTERS(AnimFadeTo, AnimFade, AnimKind::ANIM_TYPE_FADE, float)

#undef KP_STARTERS

bool VyGUI::IsAnimation() const {
  // Paused animations are passed over, so WaitAnimation can end while paused components are still
  // attached.
  for (KpAnimation* anim : mSceneObject->GetComponents<KpAnimation>())
    if (!anim->IsPause) return true;
  return false;
}

void VyGUI::DeleteAllAnimation() {
  // The components stay until the frame ends, so IsAnimation can still return true right after
  // this call.
  for (KpAnimation* anim : mSceneObject->GetComponents<KpAnimation>()) engine::Destroy(anim);
}

// Hands a copy of the handle to a static coroutine. Its by-value parameter lives in the coroutine
// frame, whereas a member coroutine would keep only a pointer to this handle, which may be gone
// when the routine resumes.
engine::Routine VyGUI::WaitAnimation() const { return WaitWhileAnimating(*this); }

// IsValid is tested again in each round, ahead of IsAnimation, which dereferences the object. An
// unbound handle finishes without waiting for a frame.
engine::Routine VyGUI::WaitWhileAnimating(VyGUI iGUI) {
  while (iGUI.IsValid() && iGUI.IsAnimation()) co_await engine::WaitForNextFrame{};
}

// --- click binding --------------------------------------------------------------------------

void VyGUI::SetOnClickEvent(NonArgCallback iCallback) {
  // The overloads install a fresh event with one listener instead of adding to the present event,
  // so a later call replaces the earlier callback. iCallback must not be empty, since calling an
  // empty std::function throws when the click arrives.
  engine::Button::ButtonClickedEvent event;
  event.AddListener([callback = std::move(iCallback)] { callback(); });
  ButtonComponent().SetOnClick(std::move(event));
}

void VyGUI::SetOnClickEvent(GUIArgCallback iCallback) {
  engine::Button::ButtonClickedEvent event;
  // The handle is captured by copy: the caller's own may go out of scope before the click, and
  // rebinding it later does not change what the callback receives.
  event.AddListener([callback = std::move(iCallback), self = *this] { callback(self); });
  ButtonComponent().SetOnClick(std::move(event));
}

void VyGUI::SetOnClickEvent(ArgIntCallback iCallback, int iID) {
  engine::Button::ButtonClickedEvent event;
  event.AddListener([callback = std::move(iCallback), iID] { callback(iID); });
  ButtonComponent().SetOnClick(std::move(event));
}

void VyGUI::SetOnClickEvent(ArgStringCallback iCallback, std::string iString) {
  engine::Button::ButtonClickedEvent event;
  // The listener owns the string and the callback takes its parameter by value, so each click
  // delivers the same text.
  event.AddListener([callback = std::move(iCallback), text = std::move(iString)] { callback(text); });
  ButtonComponent().SetOnClick(std::move(event));
}

void VyGUI::ClearOnClickEvent() { ButtonComponent().SetOnClick(engine::Button::ButtonClickedEvent{}); }

// --- image and text -------------------------------------------------------------------------

void VyGUI::SetImage(engine::Sprite* iSprite) { ImageComponent().SetSprite(iSprite); }

engine::Sprite* VyGUI::GetImage() const { return ImageComponent().GetSprite(); }

void VyGUI::SetImageColor(const engine::Color& iColor) { ImageComponent().SetColor(iColor); }

engine::Color VyGUI::GetImageColor() const { return ImageComponent().GetColor(); }

void VyGUI::SetText(std::string_view iText) { TextComponent().SetText(std::string(iText)); }

void VyGUI::SetText(int iIntText) { TextComponent().SetText(std::to_string(iIntText)); }

std::string VyGUI::GetText() const { return TextComponent().GetText(); }

void VyGUI::ClearText() { TextComponent().SetText(std::string()); }

void VyGUI::SetFontSize(int iFontSize) { TextComponent().SetFontSize(iFontSize); }

void VyGUI::SetTextColor(const engine::Color& iColor) { TextComponent().SetColor(iColor); }

engine::Color VyGUI::GetTextColor() const { return TextComponent().GetColor(); }

const std::vector<std::string>& VyGUI::RegexMatchCheckList() {
  // Patterns are tested against one character at a time, so an entry must describe a single
  // character. Letters and digits are separate classes: when "abc123" is full, the run at its end
  // is just "123", and the break falls after "abc".
  static const std::vector<std::string> list = {"[a-zA-Z]", "[0-9]"};
  return list;
}

const std::u32string& VyGUI::CheckCharList() {
  // Kept as code points so that one find call tests a whole character, not single bytes of its
  // UTF-8 form.
  static const std::u32string list =
      U"\u3001\u3002\u2606\u2605!?\u266A\u300D\uFF5E\u30FC\u30FB"
      U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
      U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087";
  return list;
}

void VyGUI::WrapHorizontalText() {
  engine::Text& text = TextComponent();
  float width = GetSize().x;
  if (text.GetText().empty() || width >= text.PreferredWidth()) return;
  // Set before measuring, so that the engine adds no breaks of its own to the ones inserted here.
  text.SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  std::string joined;
  for (const std::string& line : _WrapHorizontalText(width)) {
    joined += line;
    joined += '\n';
  }
  // The trim takes off the newline after the last line. This write is also needed to replace the
  // trial text that _WrapHorizontalText leaves in the component.
  text.SetText(detail::TrimWhiteSpace(joined));
}

// Builds lines greedily, one character at a time. It overwrites the component's text with each
// candidate, so the caller must set the final text afterwards.
std::vector<std::string> VyGUI::_WrapHorizontalText(float iWidth) {
  engine::Text& text = TextComponent();
  // Decoded before the loop, which overwrites the source text. Working in code points also keeps a
  // break from splitting a multi-byte character.
  const std::u32string remaining = Decode(text.GetText());
  const std::u32string& checkChars = CheckCharList();
  std::vector<std::u32string> lines;
  std::u32string line;
  for (char32_t c : remaining) {
    // line holds what has been accepted for the current line; candidate is the same with c added.
    std::u32string candidate = line + c;
    text.SetText(Utf8(candidate));
    if (text.PreferredWidth() > iWidth) {
      // Set when a tail of the line moves on to the next one; otherwise the whole line is closed
      // below.
      bool broken = false;
      if (!line.empty() && line.back() == U'\u300C') {
        // An opening bracket never ends a line: it moves on with the character.
        line.pop_back();
        lines.push_back(line);
        line = U"\u300C";
        broken = true;
      } else if (!line.empty()) {
        for (const std::regex& pattern : WordPatterns()) {
          if (!Matches(pattern, line.back())) continue;
          size_t run = 0;
          while (run < line.size() && Matches(pattern, line[line.size() - 1 - run])) ++run;
          // A run that fills the whole line has no earlier place to break, so the word is cut:
          // with room for eight, "abcdefghij" becomes "abcdefgh" and "ij".
          if (run < line.size()) {
            lines.push_back(line.substr(0, line.size() - run));
            line = line.substr(line.size() - run);
            broken = true;
          }
          // The first class that fits the last character decides; later patterns are not tried.
          break;
        }
      }
      if (!broken) {
        lines.push_back(line);
        line.clear();
      }
      // Rebuilt because line is now the carried tail or empty, while the old candidate still
      // contains the text just closed.
      candidate = line + c;
    }
    // Reached at the start of the text and after a break that carried nothing over; a carried tail
    // already begins the line, so these rules do not apply to it.
    if (line.empty()) {
      // Spaces that would begin a line are dropped, those at the very start of the text included.
      if (c == U' ') continue;
      // Hangs the character on the previous line, which may take that line past iWidth. line stays
      // empty, so further such characters follow it: with room for three, a fourth character
      // U+3002 joins the first line and the fifth begins the second. With no line closed yet, the
      // character is kept as an ordinary one.
      if (!lines.empty() && checkChars.find(c) != std::u32string::npos) {
        lines.back() += c;
        continue;
      }
    }
    line = std::move(candidate);
  }
  // The loop closes a line only on overflow, so the last one is added here. It is empty when the
  // text ended on a dropped space or a hanging character.
  if (!line.empty()) lines.push_back(line);
  std::vector<std::string> result;
  result.reserve(lines.size());
  for (const std::u32string& l : lines) result.push_back(Utf8(l));
  return result;
}

// --- placement ------------------------------------------------------------------------------

void VyGUI::SetPosition(float iX, float iY) { Rect().SetLocalPosition(engine::Vector3(iX, iY, 0)); }

void VyGUI::SetPositionX(float iX) { SetPosition(iX, GetPositionY()); }

void VyGUI::SetPositionY(float iY) { SetPosition(GetPositionX(), iY); }

engine::Vector2 VyGUI::GetPosition() const {
  const engine::Vector3& p = Rect().LocalPosition();
  return {p.x, p.y};
}

float VyGUI::GetPositionX() const { return Rect().LocalPosition().x; }

float VyGUI::GetPositionY() const { return Rect().LocalPosition().y; }

void VyGUI::SetRootPosition(float iX, float iY) { Rect().SetPosition(engine::Vector3(iX, iY, 0)); }

void VyGUI::SetRootPositionX(float iX) { SetRootPosition(iX, GetRootPositionY()); }

void VyGUI::SetRootPositionY(float iY) { SetRootPosition(GetRootPositionX(), iY); }

engine::Vector2 VyGUI::GetRootPosition() const {
  engine::Vector3 p = Rect().Position();
  return {p.x, p.y};
}

float VyGUI::GetRootPositionX() const { return Rect().Position().x; }

float VyGUI::GetRootPositionY() const { return Rect().Position().y; }

engine::Vector2 VyGUI::GetPivotPosition(const engine::Vector2& iPivotPosition) const {
  engine::Vector2 size = GetSize();
  const engine::Vector2& pivot = Rect().Pivot();
  // Scales the distance from the pivot by the size: for 200 by 100 with pivot (0.5, 0.5), the
  // point (0, 1) gives (-100, 50).
  return {size.x * (iPivotPosition.x - pivot.x), size.y * (iPivotPosition.y - pivot.y)};
}

void VyGUI::SetMinAnchors(const engine::Vector2& iAnchors) { Rect().SetAnchorMin(iAnchors); }

void VyGUI::SetMaxAnchors(const engine::Vector2& iAnchors) { Rect().SetAnchorMax(iAnchors); }

engine::Vector2 VyGUI::GetMinAnchors() const { return Rect().AnchorMin(); }

engine::Vector2 VyGUI::GetMaxAnchors() const { return Rect().AnchorMax(); }

void VyGUI::SetMinOffset(const engine::Vector2& iOffset) { Rect().SetOffsetMin(iOffset); }

engine::Vector2 VyGUI::GetMinOffset() const { return Rect().OffsetMin(); }

void VyGUI::SetMaxOffset(const engine::Vector2& iOffset) { Rect().SetOffsetMax(iOffset); }

engine::Vector2 VyGUI::GetMaxOffset() const { return Rect().OffsetMax(); }

void VyGUI::SetStretchPosition(float iLeft, float iTop, float iRight, float iBottom) {
  // The arguments are regrouped by corner, left with bottom and right with top, and their signs
  // are passed on unchanged.
  Rect().SetOffsetMin(engine::Vector2(iLeft, iBottom));
  Rect().SetOffsetMax(engine::Vector2(iRight, iTop));
}

void VyGUI::SetPivot(const engine::Vector2& iPivot) { Rect().SetPivot(iPivot); }

engine::Vector2 VyGUI::GetPivot() const { return Rect().Pivot(); }

engine::Rect VyGUI::GetRect() const { return Rect().GetRect(); }

engine::Rect VyGUI::GetRectFromParent() const {
  engine::Rect r = GetRect();
  // (0, 1) is the top-left corner measured from the pivot; adding the local position moves it into
  // the parent's space. With the corner at (-100, 50) and the position at (30, 20), the result
  // starts at (-70, 70). Width and height stay as they were, and the element's scale and rotation
  // are not applied.
  engine::Vector2 corner = GetPivotPosition(engine::Vector2(0, 1));
  r.x = corner.x + GetPositionX();
  r.y = corner.y + GetPositionY();
  return r;
}

engine::Rect VyGUI::GetRectFromRoot() const {
  engine::Rect r = GetRect();
  // No corner offset is added here, unlike in GetRectFromParent, so the two rectangles do not
  // share a reference point.
  engine::Vector3 p = Rect().Position();
  r.x = p.x;
  r.y = p.y;
  return r;
}

void VyGUI::SetRotate(const engine::Vector3& iEulerAngles) { Rect().SetEulerAngles(iEulerAngles); }

engine::Vector3 VyGUI::GetRotate() const { return Rect().EulerAngles(); }

// The single-axis setters read all three angles, replace one and write the whole set back.
void VyGUI::SetRotateX(float iDegree) {
  engine::Vector3 e = GetRotate();
  e.x = iDegree;
  SetRotate(e);
}

void VyGUI::SetRotateY(float iDegree) {
  engine::Vector3 e = GetRotate();
  e.y = iDegree;
  SetRotate(e);
}

void VyGUI::SetRotateZ(float iDegree) {
  engine::Vector3 e = GetRotate();
  e.z = iDegree;
  SetRotate(e);
}

float VyGUI::GetRotateX() const { return GetRotate().x; }

float VyGUI::GetRotateY() const { return GetRotate().y; }

float VyGUI::GetRotateZ() const { return GetRotate().z; }

void VyGUI::SetScale(const engine::Vector3& iScale) { Rect().SetLocalScale(iScale); }

// Keeps the z scale, unlike the single-axis position setters, which reset z to 0.
void VyGUI::SetScaleX(float iScale) {
  engine::Vector3 s = Rect().LocalScale();
  s.x = iScale;
  SetScale(s);
}

void VyGUI::SetScaleY(float iScale) {
  engine::Vector3 s = Rect().LocalScale();
  s.y = iScale;
  SetScale(s);
}

engine::Vector2 VyGUI::GetScale() const {
  const engine::Vector3& s = Rect().LocalScale();
  return {s.x, s.y};
}

float VyGUI::GetScaleX() const { return Rect().LocalScale().x; }

float VyGUI::GetScaleY() const { return Rect().LocalScale().y; }

void VyGUI::SetSize(const engine::Vector2& iSize) { Rect().SetSizeDelta(iSize); }

// The other component comes from SizeDelta, not from GetHeight: the displayed height includes
// stretching by anchors, and writing it back would resize a stretched element.
void VyGUI::SetWidth(float iWidth) { Rect().SetSizeDelta(engine::Vector2(iWidth, Rect().SizeDelta().y)); }

void VyGUI::SetHeight(float iHeight) { Rect().SetSizeDelta(engine::Vector2(Rect().SizeDelta().x, iHeight)); }

// Read from the rectangle, so on a stretched element it can differ from the value given to
// SetSize.
engine::Vector2 VyGUI::GetSize() const {
  engine::Rect r = Rect().GetRect();
  return {r.width, r.height};
}

float VyGUI::GetWidth() const { return Rect().GetRect().width; }

float VyGUI::GetHeight() const { return Rect().GetRect().height; }

}  // namespace Kp
