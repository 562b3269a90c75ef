#pragma once
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/StretchableScrollData.h"

namespace ui {

class StretchableScrollObserver;

// A virtualised list of entries of different lengths: each entry measures itself, the lengths
// are stacked without gaps, and a few reused item slots show the entries in view.
class StretchableScroll : public engine::Behaviour {
 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };
  enum class OrderDirection { BottomToTop = 0, TopToBottom = 1 };
  struct ContentDataPos {
    float beginPos = 0;
    float endPos = 0;
  };
  struct DisplayInfo {
    int contenItemIndex = -1;
    engine::Ref<engine::RectTransform> rectTransform;
  };
  using Data = std::vector<std::shared_ptr<StretchableScrollData>>;

  // Sets the list up; it never waits.
  static engine::Routine Initialize(engine::Ref<StretchableScroll> self, Data data);
  void SetUpContentSize(const Data& data);
  void UpdateContentData(const Data& data);
  void OnValueChange();
  // Ascending indices of the entries touching [beginPos, endPos]; the list is reused by the next call.
  const std::vector<int>& GetItemIndexList(float beginPos, float endPos);
  bool IsInDisplay(int contentDataIndex) const;
  engine::Vector2 GetContentDataPosition(int contentData);

  float ContentAnchoredPosition() const;
  float DisplayFieldSize();
  engine::ScrollRect* ScrollRect();

  const std::vector<ContentDataPos>& contentDataPosList() const { return contentDataPosList_; }
  const std::vector<DisplayInfo>& displayInfoList() const { return displayInfoList_; }

  engine::Ref<engine::RectTransform> itemPrototype;
  int instantiateItemCount = 9;
  Direction direction = Direction::Vertical;
  OrderDirection orderDirection = OrderDirection::BottomToTop;

  static void DescribeFields(auto& f) {
    f.Field("itemPrototype", &StretchableScroll::itemPrototype);
    f.Field("instantiateItemCount", &StretchableScroll::instantiateItemCount);
    f.Field("direction", &StretchableScroll::direction);
    f.Field("orderDirection", &StretchableScroll::orderDirection);
  }

 private:
  engine::RectTransform* ScrollRectTransform();
  int Axis() const { return direction == Direction::Vertical ? 1 : 0; }
  void Show(DisplayInfo& slot, int entry);

  std::vector<DisplayInfo> displayInfoList_;
  engine::Ref<StretchableScrollObserver> observer;
  Data contentData;
  std::vector<ContentDataPos> contentDataPosList_;
  engine::Ref<engine::RectTransform> calculationSizeObj;
  engine::Ref<engine::RectTransform> scrollRectTransform;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<int> CacheList;
  engine::Vector2 ContentPosCache{0, 0};
};

// Supplies the entries of the list on its object and fills its item slots.
class StretchableScrollObserver : public engine::Behaviour {
 public:
  void SetContentData(StretchableScroll::Data data);
  void UpdateContentData(const StretchableScroll::Data& data);
  virtual void OnUpdateItem(const std::shared_ptr<StretchableScrollData>& content, engine::RectTransform* item) = 0;

 protected:
  StretchableScrollObserver() = default;
  void Awake() override;

  engine::Ref<StretchableScroll> scroll;
};

}  // namespace ui
