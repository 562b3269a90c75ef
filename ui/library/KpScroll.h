#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIEvent.h"
#include "ui/library/Easing.h"
#include "ui/library/KpScrollItemDisplayManager.h"
#include "ui/library/KpScrollItemGroupManager.h"
#include "ui/library/KpScrollItemVirtualManager.h"
#include "ui/library/VyGUI.h"

namespace Kp {

class KpScroll;

// (item index, page index, item object, the scroll)
class KpScrollRefreshItemEvent : public engine::UIEvent<int, int, engine::SceneObject*, KpScroll*> {};
// (flag, always false; the scroll)
class KpScrollFinishAutoMovementEvent : public engine::UIEvent<bool, KpScroll*> {};
// (line index, page index, the scroll)
class KpScrollFinishAdhesionEvent : public engine::UIEvent<int, int, KpScroll*> {};

// The virtualised scroll list. On initialization it builds a fixed pool of line groups (rows
// for vertical scrolling, columns for horizontal), each holding copies of one item template;
// afterwards it shows any number of data items by placing pooled groups only where lines are
// in view and raising RefreshItem for every item slot shown, whose handler fills it.
//
// Template, by object name: the root carries this component; "TouchFilter" swallows touches
// while shown; "ScrollGroup" carries the scroll area and is the visible field;
// "ScrollGroup/ItemGroup" is the content the scroll area moves. The template connects the
// scroll area's value-changed event to ChangeScrollPosition.
//
// A position is the distance scrolled along the axis: the content's local y for vertical
// lists, minus its local x for horizontal ones.
class KpScroll : public engine::Behaviour {
 public:
  enum class ScrollDirectionKind : int32_t { VerticalScroll = 0, HorizontalScroll = 1 };
  enum class FixedDirectionRemainSpaceKind : int32_t {
    DistributeEdge = 0,
    DistributePadding = 1,
    DistributeAll = 2,
    DistributeNone = 3,
  };

  // A snap point: Position is a fraction of the visible field, ItemPivot the point of a line
  // that snaps to it (0 its start, 1 its end).
  struct AdhesionLine {
    float Position = 0;
    float ItemPivot = 0;
  };

  // The pool build's working record, present only while the pool is rebuilt.
  struct CreateItemImpl {
    struct DirectionInfo {
      float mItemSize = 0;
      float mDisplaySize = 0;
      float mPadding = 0;
      int mItemVal = 0;
    };
    VyGUI mItemTemplate;
    VyGUI mKpScroll;
    VyGUI mItemGroup;
    DirectionInfo mScrollDirectionInfo;
    DirectionInfo mNonScrollDirectionInfo;
    engine::Ref<engine::SceneObject> mEmptyObject;
    engine::Vector2 mGroupPadding;
    engine::Vector2 mItemPadding;
    engine::Vector2 mGroupBeginPos;
    engine::Vector2 mItemBeginPos;
  };

  // --- settings -----------------------------------------------------------------------------
  engine::Ref<engine::SceneObject> ScrollItemTemplate;
  ScrollDirectionKind ScrollDirection = ScrollDirectionKind::VerticalScroll;
  engine::Vector2 Padding;
  int ScrollItemVal = 1;
  std::vector<AdhesionLine> AdhesionLineList;
  bool ScrollLoop = false;
  engine::Ref<engine::Scrollbar> ScrollBar;
  float HeaderMargin = 0;
  float FooterMargin = 0;
  bool FixedDirectionItemAuto = false;
  FixedDirectionRemainSpaceKind FixedDirectionRemainSpace = FixedDirectionRemainSpaceKind::DistributeEdge;
  int FixedDirectionItemVal = 1;
  int FixedDirectionItemMax = 10;
  KpScrollRefreshItemEvent RefreshItem;
  KpScrollFinishAutoMovementEvent FinishAnimation;
  KpScrollFinishAdhesionEvent FinishAdhesion;

  // --- set-up -------------------------------------------------------------------------------
  // Binds the template, builds the pool and applies ScrollItemVal; the owner starts it once.
  engine::Routine Initialize();
  bool IsInitialized() const { return static_cast<bool>(mScroll); }
  void ChangeScrollItemTemplate(engine::SceneObject* iTemplate);
  // Rebuilds the pool of groups under the content.
  void ResetItems();

  // --- content ------------------------------------------------------------------------------
  // Before initialization only the count is kept.
  void SetDisplayItemVal(int iItemVal, float iPosition);
  // One line per length (one item per line).
  void SetDisplayItem(const std::vector<float>& iItemSizeList, float iPosition);
  void SetDisplayItem(std::vector<KpScrollItemVirtualManager::VirtualItemInfo> iItemInfoList, float iPosition);
  void Refresh();

  // --- position -----------------------------------------------------------------------------
  void SetPosition(float iPosition);
  float GetPosition() const { return mCurrentPosition; }
  float GetMaxPosition() const { return mMaxScrollPosition; }
  void SetFittingPosition(int iLineIndex, float iItemPivot, float iFieldPivot);
  // The position that brings the line fully into view, or -1 when it already is.
  float GetScrollDisplayAreaPosition(int iLineIndex) const;
  // The position of the nearest snap; -1 without snap lines or items, or when within 0.5.
  float GetNearAdhesionPosition() const;
  void ChangeScrollPosition();

  // --- animated scrolling -------------------------------------------------------------------
  void PlayAnimationScrollFromSpeed(float iPosition, float iSpeed, bool iTouchCancelFlg,
                                    Easing::EasingTypeKind iEasingTypeKind,
                                    Easing::EasingInOutTypeKind iEasingInOutTypeKind);
  void PlayAnimationScrollFromSpeed(float iPosition, float iSpeed, float iLimitTime, bool iTouchCancelFlg,
                                    Easing::EasingTypeKind iEasingTypeKind,
                                    Easing::EasingInOutTypeKind iEasingInOutTypeKind);
  void PlayAnimationScrollFromTime(float iPosition, float iTime, bool iTouchCancelFlg,
                                   Easing::EasingTypeKind iEasingTypeKind,
                                   Easing::EasingInOutTypeKind iEasingInOutTypeKind);
  void CancelAnimation();
  void StopScroll();
  void SetValidScroll(bool iValidFlg);

  // --- queries ------------------------------------------------------------------------------
  // [group][item]; empty without groups.
  std::vector<std::vector<engine::SceneObject*>> GetItemObjectList() const;
  int GetItemOffset() const;
  bool IsCollideScrollArea(float x, float y) const;
  int _CalcNeedItemVal(float iDisplaySize, float iItemSize, float iPadding, bool iRemainPlusFlg) const;
  // 0 idle; 2 or -2 an animated scroll a touch may or may not cancel; 1 or -1 the same for a snap.
  int GetStatus() const { return mStatus; }
  float GetDefaultSize() const { return mDefaultSize; }
  KpScrollItemDisplayManager* GetDisplayManager() const { return mDisplayManager.get(); }
  KpScrollItemGroupManager* GetItemGroupManager() const { return mItemGroupManager.get(); }

  // The display manager's reports.
  void _DisplayInItem(int iDisplayID, int iItemIndex, int iPageIndex, float iPosition, float iSize);
  void _DisplayOutItem(int iDisplayID);

  static void DescribeFields(auto& f) {
    f.Field("ScrollItemTemplate", &KpScroll::ScrollItemTemplate);
    f.Field("ScrollDirection", &KpScroll::ScrollDirection);
    f.Field("Padding", &KpScroll::Padding);
    f.Field("ScrollItemVal", &KpScroll::ScrollItemVal);
    f.Field("AdhesionLineList", &KpScroll::AdhesionLineList);
    f.Field("ScrollLoop", &KpScroll::ScrollLoop);
    f.Field("ScrollBar", &KpScroll::ScrollBar);
    f.Field("HeaderMargin", &KpScroll::HeaderMargin);
    f.Field("FooterMargin", &KpScroll::FooterMargin);
    f.Field("FixedDirectionItemAuto", &KpScroll::FixedDirectionItemAuto);
    f.Field("FixedDirectionRemainSpace", &KpScroll::FixedDirectionRemainSpace);
    f.Field("FixedDirectionItemVal", &KpScroll::FixedDirectionItemVal);
    f.Field("FixedDirectionItemMax", &KpScroll::FixedDirectionItemMax);
    f.Field("RefreshItem", &KpScroll::RefreshItem);
    f.Field("FinishAnimation", &KpScroll::FinishAnimation);
    f.Field("FinishAdhesion", &KpScroll::FinishAdhesion);
  }

 protected:
  void Update() override;

 private:
  bool IsVertical() const { return ScrollDirection == ScrollDirectionKind::VerticalScroll; }
  void CreateManagers();
  void RetireManagers();
  bool BuildPool(CreateItemImpl& impl);
  void MoveContent(float iPosition);
  void CancelCancellableAnimation();
  // False when an animation is already running.
  bool StartScrollAnimation(float iPosition, float iTime, bool iTouchCancelFlg,
                            Easing::EasingTypeKind iEasingTypeKind, Easing::EasingInOutTypeKind iEasingInOutTypeKind);
  bool ScrollFromSpeed(float iPosition, float iSpeed, float iLimitTime, bool iTouchCancelFlg,
                       Easing::EasingTypeKind iEasingTypeKind, Easing::EasingInOutTypeKind iEasingInOutTypeKind);
  bool ScrollFromTime(float iPosition, float iTime, bool iTouchCancelFlg, Easing::EasingTypeKind iEasingTypeKind,
                      Easing::EasingInOutTypeKind iEasingInOutTypeKind);
  float ClampUnlessLooping(float iPosition) const;
  void CheckAnimationEnd();
  void CheckAdhesion();
  void SetupAdhesion(float iVelocity);
  void NearestAdhesion(float& oLength, int& oLineIndex, int& oPageIndex) const;
  void ShowScrollBarHandle(bool iShow);

  std::unique_ptr<CreateItemImpl> mCreateItemImpl;

  int mStatus = 0;
  VyGUI mScrollGroup;
  VyGUI mItemGroup;
  VyGUI mScrollBarGroup;
  VyGUI mCheckTouchFilter;
  engine::Ref<engine::ScrollRect> mScroll;
  std::unique_ptr<KpScrollItemDisplayManager> mDisplayManager;
  std::unique_ptr<KpScrollItemGroupManager> mItemGroupManager;
  // Managers replaced while they were reporting (from a RefreshItem handler), kept alive until
  // the next frame's step.
  std::vector<std::unique_ptr<KpScrollItemDisplayManager>> mRetiredDisplayManagers;
  std::vector<std::unique_ptr<KpScrollItemGroupManager>> mRetiredGroupManagers;
  float mDefaultSize = 0;
  float mCurrentPosition = 0;
  float mMaxScrollPosition = 0;
  bool mCheckAdhesionFlg = false;
  float mMemoryPosition = 0;
  int mAdhesionIndex = -1;
  int mAdhesionPageIndex = -1;
};

inline void to_json(nlohmann::json& j, const KpScroll::AdhesionLine& line) {
  j = nlohmann::json{{"Position", line.Position}, {"ItemPivot", line.ItemPivot}};
}
inline void from_json(const nlohmann::json& j, KpScroll::AdhesionLine& line) {
  line.Position = j.value("Position", 0.0F);
  line.ItemPivot = j.value("ItemPivot", 0.0F);
}

}  // namespace Kp
