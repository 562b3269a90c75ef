/*
 * Checks the two layers that decide which lines of a list are in view. The virtual manager turns
 * sizes and paddings into begin and end positions and finds the lines that touch a stretch. The
 * display manager owns such a line list, compares the lines in the field with those it showed
 * before, and reports the difference through an in and an out callback. When looping, it repeats
 * the list in pages of length L, the field size plus the loop padding. Lines must be added and
 * refreshed before the view is updated.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "ui/library/KpScrollItemDisplayManager.h"
#include "ui/library/KpScrollItemVirtualManager.h"

namespace {

using Kp::KpScrollItemDisplayManager;
using Kp::KpScrollItemVirtualManager;
using Line = KpScrollItemVirtualManager::VirtualItemInfo;
using Page = KpScrollItemDisplayManager::PageInfo;

// --- lines ----------------------------------------------------------------------------------

TEST(KpScrollItemVirtualManagerTest, LinesFollowEachOtherByThePadding) {
  KpScrollItemVirtualManager lines;
  lines.AddItem(std::vector<float>{100, 100, 100}, 10);
  lines.Refresh();
  // A line begins at the previous end plus the padding, 100 + 10 = 110. The first line ignores its
  // padding and none is added after the last, hence 320 and not 330.
  EXPECT_EQ(lines.GetItemList(), (std::vector<Line>{{0, 100}, {110, 210}, {220, 320}}));
  EXPECT_FLOAT_EQ(lines.GetItemFieldSize(), 320);
  // Touching ends count on both sides.
  EXPECT_EQ(lines.GetItemIndexList(100, 110), (std::vector<int>{0, 1}));
  // This stretch lies wholly in the gap between 210 and 220.
  EXPECT_EQ(lines.GetItemIndexList(210.5F, 219.5F), std::vector<int>{});
  EXPECT_EQ(lines.GetItemIndexList(-50, 0), std::vector<int>{0});
  EXPECT_EQ(lines.GetItemIndexList(-50, -1), std::vector<int>{});
  EXPECT_EQ(lines.GetItemIndexList(200, 150), std::vector<int>{});
  EXPECT_EQ(lines.GetItemIndexList(0, 1000), (std::vector<int>{0, 1, 2}));
}

TEST(KpScrollItemVirtualManagerTest, NegativeSizesAndPaddingsCountAsZero) {
  KpScrollItemVirtualManager lines;
  lines.AddItem(50, 10);
  lines.AddItem(-20, 10);
  lines.AddItem(30, -5);
  // The padding given with a line stands before that line: the third begins at 60 + 0, not at 60 +
  // 10, because its own padding of -5 counts as zero.
  EXPECT_EQ(lines.GetItemList(), (std::vector<Line>{{0, 50}, {60, 60}, {60, 90}}));
}

TEST(KpScrollItemVirtualManagerTest, FieldSizeFollowsOnlyRefreshAndClear) {
  KpScrollItemVirtualManager lines;
  lines.AddItem(100, 0);
  EXPECT_FLOAT_EQ(lines.GetItemFieldSize(), 0);
  lines.Refresh();
  // Displacing moves the records but not the field size. After the second line is added, Refresh
  // gives 100 + 50 = 150, without the offset of 20.
  lines.DisplaceOffset(20);
  EXPECT_FLOAT_EQ(lines.GetItemFieldSize(), 100);
  EXPECT_EQ(lines.GetItem(0), (Line{20, 120}));
  lines.AddItem(50, 0);
  EXPECT_FLOAT_EQ(lines.GetItemFieldSize(), 100);
  lines.Refresh();
  EXPECT_FLOAT_EQ(lines.GetItemFieldSize(), 150);
  lines.ClearItem();
  EXPECT_EQ(lines.GetItemVal(), 0);
  EXPECT_FLOAT_EQ(lines.GetItemFieldSize(), 0);
}

// Records given out of order are still searched in full, ascending.
TEST(KpScrollItemVirtualManagerTest, UnorderedRecordsAreFoundAscending) {
  KpScrollItemVirtualManager lines;
  lines.SetItemList({{200, 300}, {0, 100}, {50, 250}, {90, 95}});
  // Only the record 50..250 reaches into 101..199. It stands third, behind a record that begins
  // later, so a search relying on order could miss it.
  EXPECT_EQ(lines.GetItemIndexList(101, 199), std::vector<int>{2});
  EXPECT_EQ(lines.GetItemIndexList(95, 200), (std::vector<int>{0, 1, 2, 3}));
}

// The binary search of ordered lines agrees with a plain scan at every stretch.
TEST(KpScrollItemVirtualManagerTest, OrderedSearchAgreesWithScan) {
  KpScrollItemVirtualManager lines;
  // Sizes run from 0 to 4 and paddings from 0 to 2, so the list has empty lines and lines that
  // touch. It ends at 119, and the loops below also reach before its start and past its end.
  for (int i = 0; i < 40; ++i) lines.AddItem(static_cast<float>((i * 7) % 5), static_cast<float>(i % 3));
  const auto& list = lines.GetItemList();
  for (float begin = -3; begin < 140; begin += 1.5F)
    for (float end = begin - 2; end < begin + 30; end += 2.5F) {
      std::vector<int> expected;
      // Without the first condition, a line covering both values would match an inverted stretch
      // in this scan.
      if (begin <= end && end >= 0)
        for (size_t i = 0; i < list.size(); ++i)
          if (list[i].mBegin <= end && list[i].mEnd >= begin) expected.push_back(static_cast<int>(i));
      ASSERT_EQ(lines.GetItemIndexList(begin, end), expected) << begin << ".." << end;
    }
}

// --- view -------------------------------------------------------------------------------------

// A display manager over lines of 100 with padding 10, recording its reports.
class DisplayFixture : public ::testing::Test {
 protected:
  // One report of a line coming into view. The defaulted comparison lets a test compare whole
  // vectors, so the order of the reports is checked as well.
  struct In {
    int id, line, page;
    float position, size;
    bool operator==(const In&) const = default;
  };

  void SetUp() override {
    view.Initialize([this](int id, int line, int page, float pos, float size) { ins.push_back({id, line, page, pos, size}); },
                    [this](int id) { outs.push_back(id); });
  }
  void Lines(int count, float size = 100, float padding = 10) {
    // Clearing first lets a test replace its lines halfway. The view reports nothing about that
    // until its next Update or CheckDisplay. Refresh is needed because the field size does not
    // follow AddItem.
    auto* lines = view.GetScrollItemVirtualManager();
    lines->ClearItem();
    for (int i = 0; i < count; ++i) lines->AddItem(size, padding);
    lines->Refresh();
  }
  // Gives display id, page and line, in that order; the In records put the line before the page.
  std::vector<std::tuple<int, int, int>> Shown() const {
    std::vector<std::tuple<int, int, int>> shown;
    for (const auto& info : view.GetDisplayInfoList())
      shown.emplace_back(info.mDisplayID, info.mPageIndex, info.mVirtualItemIndex);
    return shown;
  }

  KpScrollItemDisplayManager view;
  std::vector<In> ins;
  std::vector<int> outs;
};

TEST_F(DisplayFixture, PagesOfAPosition) {
  Lines(3);
  view.SetLoopPadding(10);  // L = 330
  struct Case {
    float position;
    int page;
    float local;
  };
  // The page is the position divided by L, rounded down, and the local part is what remains: -340
  // lies in page -2, which starts at -660, so the local position is 320.
  for (const Case& c : std::vector<Case>{{0, 0, 0},
                                         {329.5F, 0, 329.5F},
                                         {330, 1, 0},
                                         {700.5F, 2, 40},  // the fraction is dropped
                                         {-10.5F, -1, 319.5F},  // the fraction is kept
                                         {-340, -2, 320},
                                         {1000, 3, 10}}) {
    int page = 99;
    float local = -1;
    view._GetPage(c.position, page, local);
    EXPECT_EQ(page, c.page) << c.position;
    EXPECT_FLOAT_EQ(local, c.local) << c.position;
  }
}

TEST_F(DisplayFixture, PageListSpansEveryPageBetweenTheEnds) {
  Lines(3);
  view.SetLoopPadding(10);
  view.SetDisplayFieldSize(200);
  // A page's stretch starts at its local position and is one field long, even beyond L: page 0
  // gets 300..500. The last page ends where the field does, 500 - 330 = 170.
  EXPECT_EQ(view._GetPageList(300, 500), (std::vector<Page>{{0, 300, 500}, {1, 0, 170}}));
  EXPECT_EQ(view._GetPageList(10, 210), (std::vector<Page>{{0, 10, 210}}));
  view.SetDisplayFieldSize(800);
  // The field is longer than two pages, so pages 0 and 1 are crossed whole. The last stretch ends
  // at 790 - 2 * 330 = 130.
  EXPECT_EQ(view._GetPageList(-10, 790), (std::vector<Page>{{-1, 320, 1120}, {0, 0, 800}, {1, 0, 800}, {2, 0, 130}}));
}

TEST_F(DisplayFixture, LoopingViewReportsLinesOfTheNextPageAtTheirPagePosition) {
  Lines(3);
  view.SetLoopPadding(10);
  view.SetDisplayFieldSize(200);
  view.Update(300, true);
  EXPECT_EQ(ins, (std::vector<In>{{0, 2, 0, 220, 100}, {1, 0, 1, 330, 100}, {2, 1, 1, 440, 100}}));
  EXPECT_EQ(Shown(), (std::vector<std::tuple<int, int, int>>{{0, 0, 2}, {1, 1, 0}, {2, 1, 1}}));
  // Scrolling back one page shows the same lines again, under new ids, as page 0 copies.
  ins.clear();
  view.Update(-30, true);
  // Lines leaving through Update are reported newest first. The same lines get new ids because a
  // copy in another page counts as a different line.
  EXPECT_EQ(outs, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(ins, (std::vector<In>{{3, 2, -1, -110, 100}, {4, 0, 0, 0, 100}, {5, 1, 0, 110, 100}}));
}

TEST_F(DisplayFixture, ViewKeepsStayingLinesAndReportsOnlyChanges) {
  Lines(25);
  view.SetDisplayFieldSize(400);
  view.Update(0, false);
  ASSERT_EQ(ins.size(), 4u);  // 0..400 touches lines 0 to 3
  EXPECT_EQ(ins[3], (In{3, 3, 0, 330, 100}));
  ins.clear();
  view.Update(125, false);  // 125..525: line 0 leaves, line 4 comes
  EXPECT_EQ(outs, std::vector<int>{0});
  EXPECT_EQ(ins, (std::vector<In>{{4, 4, 0, 440, 100}}));
  EXPECT_EQ(view.GetMinDisplayID(), 1);
  // Beyond the last line nothing is shown; before the first the field starts at 0.
  outs.clear();
  ins.clear();
  view.Update(5000, false);
  EXPECT_EQ(outs, (std::vector<int>{4, 3, 2, 1}));
  EXPECT_TRUE(ins.empty());
  // -1 stands for an empty view.
  EXPECT_EQ(view.GetMinDisplayID(), -1);
  view.Update(-1000, false);
  EXPECT_TRUE(ins.empty());
  view.Update(-300, false);
  EXPECT_EQ(ins, (std::vector<In>{{5, 0, 0, 0, 100}}));
}

TEST_F(DisplayFixture, ResetForgetsSilentlyAndRestartsIds) {
  Lines(5);
  view.SetDisplayFieldSize(200);
  view.Update(0, false);
  view.Reset();
  ins.clear();
  view.CheckDisplay();
  EXPECT_TRUE(outs.empty());
  EXPECT_EQ(ins.front().id, 0);
  EXPECT_EQ(ins.size(), 2u);
}

TEST_F(DisplayFixture, NoLinesReportsEveryShownLineOut) {
  Lines(5);
  view.SetDisplayFieldSize(250);
  view.Update(0, false);
  ins.clear();
  Lines(0);
  view.CheckDisplay();
  // With no lines left, the reports go from the oldest id up, the reverse of the order in which
  // Update reports leaving lines.
  EXPECT_EQ(outs, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(ins.empty());
  EXPECT_TRUE(view.GetDisplayInfoList().empty());
}

TEST_F(DisplayFixture, FittingPosition) {
  Lines(9);  // 0..100, 110..210, ..., 880..980
  view.SetDisplayFieldSize(400);
  view.SetLoopPadding(10);  // L = 990
  struct Case {
    int line;
    float itemPivot, fieldPivot, current;
    bool loop;
    float expected;
  };
  for (const Case& c : std::vector<Case>{
           {2, 0, 0, 0, false, 220},
           {2, 0.5F, 0.5F, 0, false, 70},  // the middle of line 2 (270) at the middle of the field (200)
           {8, 1, 1, 0, false, 580},
           {9, 0, 0, 500, false, 0},  // outside the list
           {-1, 0, 0, 500, true, 0},
           {1, 0, 0, 0, true, 110},
           {8, 0, 0, 0, true, -110},  // the copy in the page before is nearer
           {0, 0, 0, 900, true, 990},  // the copy in the next page
           {0, 0, 0, 495, true, 990},  // a tie goes to the neighbouring page
       }) {
    EXPECT_FLOAT_EQ(view.GetFittingPosition(c.line, c.itemPivot, c.fieldPivot, c.current, c.loop), c.expected)
        << c.line << " " << c.current << " " << c.loop;
  }
}

TEST_F(DisplayFixture, NearestLine) {
  Lines(9);
  view.SetDisplayFieldSize(400);
  view.SetLoopPadding(10);
  struct Case {
    float itemPivot, fieldPivot, current;
    bool loop;
    int line, page;
    float length;
  };
  // The length is the signed way from the field point to the item point, so adding it to the
  // position brings the two together. The page is the one holding the field point, even if the
  // nearest copy lies in the next page.
  for (const Case& c : std::vector<Case>{
           {0, 0, 120, false, 1, 0, -10},
           {0, 0, 165, false, 1, 0, -55},  // a tie keeps the lower index
           {0.5F, 0.5F, 0, false, 1, 0, -40},  // field point 200: the middles are 160 and 270
           {0, 0, 2000, false, 8, 0, -1120},
           {0, 0, 960, true, 0, 0, 30},  // page 0, local 960: line 0 of the next page is 30 ahead
           {0, 0, 1000, true, 0, 1, -10},
           {0, 0, -20, true, 0, -1, 20},  // local 970 in page -1
       }) {
    int line = 99, page = 99;
    float length = 0;
    view.GetNearItemIndex(line, page, length, c.itemPivot, c.fieldPivot, c.current, c.loop);
    EXPECT_EQ(line, c.line) << c.current;
    EXPECT_EQ(page, c.page) << c.current;
    EXPECT_FLOAT_EQ(length, c.length) << c.current;
  }
  Lines(0);
  // Starting from 99 shows that the call really writes -1 when there is no line to find.
  int line = 99, page = 99;
  float length = 0;
  view.GetNearItemIndex(line, page, length, 0, 0, 0, false);
  EXPECT_EQ(line, -1);
  EXPECT_EQ(length, std::numeric_limits<float>::max());
}

}  // namespace
