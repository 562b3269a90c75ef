/*
 * Drives a scroll list along its whole path: data goes to the view, the view binds items to pooled
 * rows, a click on a row asks the owner, and an accepted click leads to sound, selection, cursor
 * and callback. The fixture's Build assembles list, owner and view, and has to run before a test
 * uses rows or the view. A second fixture covers the component that fades rows over time; its
 * tests step fixed frames and compare row alpha with calculated values. Items are told apart by
 * identity, so tests compare against the objects kept in the fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/library/KpScrollTestSupport.h"
#include "ui/IScrollViewObserver.h"
#include "ui/ScrollItemDelayInAnimation.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewItem.h"
#include "ui/ScrollViewItemOnce.h"

namespace {

using BaseSystem::UI::MakeScrollContent;
using BaseSystem::UI::ScrollContent;
using BaseSystem::UI::ScrollContentAs;
using BaseSystem::UI::ScrollItemDelayInAnimation;
using BaseSystem::UI::ScrollView;
using BaseSystem::UI::ScrollViewItem;
using engine::SceneObject;
using engine::Vector2;
using AnimationType = ScrollItemDelayInAnimation::AnimationType;

// Records sounds instead of playing them. The one-argument overload logs player 2, so an expected
// entry with 2 matches a call through either overload that ends on that player.
struct SoundLog : app::ISystemSoundPlayer {
  std::vector<std::pair<std::string, int>> played;
  void PlaySystemSE(const std::string& name) override { played.emplace_back(name, 2); }
  bool PlaySystemSE(const std::string& name, int player, bool) override {
    played.emplace_back(name, player);
    return true;
  }
};

// Stands in for the screen that owns the list. It logs each row it is asked to fill, and counts a
// click before answering it, so a refused click is still counted.
class Owner : public engine::Behaviour, public BaseSystem::UI::IScrollViewObserver {
 public:
  bool accept = true;
  std::vector<std::pair<SceneObject*, ScrollContent>> updated;
  int clicksAsked = 0;
  void RefreshContents() override {}
  void UpdateContent(SceneObject* row, const ScrollContent& data) override { updated.emplace_back(row, data); }
  bool OnClickContent(SceneObject*, const ScrollContent&) override {
    ++clicksAsked;
    return accept;
  }
};

// A list of three rows to a line in a field that shows four lines, rows 200 x 100, each with a
// canvas group, a row item and a button; the owner on the list's object.
class ScrollViewTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1000, 800, true);
    sound = std::make_shared<SoundLog>();
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sound);
  }

  // The template gets its components first, because the rows are made from it. The preset has an
  // effect only together with withDelay. On return the view is initialized and items holds the
  // values 0 to count - 1.
  template <class Item = ScrollViewItem>
  void Build(int count, bool withDelay = false, std::optional<AnimationType> preset = std::nullopt) {
    list.Build(Vector2(720, 400), Vector2(200, 100));
    list.scroll->FixedDirectionItemVal = 3;
    list.itemTemplate->AddComponent<engine::CanvasGroup>();
    Item* rowItem = list.itemTemplate->AddComponent<Item>();
    list.itemTemplate->AddComponent<engine::Image>();
    // As a row template binds its button.
    list.itemTemplate->AddComponent<engine::Button>()->onClick().AddPersistentListener(rowItem, "OnClick");
    owner = list.root->AddComponent<Owner>();
    nothing = SceneObject::Create("Nothing")->AddComponent<engine::Text>();
    cursor = SceneObject::CreateTemplate("Cursor");
    cursor->AddComponent<engine::Image>()->SetColor(engine::Color(1, 0, 0, 1));
    cursor->AddComponent<engine::Animator>();
    // Fields a template sets before the object wakes.
    list.root->SetActive(false);
    view = list.root->AddComponent<ScrollView>();
    view->SetTextNothing(nothing);
    view->SetCursorPrefab(cursor);
    if (withDelay) {
      delay = list.root->AddComponent<ScrollItemDelayInAnimation>();
      if (preset) delay->SetType(*preset);
    }
    list.root->SetActive(true);
    // Connected before the data is handed over, so that the list's row refreshes reach the view by
    // then.
    list.scroll->RefreshItem.AddPersistentListener(view, "RefreshItem");
    for (int i = 0; i < count; ++i) items.push_back(MakeScrollContent(i));
    Step();
    view->SetContentsData(items);
    // Initialization may take several frames; the limit of 10 keeps a view that never gets ready
    // from hanging the test.
    for (int i = 0; i < 10 && !view->isInitialized(); ++i) Step();
    ASSERT_TRUE(view->isInitialized());
  }

  SceneObject* Row(int line, int column) const {
    return list.Find("ScrollGroup/ItemGroup/Group" + std::to_string(line) + "/Item" + std::to_string(line) + "_" +
                     std::to_string(column));
  }
  ScrollViewItem* Item(int line, int column) const { return Row(line, column)->GetComponent<ScrollViewItem>(); }
  // The cursor is a child of the selected row and is recognised by its name alone.
  static bool HasCursor(SceneObject* row) { return row->GetTransform()->Find(ScrollView::CURSOR_NAME) != nullptr; }
  float Alpha(int line, int column) const { return Row(line, column)->GetComponent<engine::CanvasGroup>()->Alpha(); }

  kp_scroll_testing::ScrollTemplate list;
  std::shared_ptr<SoundLog> sound;
  Owner* owner = nullptr;
  engine::Text* nothing = nullptr;
  SceneObject* cursor = nullptr;
  ScrollView* view = nullptr;
  // Stays null unless Build was called with withDelay.
  ScrollItemDelayInAnimation* delay = nullptr;
  std::vector<ScrollContent> items;
};

TEST_F(ScrollViewTest, RowsAreBoundToTheirItems) {
  Build(5);
  EXPECT_EQ(view->numContents(), 5);
  EXPECT_FALSE(nothing->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(view->observer(), owner);
  EXPECT_EQ(Item(0, 0)->data, items[0]);
  EXPECT_EQ(Item(0, 2)->data, items[2]);
  EXPECT_EQ(Item(1, 1)->data, items[4]);
  // The owner fills every shown row with its item.
  bool filledLast = false;
  for (const auto& [row, data] : owner->updated) {
    ASSERT_NE(row->GetComponent<ScrollViewItem>(), nullptr);
    // Compares with what the row holds now, so the owner must have been given the same item the
    // row ended up with.
    EXPECT_EQ(row->GetComponent<ScrollViewItem>()->data, data);
    filledLast |= data == items[4];
  }
  EXPECT_TRUE(filledLast);
}

TEST_F(ScrollViewTest, TheNothingTextShowsForAnEmptyList) {
  Build(0);
  EXPECT_TRUE(nothing->GetSceneObject()->ActiveSelf());
  view->SetContentsData(std::vector<ScrollContent>{MakeScrollContent(1), MakeScrollContent(2), MakeScrollContent(3)});
  Step();
  EXPECT_FALSE(nothing->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(view->numContents(), 3);
  // Having no list at all counts as an empty one, and the text returns without a step.
  view->SetContentsData(std::nullopt);
  EXPECT_TRUE(nothing->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(view->numContents(), 0);
  view->SetContentsData(std::vector<ScrollContent>{});
  EXPECT_TRUE(nothing->GetSceneObject()->ActiveSelf());
}

TEST_F(ScrollViewTest, SingleSelectionMovesTheCursor) {
  Build(5);
  std::vector<std::pair<bool, ScrollContent>> selected;
  view->SetOnSelected([&](bool on, SceneObject*, const ScrollContent& data) { selected.emplace_back(on, data); });

  Item(0, 0)->OnClick();
  EXPECT_TRUE(HasCursor(Row(0, 0)));
  SceneObject* mark = Row(0, 0)->GetTransform()->Find(ScrollView::CURSOR_NAME)->GetSceneObject();
  // The template is red, so white shows that the view recolours its copy.
  EXPECT_EQ(mark->GetComponent<engine::Image>()->GetColor(), engine::Color::white);
  EXPECT_TRUE(mark->GetComponent<engine::Animator>()->Enabled());

  Item(0, 1)->OnClick();
  // Checked before any step: the old cursor must stop being found by name at once, even if the
  // object leaves the row later.
  EXPECT_FALSE(HasCursor(Row(0, 0)));
  EXPECT_TRUE(HasCursor(Row(0, 1)));
  EXPECT_EQ(view->selectedItems(), std::vector<ScrollContent>{items[1]});

  // The same row again: the sound, but nothing else.
  Item(0, 1)->OnClick();
  EXPECT_TRUE(HasCursor(Row(0, 1)));
  ASSERT_EQ(selected.size(), 2u);
  EXPECT_EQ(selected[0], std::make_pair(true, items[0]));
  EXPECT_EQ(selected[1], std::make_pair(true, items[1]));
  EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, int>>(3, {"SE_SYS_SELECT1", 2})));
  Step();
  // One cursor only, once the removed one is gone.
  EXPECT_EQ(Row(0, 0)->GetTransform()->ChildCount(), 0);
  EXPECT_EQ(Row(0, 1)->GetTransform()->ChildCount(), 1);
}

TEST_F(ScrollViewTest, TheRowsButtonSelectsThroughTheTemplateBinding) {
  Build<BaseSystem::UI::ScrollViewItemOnce>(5);
  // The listener was bound to the template's item. This works only if each row's copy calls its
  // own item; otherwise row (1, 1) would stay unselected.
  Row(1, 1)->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_TRUE(view->IsSelected(items[4]));
  EXPECT_TRUE(HasCursor(Row(1, 1)));
  // The once-row's own click ran: its button is spent.
  EXPECT_FALSE(Row(1, 1)->GetComponent<engine::Button>()->Interactable());
}

TEST_F(ScrollViewTest, NewDataKeepsTheSelectionOfTheSameItems) {
  Build(5);
  Item(0, 0)->OnClick();
  ASSERT_TRUE(HasCursor(Row(0, 0)));
  std::vector<ScrollContent> reversed(items.rbegin(), items.rend());
  view->SetContentsData(reversed);
  Step();
  EXPECT_TRUE(view->IsSelected(items[0]));
  EXPECT_EQ(Item(0, 0)->data, items[4]);
  EXPECT_EQ(Item(1, 1)->data, items[0]);
  EXPECT_FALSE(HasCursor(Row(0, 0)));
  EXPECT_TRUE(HasCursor(Row(1, 1)));
}

TEST_F(ScrollViewTest, ARefusedClickChangesNothing) {
  Build(5);
  int calls = 0;
  view->SetOnSelected([&](bool, SceneObject*, const ScrollContent&) { ++calls; });
  // The owner is asked first, so a refusal stops the click before the sound, the selection and the
  // callback.
  owner->accept = false;
  Item(0, 0)->OnClick();
  EXPECT_EQ(owner->clicksAsked, 1);
  EXPECT_TRUE(sound->played.empty());
  EXPECT_EQ(view->numSelections(), 0);
  EXPECT_FALSE(HasCursor(Row(0, 0)));
  EXPECT_EQ(calls, 0);
}

TEST_F(ScrollViewTest, MultipleSelectionUpToItsMaximum) {
  Build(5);
  view->SetMaxSelections(3);
  std::vector<std::pair<bool, ScrollContent>> selected;
  view->SetOnSelected([&](bool on, SceneObject*, const ScrollContent& data) { selected.emplace_back(on, data); });
  Item(0, 0)->OnClick();
  Item(0, 1)->OnClick();
  Item(0, 2)->OnClick();
  Item(1, 0)->OnClick();  // a fourth: refused after the sound
  EXPECT_EQ(view->numSelections(), 3);
  EXPECT_FALSE(view->IsSelected(items[3]));
  EXPECT_FALSE(HasCursor(Row(1, 0)));
  EXPECT_EQ(selected.size(), 3u);
  // Four clicks give four sounds but only three callbacks, as the refused one changes no
  // selection.
  EXPECT_EQ(sound->played.size(), 4u);
  // Cursors of a multiple selection do not animate.
  EXPECT_FALSE(Row(0, 0)->GetTransform()->Find(ScrollView::CURSOR_NAME)->GetSceneObject()->GetComponent<engine::Animator>()->Enabled());

  // With a maximum above one, clicking a selected row deselects it and reports false. That frees a
  // place, so items[3], refused before, is accepted afterwards.
  Item(0, 1)->OnClick();
  EXPECT_FALSE(view->IsSelected(items[1]));
  EXPECT_FALSE(HasCursor(Row(0, 1)));
  ASSERT_EQ(selected.size(), 4u);
  EXPECT_EQ(selected[3], std::make_pair(false, items[1]));
  Item(1, 0)->OnClick();
  EXPECT_TRUE(view->IsSelected(items[3]));
  EXPECT_TRUE(HasCursor(Row(1, 0)));
}

TEST_F(ScrollViewTest, SelectByCode) {
  Build(3);
  // Hides the fixture's Row method inside this test.
  struct Row {
    int max;
    bool result;
  };
  // A maximum of zero or less accepts nothing, and Select reports that with false.
  for (const Row r : {Row{1, true}, Row{3, true}, Row{0, false}, Row{-1, false}}) {
    SCOPED_TRACE(r.max);
    // Empties the selection so that no case inherits one made under another maximum.
    view->ClearSelectedItemsAll();
    view->SetMaxSelections(r.max);
    EXPECT_EQ(view->Select(items[0], false), r.result);
    EXPECT_EQ(view->IsSelected(items[0]), r.result);
    // Clearing: whatever the mode, the selection ends empty.
    view->Select(nullptr, true);
    EXPECT_EQ(view->numSelections(), 0);
  }
  // Identity, not equal values, decides.
  view->SetMaxSelections(1);
  view->Select(items[2], false);
  EXPECT_FALSE(view->IsSelected(MakeScrollContent(2)));
  EXPECT_TRUE(view->IsSelected(items[2]));
}

TEST_F(ScrollViewTest, TypedAccessors) {
  Build(4);
  EXPECT_EQ(view->GetSelectedContent<int>(), nullptr);
  view->SetMaxSelections(2);
  view->Select(items[2], false);
  view->Select(items[0], false);
  ASSERT_NE(view->GetSelectedContent<int>(), nullptr);
  // The single accessor gives the item selected first, here 2, and the list accessor keeps the
  // order of selection, so 0 comes second.
  EXPECT_EQ(*view->GetSelectedContent<int>(), 2);
  // The selected item holds an int, so asking for another type gives null.
  EXPECT_EQ(view->GetSelectedContent<std::string>(), nullptr);
  const std::vector<int*> all = view->GetSelectedContents<int>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(*all[1], 0);
  struct Around {
    int from, offset, expected;
  };
  // Offsets wrap over four items: 2 + 6 = 8 gives 0, and 1 - 9 = -8 gives 0 too. INT_MIN is a
  // multiple of 4 and therefore leads back to the starting item, while 3 + INT_MAX must give 2
  // although the sum does not fit an int.
  for (const Around a : {Around{0, 1, 1}, Around{0, -1, 3}, Around{3, 1, 0}, Around{2, 6, 0}, Around{1, -9, 0},
                         Around{3, INT_MAX, 2}, Around{0, INT_MIN, 0}, Around{1, INT_MIN, 1}}) {
    int* got = view->GetAroundContent<int>(items[static_cast<size_t>(a.from)], a.offset);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, a.expected) << a.from << " " << a.offset;
  }
  EXPECT_EQ(view->GetAroundContent<int>(MakeScrollContent(1), 1), nullptr);
}

TEST_F(ScrollViewTest, VisibleGroupsRunTopToBottom) {
  Build(5);  // two lines shown, the other pooled groups hidden
  const std::vector<engine::Transform*> groups = view->UpdateVisibleItemGroupList();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0], Row(0, 0)->GetTransform()->Parent());
  EXPECT_EQ(groups[1], Row(1, 0)->GetTransform()->Parent());
  EXPECT_EQ(view->visibleItemGroupList(), groups);

  engine::Transform* a = SceneObject::Create("A")->GetTransform();
  engine::Transform* b = SceneObject::Create("B")->GetTransform();
  struct Case {
    float ya, yb;
    int expected;
  };
  // The result is yb - ya cut toward zero: -0.8 becomes 0 and -1.5 becomes -1. Groups less than
  // one unit apart thus compare equal, and a negative result puts the higher group first.
  for (const Case c : {Case{100, 100.5F, 0}, Case{100, 99.2F, 0}, Case{100, 98.5F, -1}, Case{-110, -5, 105}}) {
    a->SetLocalPosition(engine::Vector3(0, c.ya, 0));
    b->SetLocalPosition(engine::Vector3(0, c.yb, 0));
    EXPECT_EQ(ScrollView::CompareItemGroup(a, b), c.expected) << c.ya << " " << c.yb;
  }
}

TEST_F(ScrollViewTest, AOnceRowCannotBePressedAgainUntilReset) {
  Build<BaseSystem::UI::ScrollViewItemOnce>(3);
  // The cast holds because Build was given the once-row type for the template.
  auto* once = static_cast<BaseSystem::UI::ScrollViewItemOnce*>(Item(0, 0));
  once->OnClick();
  EXPECT_TRUE(view->IsSelected(items[0]));
  EXPECT_FALSE(Row(0, 0)->GetComponent<engine::Button>()->Interactable());
  once->Reset();
  EXPECT_TRUE(Row(0, 0)->GetComponent<engine::Button>()->Interactable());
}

// --- delayed row animation ---------------------------------------------------------------------

class ScrollItemDelayInAnimationTest : public ScrollViewTest {
 protected:
  // A power of two is exact in binary, so the summed frame times carry no rounding error into the
  // expected alphas.
  static constexpr float kDt = 1.0F / 64;
  static void Frames(int n) { Step(n, kDt); }

  // Reads the canvas group on the list's root, which lets touches through to nothing while an
  // animation runs and takes them again when it ends.
  bool BlocksTouches() const { return list.root->GetComponent<engine::CanvasGroup>()->BlocksRaycasts(); }
};

TEST_F(ScrollItemDelayInAnimationTest, PresetFadeInHidesRowsAtTheStart) {
  Build(6, true, AnimationType::DelayFadeIn);
  EXPECT_FLOAT_EQ(Alpha(0, 0), 0);
  EXPECT_FLOAT_EQ(Alpha(1, 2), 0);
  EXPECT_FLOAT_EQ(Alpha(3, 0), 0);  // pooled rows too
}

TEST_F(ScrollItemDelayInAnimationTest, DelayFadeInRunsADiagonalWave) {
  Build(6, true, AnimationType::DelayFadeIn);  // two groups of three rows
  int done = 0;
  delay->StartAnimation(AnimationType::DelayFadeIn, 0.1F, 0.05F, false, [&] { ++done; });
  EXPECT_FALSE(BlocksTouches());
  EXPECT_TRUE(delay->isAnimating());

  // A row starts at (line + column) * 0.05 s and fades for 0.1 s. At 6/64 = 0.09375 s row (0, 0)
  // has 0.09375 / 0.1 = 0.9375, and (0, 1) and (1, 0) have 0.04375 / 0.1 = 0.4375. Row (0, 2)
  // starts only at 0.1 s.
  Frames(7);  // the last update saw 6/64 s: row (0, 0) at 0.9375, the rest half a step behind each
  EXPECT_NEAR(Alpha(0, 0), 0.9375F, 1e-4);
  EXPECT_NEAR(Alpha(0, 1), 0.4375F, 1e-4);
  EXPECT_NEAR(Alpha(1, 0), 0.4375F, 1e-4);
  EXPECT_FLOAT_EQ(Alpha(0, 2), 0);
  EXPECT_FLOAT_EQ(Alpha(1, 2), 0);
  Frames(1);  // 7/64 s > 0.1 s
  EXPECT_FLOAT_EQ(Alpha(0, 0), 1);

  // The last row needs 0.1 + 3 * 0.05 = 0.25 s.
  Frames(8);  // up to 15/64 s
  EXPECT_TRUE(delay->isAnimating());
  EXPECT_LT(Alpha(1, 2), 1);
  EXPECT_EQ(done, 0);
  Frames(2);
  EXPECT_FALSE(delay->isAnimating());
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(BlocksTouches());
  EXPECT_FLOAT_EQ(Alpha(1, 2), 1);
  EXPECT_FLOAT_EQ(Alpha(3, 1), 1);  // the final pass reaches hidden rows too
  // Further frames must not call the callback a second time.
  Frames(3);
  EXPECT_EQ(done, 1);
}

TEST_F(ScrollItemDelayInAnimationTest, DelayFadeOutSparesSelectedRowsUntilTheEnd) {
  Build(6, true);
  view->Select(items[1], false);
  int done = 0;
  delay->StartAnimation(AnimationType::DelayFadeOut, 0.1F, 0.05F, true, [&] { ++done; });
  Frames(9);  // the last update saw 8/64 s: the bottom group is out, the top one half way
  // Bottom group first: its first row leads, the top group follows half a step per row.
  EXPECT_LT(Alpha(1, 0), Alpha(0, 0));
  EXPECT_LT(Alpha(0, 0), Alpha(0, 2));
  EXPECT_FLOAT_EQ(Alpha(0, 1), 1);  // selected
  // Skipped rows do not advance the wave: (0, 2) comes right after (0, 0).
  EXPECT_NEAR(Alpha(0, 2) - Alpha(0, 0), 0.5F, 1e-4);
  // Alpha is read before each step, so the final pass, which clears the selected row as well,
  // falls outside this check.
  for (int i = 0; i < 40 && delay->isAnimating(); ++i) {
    EXPECT_FLOAT_EQ(Alpha(0, 1), 1);
    Frames(1);
  }
  EXPECT_FALSE(delay->isAnimating());
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(Alpha(0, 1), 0);
  EXPECT_FLOAT_EQ(Alpha(0, 0), 0);
  EXPECT_TRUE(BlocksTouches());
}

TEST_F(ScrollItemDelayInAnimationTest, PlainFadesMoveEveryShownRowTogether) {
  Build(6, true);
  // Puts every row at zero first, so the hidden row's later change to 1 can only come from the
  // final pass.
  delay->SetAllScrollItemAlpha(0);
  delay->StartAnimation(AnimationType::FadeIn, 0.25F, 0, false, nullptr);
  Frames(5);  // 4/64 s seen
  // 0.0625 s of 0.25 s is a quarter of the fade, the same for both rows because no delay is
  // applied.
  EXPECT_NEAR(Alpha(0, 0), 0.25F, 1e-4);
  EXPECT_NEAR(Alpha(1, 2), 0.25F, 1e-4);
  EXPECT_FLOAT_EQ(Alpha(3, 0), 0);  // hidden rows wait for the final pass
  Frames(20);
  EXPECT_FALSE(delay->isAnimating());
  EXPECT_FLOAT_EQ(Alpha(3, 0), 1);

  view->Select(items[0], false);
  delay->StartAnimation(AnimationType::FadeOut, 0.25F, 0, true, nullptr);
  Frames(5);
  // A quarter of the way out leaves 1 - 0.25 = 0.75, while the selected row is spared and keeps 1.
  EXPECT_NEAR(Alpha(0, 1), 0.75F, 1e-4);
  EXPECT_FLOAT_EQ(Alpha(0, 0), 1);
}

TEST_F(ScrollItemDelayInAnimationTest, NothingToAnimateEndsAtOnce) {
  Build(6, true);
  struct Case {
    AnimationType type;
    float time;
  };
  // No type, a value outside the named types and a zero duration end alike: touches are off after
  // the start, and one frame later they are back and the callback has run. It must run within the
  // loop pass, as it refers to that pass's counter.
  for (const Case c : {Case{AnimationType::None, 0.1F}, Case{static_cast<AnimationType>(9), 0.1F},
                       Case{AnimationType::DelayFadeIn, 0}}) {
    int done = 0;
    delay->StartAnimation(c.type, c.time, 0.05F, false, [&] { ++done; });
    EXPECT_FALSE(BlocksTouches());
    Frames(1);
    EXPECT_FALSE(delay->isAnimating());
    EXPECT_TRUE(BlocksTouches());
    EXPECT_EQ(done, 1);
  }
}

TEST_F(ScrollItemDelayInAnimationTest, SettingAllRowsCanSwitchTheirButtons) {
  Build(3, true);
  delay->SetAllScrollItemAlpha(0.5F, false);
  EXPECT_FLOAT_EQ(Alpha(0, 0), 0.5F);
  EXPECT_FALSE(Row(2, 1)->GetComponent<engine::Button>()->Enabled());
  // Without the second argument the buttons keep their state, so they stay disabled although the
  // rows are opaque again.
  delay->SetAllScrollItemAlpha(1);
  EXPECT_FALSE(Row(0, 0)->GetComponent<engine::Button>()->Enabled());
  delay->SetAllScrollItemAlpha(1, true);
  EXPECT_TRUE(Row(0, 0)->GetComponent<engine::Button>()->Enabled());
}

}  // namespace
