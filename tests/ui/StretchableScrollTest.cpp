/*
 * Checks how a scrolling list of entries with different heights places them, picks the visible
 * ones and refills its slots. The test entries report a fixed height, and an observer on the same
 * object passes them to the scroll and records each fill. From the heights the scroll derives
 * begin and end positions, then compares them with the 90 units that the scroll area shows. The
 * expected numbers follow from adding up the heights and moving that window. A last short test
 * covers the text button.
 */
#include "ui/StretchableScroll.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/TextButton.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using ui::StretchableScroll;

// Reports its given height whatever the template looks like, so the positions in the tests are
// plain sums. The height is public because the observer uses it to tell entries apart.
class Line : public ui::StretchableScrollData {
 public:
  explicit Line(float height) : height_(height) {}
  float height_;

 protected:
  void InnerCalculateSize(engine::SceneObject* /*itemTemplate*/, Vector2& size) override { size = {300, height_}; }
};

class Filler : public ui::StretchableScrollObserver {
 public:
  std::vector<std::pair<float, std::string>> filled;  // height, slot name
  // The cast is unchecked and holds because the entries in these tests all come from Lines.
  void OnUpdateItem(const std::shared_ptr<ui::StretchableScrollData>& content, RectTransform* item) override {
    filled.emplace_back(std::static_pointer_cast<Line>(content)->height_, item->GetSceneObject()->Name());
  }
};

class StretchableScrollTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RectTransform* list = RectTransform::Create("List", MakeCanvas("Canvas")->GetTransform());
    RectTransform* area = RectTransform::Create("Scroll", list);
    // The visible window is 90 high; the tests' ranges are the content offset plus this height.
    area->SetSizeDelta({300, 90});
    content = RectTransform::Create("Content", area);
    auto* scrollRect = area->GetSceneObject()->AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(content);
    RectTransform* prototype = RectTransform::Create("Item", list);
    // The scroll and its observer sit on the same object, and the prototype is assigned before any
    // content is set, since the slots are made from it.
    scroll = list->GetSceneObject()->AddComponent<StretchableScroll>();
    scroll->itemPrototype = prototype;
    filler = list->GetSceneObject()->AddComponent<Filler>();
  }
  StretchableScroll::Data Lines(std::initializer_list<float> heights) {
    StretchableScroll::Data data;
    for (float h : heights) data.push_back(std::make_shared<Line>(h));
    return data;
  }
  // Slots with a negative index hold no entry at the moment and are skipped. The values come in
  // slot order, which the comparisons rely on.
  std::vector<float> ShownY() {
    std::vector<float> ys;
    for (const auto& slot : scroll->displayInfoList())
      if (slot.contenItemIndex >= 0) ys.push_back(slot.rectTransform->AnchoredPosition().y);
    return ys;
  }
  RectTransform* content = nullptr;
  StretchableScroll* scroll = nullptr;
  Filler* filler = nullptr;
};

// Heights 40, 60 and 100 give the ranges 0 to 40, 40 to 100 and 100 to 200. An offset of 30 shows
// 30 to 120, which touches all three. From the top down the positions are negative; from the
// bottom up the same distances are positive and the content offset changes its sign too.
TEST_F(StretchableScrollTest, EntriesStackWithoutGapsAndTheVisibleOnesAreShownInBothOrders) {
  struct Case {
    StretchableScroll::OrderDirection order;
    float contentY;
    std::vector<float> ys;
  } cases[] = {
      {StretchableScroll::OrderDirection::TopToBottom, 30, {0, -40, -100}},
      {StretchableScroll::OrderDirection::BottomToTop, -30, {0, 40, 100}},
  };
  for (const Case& c : cases) {
    // Builds a new list for each order, so slots filled in the first case do not carry over. The
    // fixture's pointers then name the new objects.
    SetUp();
    scroll->orderDirection = c.order;
    content->SetAnchoredPosition({0, c.contentY});
    filler->SetContentData(Lines({40, 60, 100}));
    const auto& stretches = scroll->contentDataPosList();
    ASSERT_EQ(stretches.size(), 3u);
    EXPECT_EQ(stretches[1].beginPos, 40);
    EXPECT_EQ(stretches[2].endPos, 200);
    EXPECT_EQ(content->SizeDelta().y, 200);
    EXPECT_EQ(ShownY(), c.ys);
    EXPECT_TRUE(scroll->IsInDisplay(2));
    EXPECT_EQ(scroll->displayInfoList().size(), 9u);
    // 150 to 160 lies inside the third entry. A range whose end is before its start, and one
    // wholly before the first entry, find nothing.
    EXPECT_EQ(scroll->GetItemIndexList(150, 160), std::vector<int>({2}));
    EXPECT_TRUE(scroll->GetItemIndexList(10, 5).empty());
    EXPECT_TRUE(scroll->GetItemIndexList(-20, -1).empty());
  }
}

TEST_F(StretchableScrollTest, ScrollingAndNewEntriesRefillTheSlots) {
  scroll->orderDirection = StretchableScroll::OrderDirection::TopToBottom;
  filler->SetContentData(Lines({40, 60, 100}));
  EXPECT_EQ(ShownY().size(), 2u);  // 0..90 touches the first two
  // The window is now 150 to 240 and touches only the third entry, at 100 to 200. The record is
  // cleared after the move, so the single fill counted below comes from OnValueChange.
  content->SetAnchoredPosition({0, 150});
  filler->filled.clear();
  scroll->OnValueChange();
  EXPECT_FALSE(scroll->IsInDisplay(0));
  EXPECT_EQ(filler->filled.size(), 1u);
  EXPECT_EQ(filler->filled[0].first, 100);

  filler->filled.clear();
  // The entry of height 100 moves from index 2 to 3 and now begins at 20 + 40 + 60 = 120. It ends
  // at 220, so the unchanged window from 150 still shows it.
  filler->UpdateContentData(Lines({20, 40, 60, 100}));  // one inserted at the front
  EXPECT_EQ(scroll->contentDataPosList()[3].beginPos, 120);
  EXPECT_EQ(content->SizeDelta().y, 220);
  EXPECT_TRUE(scroll->IsInDisplay(3));
  EXPECT_FALSE(filler->filled.empty());

  // An empty list is valid: the content shrinks to 0 and each slot gives up its entry.
  filler->UpdateContentData({});
  EXPECT_EQ(content->SizeDelta().y, 0);
  EXPECT_TRUE(ShownY().empty());
}

TEST_F(StretchableScrollTest, ATextButtonSetsItsLabel) {
  auto* button = RectTransform::Create("Button")->GetSceneObject()->AddComponent<ui::TextButton>();
  // The label is added as a child after the button and is not assigned to it, so SetText has to
  // reach it through the hierarchy.
  auto* label = RectTransform::Create("Label", button->GetTransform())->GetSceneObject()->AddComponent<engine::Text>();
  button->SetText("OK");
  EXPECT_EQ(label->GetText(), "OK");
}

}  // namespace
