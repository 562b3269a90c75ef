#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/library/Easing.h"
#include "ui/library/KpAnimation.h"

namespace Kp {

// A handle over one UI element (a scene object with a rect transform). It owns nothing: it
// keeps references to the object and to the components it looked up when it was bound.
// Handles are cheap to make and are simply dropped.
class VyGUI {
 public:
  // The settings an animation starter hands to the new KpAnimation.
  class VyGUIAnimationInfo {
   public:
    VyGUIAnimationInfo() = default;
    VyGUIAnimationInfo(float iAnimationTime, float iDelayTime) : mAnimationTime(iAnimationTime), mDelayTime(iDelayTime) {}

    float mAnimationTime = 1;
    float mDelayTime = 0;
    KpAnimation::EndAnimationProcKind mEndAnimationProc = KpAnimation::EndAnimationProcKind::END_ANIM_DESTROY;
    float mLoopInterval = 0;
    Easing::EasingTypeKind mEasingTypeKind = Easing::EasingTypeKind::EASING_TYPE_LINEAR;
    Easing::EasingInOutTypeKind mEasingInOutTypeKind = Easing::EasingInOutTypeKind::EASING_INOUT_TYPE_IN;
    // Shared with every animation started with this info: copies of the info share it too.
    KpAnimation::AnimationEvent mFinishAnimation;
  };

  using NonArgCallback = std::function<void()>;
  using GUIArgCallback = std::function<void(VyGUI iGUI)>;
  using ArgIntCallback = std::function<void(int iID)>;
  using ArgStringCallback = std::function<void(std::string iString)>;

  // --- binding ------------------------------------------------------------------------------
  VyGUI() = default;
  explicit VyGUI(engine::SceneObject* iSceneObject);
  VyGUI(engine::SceneObject* iRootObject, std::string_view iPath);
  VyGUI(const VyGUI& iOther) = default;
  VyGUI(const VyGUI& iOther, std::string_view iPath);
  VyGUI& operator=(const VyGUI&) = default;

  // Binds the handle; an empty object or one without a rect transform changes nothing.
  void SetSceneObject(engine::SceneObject* iSceneObject);
  void SetSceneObject(engine::SceneObject* iRootObject, std::string_view iPath);
  bool IsValid() const { return static_cast<bool>(mSceneObject); }

  engine::SceneObject* GetSceneObject() const { return mSceneObject.Get(); }
  engine::Transform* GetTransform() const;
  engine::RectTransform* GetRectTransform() const { return mRectTransform.Get(); }
  engine::CanvasGroup* GetCanvasGroup() const { return mCanvasGroup.Get(); }
  engine::Image* GetImageComponent() const { return mImageComponent.Get(); }
  engine::Text* GetTextComponent() const { return mTextComponent.Get(); }
  engine::Button* GetButtonComponent() const { return mButtonComponent.Get(); }

  // --- activity, alpha and hierarchy --------------------------------------------------------
  void SetActive(bool iActiveFlg);
  // The object's own flag, not whether its parents are active.
  bool IsActive() const;
  void SetAlpha(float iAlpha);
  float GetAlpha() const;
  engine::SceneObject* FindObject(std::string_view iObjectPath) const;
  VyGUI GetGUI(std::string_view iObjectPath) const;
  void SetParent(engine::SceneObject* iParentObject, bool iWorldPositionStays);
  // Last among its siblings, so it draws above them; needs a grandparent.
  void SetMostNearDepthLayer();
  engine::SceneObject* GetParent() const;
  VyGUI GetParentGUI() const;
  void AddChild(engine::SceneObject* iChild);
  std::vector<engine::SceneObject*> GetChildren() const;
  void RemoveChildren();
  // Whether the screen point lies on the element (bounds included); false when unbound or
  // when the element's own active flag is off.
  bool IsCollide(const engine::Vector2& iPosition) const;

  // --- animation ----------------------------------------------------------------------------
  KpAnimation* AnimMoveTo(const engine::Vector2& iPos, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimMove(const engine::Vector2& iFromPos, const engine::Vector2& iToPos, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimMoveToX(float iPosX, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimMoveX(float iFromPosX, float iToPosX, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimMoveToY(float iPosY, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimMoveY(float iFromPosY, float iToPosY, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimScaleTo(const engine::Vector2& iScale, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimScale(const engine::Vector2& iFromScale, const engine::Vector2& iToScale,
                         const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimScaleToX(float iScale, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimScaleX(float iFromScale, float iToScale, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimScaleToY(float iScale, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimScaleY(float iFromScale, float iToScale, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimSizeTo(const engine::Vector2& iSize, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimSize(const engine::Vector2& iFromSize, const engine::Vector2& iToSize, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimWidthTo(float iWidth, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimWidth(float iFromWidth, float iToWidth, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimHeightTo(float iHeight, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimHeight(float iFromHeight, float iToHeight, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimRotateTo(const engine::Vector3& iRotate, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimRotate(const engine::Vector3& iFromRotate, const engine::Vector3& iToRotate,
                          const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimRotateToX(float iRotate, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimRotateX(float iFromRotate, float iToRotate, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimRotateToY(float iRotate, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimRotateY(float iFromRotate, float iToRotate, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimRotateToZ(float iRotate, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimRotateZ(float iFromRotate, float iToRotate, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimImageColorTo(const engine::Color& iColor, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimImageColor(const engine::Color& iFromColor, const engine::Color& iToColor,
                              const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimFadeTo(float iAlpha, const VyGUIAnimationInfo& iInfo);
  KpAnimation* AnimFade(float iFromAlpha, float iToAlpha, const VyGUIAnimationInfo& iInfo);

  // Whether a KpAnimation of the element is not paused.
  bool IsAnimation() const;
  // Destroys every KpAnimation of the element at the end of the frame.
  void DeleteAllAnimation();
  // Ends once IsAnimation() is false, testing once a frame.
  engine::Routine WaitAnimation() const;

  // --- click binding (the element must carry a button) ---------------------------------------
  void SetOnClickEvent(NonArgCallback iCallback);
  void SetOnClickEvent(GUIArgCallback iCallback);
  void SetOnClickEvent(ArgIntCallback iCallback, int iID);
  void SetOnClickEvent(ArgStringCallback iCallback, std::string iString);
  void ClearOnClickEvent();

  // --- image and text (the element must carry the component) ---------------------------------
  void SetImage(engine::Sprite* iSprite);
  engine::Sprite* GetImage() const;
  void SetImageColor(const engine::Color& iColor);
  engine::Color GetImageColor() const;
  void SetText(std::string_view iText);
  void SetText(const char* iText) { SetText(std::string_view(iText)); }
  void SetText(const std::string& iText) { SetText(std::string_view(iText)); }
  void SetText(int iIntText);
  std::string GetText() const;
  void ClearText();
  void SetFontSize(int iFontSize);
  void SetTextColor(const engine::Color& iColor);
  engine::Color GetTextColor() const;
  // Breaks the text into lines that fit the element's width (Japanese line rules, Latin words
  // kept whole where they fit); leaves a text that fits, or an empty one, alone.
  void WrapHorizontalText();

  // --- placement ----------------------------------------------------------------------------
  // Local position (depth always 0).
  void SetPosition(float iX, float iY);
  void SetPosition(const engine::Vector2& iPos) { SetPosition(iPos.x, iPos.y); }
  void SetPositionX(float iX);
  void SetPositionY(float iY);
  engine::Vector2 GetPosition() const;
  float GetPositionX() const;
  float GetPositionY() const;
  // World position (depth always 0).
  void SetRootPosition(float iX, float iY);
  void SetRootPosition(const engine::Vector2& iPos) { SetRootPosition(iPos.x, iPos.y); }
  void SetRootPositionX(float iX);
  void SetRootPositionY(float iY);
  engine::Vector2 GetRootPosition() const;
  float GetRootPositionX() const;
  float GetRootPositionY() const;
  // From the pivot to the point at that normalised position of the rectangle.
  engine::Vector2 GetPivotPosition(const engine::Vector2& iPivotPosition) const;
  void SetMinAnchors(const engine::Vector2& iAnchors);
  void SetMaxAnchors(const engine::Vector2& iAnchors);
  engine::Vector2 GetMinAnchors() const;
  engine::Vector2 GetMaxAnchors() const;
  void SetMinOffset(const engine::Vector2& iOffset);
  engine::Vector2 GetMinOffset() const;
  void SetMaxOffset(const engine::Vector2& iOffset);
  engine::Vector2 GetMaxOffset() const;
  void SetStretchPosition(float iLeft, float iTop, float iRight, float iBottom);
  void SetPivot(const engine::Vector2& iPivot);
  engine::Vector2 GetPivot() const;
  engine::Rect GetRect() const;
  // The rectangle with its top-left corner in the parent's space.
  engine::Rect GetRectFromParent() const;
  // The rectangle placed at the element's world x and y.
  engine::Rect GetRectFromRoot() const;
  // World Euler angles in degrees.
  void SetRotate(const engine::Vector3& iEulerAngles);
  engine::Vector3 GetRotate() const;
  void SetRotateX(float iDegree);
  void SetRotateY(float iDegree);
  void SetRotateZ(float iDegree);
  float GetRotateX() const;
  float GetRotateY() const;
  float GetRotateZ() const;
  // Local scale.
  void SetScale(const engine::Vector3& iScale);
  void SetScale(float iX, float iY, float iZ) { SetScale(engine::Vector3(iX, iY, iZ)); }
  void SetScaleX(float iScale);
  void SetScaleY(float iScale);
  engine::Vector2 GetScale() const;
  float GetScaleX() const;
  float GetScaleY() const;
  // The size delta, or one component of it.
  void SetSize(const engine::Vector2& iSize);
  void SetSize(float iWidth, float iHeight) { SetSize(engine::Vector2(iWidth, iHeight)); }
  void SetWidth(float iWidth);
  void SetHeight(float iHeight);
  // The displayed size: the rectangle's width and height, stretching by anchors included.
  engine::Vector2 GetSize() const;
  float GetWidth() const;
  float GetHeight() const;

  // The 32 characters that may not begin a wrapped line.
  static const std::u32string& CheckCharList();
  // The word-character patterns of the wrapper, tested in this order.
  static const std::vector<std::string>& RegexMatchCheckList();

  // Splits the text component's text into lines no wider than iWidth, measuring each
  // candidate line on the text component; used by the wrapper.
  std::vector<std::string> _WrapHorizontalText(float iWidth);

 private:
  KpAnimation* _CreateAnimation(KpAnimation::AnimationTypeKind iKind, const KpAnimation::Value* iFrom,
                                const KpAnimation::Value& iTo, const VyGUIAnimationInfo& iInfo);
  engine::RectTransform& Rect() const;
  engine::Text& TextComponent() const;
  engine::Image& ImageComponent() const;
  engine::Button& ButtonComponent() const;
  static engine::Routine WaitWhileAnimating(VyGUI iGUI);

  engine::Ref<engine::SceneObject> mSceneObject;
  engine::Ref<engine::CanvasGroup> mCanvasGroup;
  engine::Ref<engine::RectTransform> mRectTransform;
  engine::Ref<engine::Image> mImageComponent;
  engine::Ref<engine::Text> mTextComponent;
  engine::Ref<engine::Button> mButtonComponent;
};

}  // namespace Kp
