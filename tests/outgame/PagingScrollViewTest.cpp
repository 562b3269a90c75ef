/*
 * Checks paging on top of a scroll list: how entries are split, when the buttons show, at which
 * moment of the fade the page changes, and how the controls are bound in a copy or from a
 * template. The fixture builds a panel with a list, its fade, a counter and two buttons, and
 * passes the controls to SetPagingInfo. New entries and page turns take effect through a fade, so
 * tests call Settle before reading Shown, except where the state in between is the point. The
 * final test turns to PointRewardList, which needs none of these controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/PagingScrollView.h"
#include "outgame/lobby/PointRewardList.h"
#include "outgame/lobby/PointRewardListContent.h"
#include "tests/support/EngineTest.h"
#include "ui/ScrollItemDelayInAnimation.h"
#include "ui/ScrollView.h"

namespace {

using BaseSystem::UI::ScrollContent;
using OutGame::PagingScrollView;
using Animation = BaseSystem::UI::ScrollItemDelayInAnimation::AnimationType;

// Each entry's value is its position in the whole list: 25 entries hold 0 to 24, so a page can be
// recognised by its first and last value.
std::vector<ScrollContent> Entries(int count) {
  std::vector<ScrollContent> entries;
  for (int i = 0; i < count; ++i) entries.push_back(BaseSystem::UI::MakeScrollContent(i));
  return entries;
}

class PagingScrollViewTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RectTransform* root = engine::RectTransform::Create("Panel");
    // Added while the panel has no children yet, so the list and its animation have to be looked
    // up later.
    paging = root->GetSceneObject()->AddComponent<PagingScrollView>();
    engine::SceneObject* listObject = engine::RectTransform::Create("List", root)->GetSceneObject();
    list = listObject->AddComponent<BaseSystem::UI::ScrollView>();
    fade = listObject->AddComponent<BaseSystem::UI::ScrollItemDelayInAnimation>();
    info = engine::RectTransform::Create("Info", root)->GetSceneObject();
    PagingScrollView::PagingInfo controls;
    controls.InfoObject = info.Get();
    controls.pageCounter = engine::RectTransform::Create("Counter", info->GetTransform())->GetSceneObject()->AddComponent<engine::Text>();
    controls.countUpButton = engine::RectTransform::Create("Up", info->GetTransform())->GetSceneObject()->AddComponent<engine::Button>();
    controls.countDownButton = engine::RectTransform::Create("Down", info->GetTransform())->GetSceneObject()->AddComponent<engine::Button>();
    paging->SetPagingInfo(controls);
  }

  // Long enough for the rows to fade out and the new ones in.
  static void Settle() { Step(40); }

  // The page as the controls show it: "counter [first..last] down up".
  std::string Shown() const {
    const auto& page = paging->DataListInPage();
    std::string s = paging->pagingInfo().pageCounter->GetText();
    // An empty page has no front or back to print, so it gets its own form.
    if (page.empty()) {
      s += " []";
    } else {
      s += " [" + std::to_string(*BaseSystem::UI::ScrollContentAs<int>(page.front())) + ".." +
           std::to_string(*BaseSystem::UI::ScrollContentAs<int>(page.back())) + "]";
    }
    // Asks for the button's own flag, which doesn't change when the info object above it is
    // hidden. That is why the text stays meaningful with paging off.
    s += paging->pagingInfo().countDownButton->GetSceneObject()->ActiveSelf() ? " down" : " -";
    s += paging->pagingInfo().countUpButton->GetSceneObject()->ActiveSelf() ? " up" : " -";
    return s;
  }
  void ExpectListShowsThePage() const {
    // The list's data is optional and must not be dereferenced while unset. The ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_TRUE(list->contentsData().has_value());
    EXPECT_EQ(*list->contentsData(), paging->DataListInPage());
  }

  engine::Ref<PagingScrollView> paging;
  engine::Ref<BaseSystem::UI::ScrollView> list;
  engine::Ref<BaseSystem::UI::ScrollItemDelayInAnimation> fade;
  engine::Ref<engine::SceneObject> info;
};

TEST_F(PagingScrollViewTest, PagesSplitTheEntriesAndTheButtonsFollowTheEnds) {
  struct Case {
    int entries;
    std::vector<std::string> pages;  // from the first page, turning forward
  };
  // At ten a page, 25 entries need three pages and the last holds five. Exactly 20 need two, with
  // no empty third page. No entries still count as one page, hence 1/1.
  const Case cases[] = {
      {25, {"1/3 [0..9] - up", "2/3 [10..19] down up", "3/3 [20..24] down -"}},
      {20, {"1/2 [0..9] - up", "2/2 [10..19] down -"}},
      {0, {"1/1 [] - -"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.entries);
    // The true goes back to the first page, so a case doesn't depend on where the one before it
    // ended.
    paging->SetContentData(Entries(k.entries), 10, true, 0.2F, 0.1F);
    Settle();
    EXPECT_TRUE(info->ActiveSelf());
    for (size_t i = 0; i < k.pages.size(); ++i) {
      // The first page is checked as it is set; each later one takes a single turn forward.
      if (i > 0) {
        paging->OnTapPageUp();
        Settle();
      }
      EXPECT_EQ(Shown(), k.pages[i]);
      ExpectListShowsThePage();
    }
    paging->OnTapPageDown();
    Settle();
    // One turn back from the last page: with three pages that is the second, and with a single
    // page the turn changes nothing.
    EXPECT_EQ(Shown(), k.pages.size() > 1 ? k.pages[k.pages.size() - 2] : k.pages.back());
  }
}

TEST_F(PagingScrollViewTest, WithoutAPageSizeEverythingIsOnOnePageAndTheControlsAreHidden) {
  // Zero and a negative size both switch paging off, so all 25 entries share page index 0.
  for (int perPage : {0, -3}) {
    SCOPED_TRACE(perPage);
    paging->SetContentData(Entries(25), perPage, true, 0.2F, 0.1F);
    Settle();
    EXPECT_FALSE(info->ActiveSelf());
    EXPECT_EQ(paging->DataListInPage().size(), 25U);
    EXPECT_EQ(paging->lastPageIndex(), 0);
    ExpectListShowsThePage();
  }
  // No entries at all with paging off: an empty list, and the controls forget the pages of the
  // entries before.
  paging->SetContentData(Entries(25), 10, true, 0.2F, 0.1F);
  Settle();
  // Two turns lead to the third page, where the counter reads 3/3 and the down button shows, so
  // anything left over would be visible in the last check.
  paging->OnTapPageUp();
  Settle();
  paging->OnTapPageUp();
  Settle();
  // The reset flag is false here, so it is the empty list itself that has to bring the controls
  // back to 1/1.
  paging->SetContentData({}, 0, false, 0.2F, 0.1F);
  Settle();
  EXPECT_TRUE(paging->DataListInPage().empty());
  ASSERT_TRUE(list->contentsData().has_value());
  EXPECT_TRUE(list->contentsData()->empty());
  EXPECT_EQ(Shown(), "1/1 [] - -");
}

TEST_F(PagingScrollViewTest, NewEntriesKeepThePageUnlessResetAndClampItToTheNewLastPage) {
  paging->SetContentData(Entries(25), 10, true, 0.2F, 0.1F);
  Settle();
  paging->OnTapPageUp();
  Settle();
  paging->OnTapPageUp();
  Settle();
  ASSERT_EQ(paging->currentPageIndex(), 2);
  // Twelve entries at ten a page end at index 1, so the kept index 2 is lowered to 1 and the page
  // shows entries 10 and 11.
  paging->SetContentData(Entries(12), 10, false, 0.2F, 0.1F);
  Settle();
  EXPECT_EQ(Shown(), "2/2 [10..11] down -");
  // The same entries with the reset flag set: the page goes back to the first although the second
  // still exists.
  paging->SetContentData(Entries(12), 10, true, 0.2F, 0.1F);
  Settle();
  EXPECT_EQ(Shown(), "1/2 [0..9] - up");
}

// The page changes only once the rows have faded out, and turning past the last page still
// fades the same rows out and in.
TEST_F(PagingScrollViewTest, ThePageChangesAfterTheFadeOutAndTheFadeRunsAtTheEndsToo) {
  paging->SetContentData(Entries(25), 10, true, 0.2F, 0.1F);
  Settle();
  paging->OnTapPageUp();
  // No frame has passed since the tap: the fade out is running, but the counter and the rows still
  // belong to the first page.
  EXPECT_EQ(fade->Type(), Animation::DelayFadeOut);
  EXPECT_TRUE(fade->isAnimating());
  EXPECT_EQ(Shown(), "1/3 [0..9] - up");
  Settle();
  EXPECT_EQ(Shown(), "2/3 [10..19] down up");
  paging->OnTapPageUp();
  Settle();
  // Taken on the last page, to be compared with the rows after a turn that has nowhere to go.
  const std::vector<ScrollContent> last = paging->DataListInPage();
  paging->OnTapPageUp();
  EXPECT_EQ(fade->Type(), Animation::DelayFadeOut);
  int frames = 0;
  // Goes frame by frame to stop right where the fade in begins, which Settle would run past. The
  // limit of 60 turns a fade that never ends into a failed check instead of a hang.
  while (fade->Type() == Animation::DelayFadeOut && frames < 60) {
    Step();
    ++frames;
  }
  EXPECT_EQ(fade->Type(), Animation::DelayFadeIn) << "the rows fade back in";
  EXPECT_TRUE(fade->isAnimating());
  EXPECT_EQ(paging->DataListInPage(), last);
  EXPECT_EQ(Shown(), "3/3 [20..24] down -");
}

TEST_F(PagingScrollViewTest, TheListAndItsAnimationAreFoundAmongTheChildrenAndKept) {
  EXPECT_EQ(paging->ScrollView(), list.Get());
  EXPECT_EQ(paging->ScrollItemDelayAnimation(), fade.Get());
  // A list added earlier in the tree later does not replace the one found.
  engine::SceneObject* other = engine::RectTransform::Create("Other", paging->GetTransform())->GetSceneObject();
  // As the first child it would be met before the known list in a new search, so getting the old
  // list back shows that the first result was kept.
  other->GetTransform()->SetSiblingIndex(0);
  other->AddComponent<BaseSystem::UI::ScrollView>();
  EXPECT_EQ(paging->ScrollView(), list.Get());
}

TEST_F(PagingScrollViewTest, ACopyOfThePanelPointsItsControlsIntoTheCopy) {
  // References copied as they are would still point at the first panel's controls; the checks
  // below want them to lead into the new tree.
  engine::SceneObject* copy = engine::Instantiate(paging->GetSceneObject(), nullptr, false);
  auto* copied = copy->GetComponent<PagingScrollView>();
  ASSERT_NE(copied, nullptr);
  const PagingScrollView::PagingInfo& controls = copied->pagingInfo();
  ASSERT_NE(controls.InfoObject.Get(), nullptr);
  EXPECT_EQ(controls.InfoObject->Parent(), copy);
  ASSERT_NE(controls.countUpButton.Get(), nullptr);
  EXPECT_EQ(controls.countUpButton->GetSceneObject()->Parent(), controls.InfoObject.Get());
  // Compared with the original's counter, because a shared one would show the copy's page numbers
  // on both panels.
  EXPECT_NE(controls.pageCounter.Get(), paging->pagingInfo().pageCounter.Get());
  // The list is not part of the paging info, yet the copy has to arrive at its own child here too.
  EXPECT_EQ(copied->ScrollView()->GetSceneObject()->Parent(), copy);
}

TEST_F(PagingScrollViewTest, ATemplateNamesThePagingControls) {
  // Controls are named by their path below the panel: "Info/Up" is the child Up of the child Info,
  // and the component entry picks what to bind on it. The down button has no entry.
  const auto json = nlohmann::json::parse(R"({
    "name": "Friends",
    "components": [{"type": "OutGame.PagingScrollView", "fields": {
      "animetionTime": 0.5,
      "pagingInfo": {"InfoObject": {"object": "Info"},
                     "pageCounter": {"object": "Info/Counter", "component": "engine.Text"},
                     "countUpButton": {"object": "Info/Up", "component": "engine.Button"}}}}],
    "children": [
      {"name": "Info", "children": [
        {"name": "Counter", "components": [{"type": "engine.Text"}]},
        {"name": "Up", "components": [{"type": "engine.Button"}]}]}]
  })");
  engine::SceneObject* templateRoot = engine::Templates::FromJson(json, "test");
  ASSERT_NE(templateRoot, nullptr);
  auto* panel = engine::Instantiate(templateRoot, nullptr, false)->GetComponent<PagingScrollView>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->animetionTime(), 0.5F);
  const PagingScrollView::PagingInfo& controls = panel->pagingInfo();
  ASSERT_NE(controls.InfoObject.Get(), nullptr);
  EXPECT_EQ(controls.InfoObject->Name(), "Info");
  ASSERT_NE(controls.pageCounter.Get(), nullptr);
  EXPECT_EQ(controls.pageCounter->GetSceneObject()->Name(), "Counter");
  ASSERT_NE(controls.countUpButton.Get(), nullptr);
  // Left null by the template, so SetContentData below has to work without this button.
  EXPECT_EQ(controls.countDownButton.Get(), nullptr);
  panel->SetContentData(Entries(3), 2, true, 0, 0);  // no list to fade: the page shows at once
  // Three entries at two a page round up to two pages. No frame is stepped before this check.
  EXPECT_EQ(controls.pageCounter->GetText(), "1/2");
}

TEST_F(PagingScrollViewTest, ThePointRewardListIsItsOwnObserverAndTakesEveryTap) {
  engine::SceneObject* object = engine::RectTransform::Create("Rewards")->GetSceneObject();
  // The component is added while the object is inactive, so the activation below wakes it. The
  // observer is checked straight after, without a frame.
  object->SetActive(false);
  auto* rewards = object->AddComponent<OutGame::PointRewardList>();
  object->SetActive(true);
  EXPECT_EQ(rewards->observer(), rewards);
  OutGame::PointRewardList::Lineup first(7);
  // Only the first entry gets points, so reading 100 back at index 0 shows that the values and
  // their order arrive in the list.
  first.point = 100;
  rewards->SetParams("Rewards", {first, OutGame::PointRewardList::Lineup(8)});
  ASSERT_EQ(rewards->numContents(), 2);
  EXPECT_EQ(BaseSystem::UI::ScrollContentAs<OutGame::PointRewardList::Lineup>((*rewards->contentsData())[0])->point, 100);
  engine::SceneObject* row = engine::RectTransform::Create("Row", object->GetTransform())->GetSceneObject();
  row->AddComponent<OutGame::PointRewardListContent>();
  // Called directly, as the list would do for a row coming into view. The row has a content
  // component but no labels or other children, so this also covers filling a bare row.
  rewards->UpdateContent(row, (*rewards->contentsData())[1]);
  // True is the answer for a tap that was taken, and it is given for the second entry, whose
  // points were not set here.
  EXPECT_TRUE(rewards->OnClickContent(row, (*rewards->contentsData())[1]));
}

}  // namespace
