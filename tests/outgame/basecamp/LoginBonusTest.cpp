/*
 * Builds login bonus campaigns in memory, opens the real dialog or its display manager inside the
 * lobby shell, and steps frames by hand until the tap prompt waits or a routine ends. Because a
 * campaign's id equals its reward count, a test picks a layout just by asking for that id. The
 * master tables have to be installed before a dialog is constructed from them, which SetUp does
 * for the common set. Checks then read the cells, animator states, sounds, service slots and
 * bundle references that the run left behind, and one test compares a text dump of eight layouts
 * with a golden file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputController.h"
#include "app/text/GameTextManager.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "engine/input/Input.h"
#include "net/models/EntityLoginBonus.h"
#include "net/player/User.h"
#include "engine/Templates.h"
#include "outgame/basecamp/BaseCampBanners.h"
#include "outgame/basecamp/InformationDisplayManager.h"
#include "outgame/basecamp/LoginBonusDisplayManager.h"
#include "outgame/basecamp/SceneBaseCamp.h"
#include "outgame/lobby/BannerContent.h"
#include "outgame/basecamp/NormalLoginBonusDialog.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/OneServedBundle.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {
namespace {

using Ostrel::Network::Models::EntityGetLoginBonuses;
using Root = NormalLoginBonusDialog::Layout::Root;

// The components are taken as UTC. The period test expects 15:00 here to be printed as 15:00, so
// no zone shift may creep in between the two.
std::optional<platform::DateTime> At(int y, int mo, int d, int h, int mi) {
  return platform::DateTime::FromParts(y, mo, d, h, mi, 0, 0, platform::DateTimeKind::Utc);
}

// Campaigns 1 to 99 with `rewards` daily rewards each (id = reward count), the period shown.
void InstallCampaigns(std::initializer_list<int> rewardCounts) {
  auto group = std::make_shared<Master::LoginBonus>();
  // Runs on across campaigns so that reward ids stay unique in the table: with {1, 7, ...} the
  // first campaign takes id 1 and the second takes 2 to 8.
  int rewardId = 0;
  for (int n : rewardCounts) {
    auto campaign = std::make_shared<Master::mst_login_bonuses>();
    campaign->id = n;
    campaign->time_show_flg = true;
    group->mst_login_bonuses.push_back(campaign);
    for (int day = 1; day <= n; ++day) {
      auto reward = std::make_shared<Master::mst_login_bonus_rewards>();
      reward->id = ++rewardId;
      // Ties the reward to its campaign. The id is the reward count, so the same count given twice
      // would merge two campaigns' rewards under one id.
      reward->mst_login_bonus_id = n;
      reward->day = day;
      reward->item_type = 7;
      reward->each_id = day;
      reward->amount = day * 10;
      group->mst_login_bonus_rewards.push_back(reward);
    }
  }
  // Replaces the whole login bonus group, so a test that wants to add rows has to start from a
  // copy of the installed one.
  Master::MasterData::SetLoginBonus(group);
  Master::MasterData::Reset();
}

// The id must be one that InstallCampaigns was given, and `count` is the 1-based day reached:
// Campaign(7, 3) has day 3 as today. The close time is a midnight on purpose, since the period
// text treats that case specially.
std::shared_ptr<EntityGetLoginBonuses> Campaign(int id, int count) {
  auto data = std::make_shared<EntityGetLoginBonuses>();
  data->login_bonus_id = id;
  data->count = count;
  data->opened_at = At(2024, 5, 1, 15, 0);
  data->closed_at = At(2024, 6, 1, 0, 0);
  return data;
}

// These words go into the golden file, so changing one changes the expected text of every layout
// that uses it.
const char* RootName(Root root) {
  switch (root) {
    case Root::Center: return "center";
    case Root::Up: return "up";
    case Root::Down: return "down";
    case Root::Scroll: return "scroll";
  }
  return "?";
}

// An empty component whose one use is to own the routine a test starts, so that Show runs from
// outside the manager under test.
class RoutineHost : public engine::Behaviour {};

class LoginBonusTest : public testing::LobbyShellTest {
 protected:
  void SetUp() override {
    LobbyShellTest::SetUp();
    app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextDef::LanguageCode::ja);
    InstallCampaigns({1, 7, 10, 11, 30});
  }

  // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function returning
  // void. A failed instantiation therefore comes back as null and the caller decides whether to
  // stop. The pointer is not an owner: once the dialog closes or is destroyed it must not be used.
  NormalLoginBonusDialog* Make(std::shared_ptr<EntityGetLoginBonuses> data, std::function<void()> closed = nullptr) {
    auto* dialog = OutGameTemplateList::Instance()->Instantiate<NormalLoginBonusDialog>(
        TEMPLATE_TYPE::NormalLoginBonusDialog, OutGameManager::dialogParent());
    EXPECT_NE(dialog, nullptr);
    if (dialog) dialog->Construct(std::move(data), std::move(closed));
    return dialog;
  }
  // Frames until the tap prompt waits; false when it never does within `seconds`.
  bool RunToPrompt(NormalLoginBonusDialog* dialog, float seconds = 6) {
    // At 60 frames a second the default of 6 s allows 360 steps. The check comes before the step,
    // so a dialog that is already waiting costs no frame.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (dialog->tapWait() && dialog->tapWait()->tapWait()) return true;
      Step();
    }
    return false;
  }
  // Looks at the current state of layer 0 at this moment, so it has to be asked while the item
  // still rests in that state. A missing item or animator counts as not played.
  static bool Played(LoginBonusItem* item, const char* state) {
    return item && item->animator() && item->animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // Press and release each get a frame of their own, so that the input is seen in both states.
  void Touch() {
    engine::Input::BeginTouch(0, engine::Vector2{10, 10});
    Step();
    engine::Input::EndTouch(0);
    Step();
  }
};

// Each layout: where every cell went, which are received, the scroll, the tween and what played.
TEST_F(LoginBonusTest, LayoutsOfOneSevenTenElevenAndThirtyRewardsMatchTheGoldenFile) {
  struct Case {
    int rewards;
    int count;
  };
  // Covers the first, middle and last day of different grid sizes. 10 and 11 sit side by side so
  // that a change of layout between them shows up in the dump.
  const Case cases[] = {{1, 1}, {7, 3}, {7, 7}, {10, 4}, {11, 1}, {11, 11}, {30, 25}, {30, 3}};
  std::ostringstream out;
  for (const Case& c : cases) {
    NormalLoginBonusDialog* dialog = Make(Campaign(c.rewards, c.count));
    ASSERT_NE(dialog, nullptr);
    const auto& layout = dialog->layout();
    out << "rewards " << c.rewards << " count " << c.count << "\n  cells";
    for (size_t i = 0; i < dialog->items().size(); ++i) {
      LoginBonusItem* item = dialog->items()[i].Get();
      ASSERT_NE(item, nullptr);
      const engine::Transform* parent = item->GetSceneObject()->GetTransform()->Parent();
      // The item's own day is printed next to the root chosen for the same index, so items() and
      // layout.parents must stay parallel.
      out << " " << item->data().day << ":" << RootName(layout.parents[i]) << (item->data().gotFlg ? "+got" : "");
      EXPECT_EQ(parent, dialog->items()[i]->GetSceneObject()->GetTransform()->Parent());
      // Confirms that the cell really hangs under the object the layout names, not just that the
      // layout computed the right value.
      EXPECT_EQ(parent->GetSceneObject()->Name(), layout.parents[i] == Root::Scroll ? "RootScroll"
                                                  : layout.parents[i] == Root::Up   ? "RootUp"
                                                  : layout.parents[i] == Root::Down ? "RootDown"
                                                                                     : "RootCenter");
    }
    out << "\n  scroll view " << (dialog->scrollView()->ActiveSelf() ? "shown" : "hidden") << ", row "
        << dialog->rootScrollPositionCol() << ", tween to (" << layout.tweenTo.x << ", " << layout.tweenTo.y << ") over "
        << layout.tweenTime << " s\n";
    ASSERT_TRUE(RunToPrompt(dialog)) << c.rewards << "/" << c.count;
    const engine::Vector2 at = dialog->rootScroll()->AnchoredPosition();
    // `count` is 1-based and items() is 0-based, so count 3 reads items()[2]. layout.tomorrow is
    // an index too and gets 1 added to print as a day.
    out << "  at the prompt: scroll root (" << at.x << ", " << at.y << "), today "
        << (Played(dialog->items()[static_cast<size_t>(c.count - 1)].Get(), LoginBonusItem::STATE_GET) ? "got it" : "not played")
        << ", tomorrow " << (layout.tomorrow ? std::to_string(*layout.tomorrow + 1) : std::string("none")) << "\n";
    // The dialog is removed and a frame passes before the next case opens its own, so that the
    // cases don't overlap.
    engine::Destroy(dialog->GetSceneObject());
    Step();
  }
  engine::testing::ExpectGoldenFile(out.str(), std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/login_bonus_layouts.golden.txt");
}

// The server and the tables are expected to agree; a count outside them keeps the layout in
// range, plays nothing, and the player can still close the dialog.
TEST_F(LoginBonusTest, ACountOutsideTheRewardsIsClampedPlaysNoGetAnimationAndStillPrompts) {
  // Zero, a negative, one past the twelve days, and both ends of int. The minimum is written as a
  // subtraction because 2147483648 does not fit an int literal.
  for (int count : {0, -5, 13, 2147483647, -2147483647 - 1}) {
    SCOPED_TRACE(count);
    const auto layout = NormalLoginBonusDialog::LayoutFor({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, count);
    EXPECT_FALSE(layout.today);
    EXPECT_FALSE(layout.tomorrow);
    // The two bounds together pin the row to 0 for all five counts, the huge one included.
    EXPECT_GE(layout.rootScrollPositionCol, 0);
    EXPECT_LE(layout.rootScrollPositionCol, 0);

    // The dialog's campaign has seven rewards, so the "one past the end" case becomes 8 here. The
    // other counts are out of range for both.
    NormalLoginBonusDialog* dialog = Make(Campaign(7, count == 13 ? 8 : count));
    ASSERT_TRUE(RunToPrompt(dialog));
    for (const auto& item : dialog->items()) EXPECT_FALSE(Played(item.Get(), LoginBonusItem::STATE_GET));
    engine::Destroy(dialog->GetSceneObject());
    Step();
  }
}

TEST_F(LoginBonusTest, ThePeriodEndsOneMinuteBeforeAMidnightCloseAndHasNoStartWhenOpenIsAbsent) {
  auto data = Campaign(7, 1);
  data->opened_at.reset();
  // Without an opening time the text starts at the tilde. The close of 2024/06/01 00:00 is shown
  // as 2024/05/31 23:59, the last minute that still counts.
  EXPECT_EQ(NormalLoginBonusDialog::PeriodText(*data), "キャンペーン\n開催期間 ~2024/05/31 23:59");
  data->opened_at = At(2024, 5, 1, 15, 0);
  EXPECT_EQ(NormalLoginBonusDialog::PeriodText(*data), "キャンペーン\n開催期間 2024/05/01 15:00~2024/05/31 23:59");
  data->closed_at.reset();
  // With no closing time the whole period drops out, even though an opening time is set, and the
  // title line keeps its line break.
  EXPECT_EQ(NormalLoginBonusDialog::PeriodText(*data), "キャンペーン\n");

  NormalLoginBonusDialog* dialog = Make(Campaign(7, 1));
  auto texts = dialog->dayBack()->GetComponentsInChildren<engine::Text>(true);
  ASSERT_FALSE(texts.empty());
  EXPECT_TRUE(dialog->dayBack()->ActiveSelf());
  EXPECT_EQ(texts.front()->GetText(), "キャンペーン\n開催期間 2024/05/01 15:00~2024/05/31 23:59");
}

TEST_F(LoginBonusTest, ATouchAtThePromptClosesWithTheCancelSoundAndASecondTouchDuringTappedDoesNothing) {
  int closed = 0;
  NormalLoginBonusDialog* dialog = Make(Campaign(7, 3), [&] { ++closed; });
  // Turns false once the dialog is destroyed, which the raw pointer can't show.
  engine::Ref<NormalLoginBonusDialog> alive(dialog);
  ASSERT_TRUE(RunToPrompt(dialog));
  // Drops the sounds made while opening, so the count below starts from the touch.
  sound->played.clear();
  engine::Input::BeginTouch(0, engine::Vector2{10, 10});
  Step();
  // Checked before the touch is released: the press itself ends the wait and starts the tapped
  // state.
  EXPECT_FALSE(dialog->tapWait()->tapWait());
  EXPECT_TRUE(dialog->tapWait()->animator()->GetCurrentAnimatorStateInfo(0).IsName(LoginBonusTapWait::STATE_TAPPED));
  engine::Input::EndTouch(0);
  Step();
  Touch();  // during "Tapped"
  const auto cancels = std::count(sound->played.begin(), sound->played.end(),
                                  std::pair<std::string, int>{LoginBonusTapWait::TAP_SE, 3});
  EXPECT_EQ(cancels, 1);
  // Up to 120 frames, or 2 s, for the dialog to play out and destroy itself. The callback must
  // have run exactly once despite the second touch.
  for (int i = 0; i < 120 && alive; ++i) Step();
  EXPECT_FALSE(alive);
  EXPECT_EQ(closed, 1);
}

TEST_F(LoginBonusTest, TwoCampaignsShowOneAfterTheOtherInServerOrderAndAreForgotten) {
  auto bonus = std::make_shared<Ostrel::Network::Models::EntityLoginBonus>();
  // 30 comes before 1, so showing them sorted by id would fail the order check below.
  bonus->login_bonuses = std::vector<std::shared_ptr<EntityGetLoginBonuses>>{Campaign(30, 3), Campaign(1, 1)};
  Ostrel::Network::User::SetLoginBonus(bonus);
  engine::SceneObject* host = engine::SceneObject::Create("BaseCamp");
  auto* manager = host->AddComponent<LoginBonusDisplayManager>();
  // Adding the component is enough to fill the service slot; the test installs nothing itself.
  ASSERT_EQ(app::ServiceSlot<ILoginBonusDisplay>::Get(), manager);
  engine::RoutineHandle show = host->AddComponent<RoutineHost>()->StartRoutine(manager->Show(OutGameManager::dialogParent()));
  std::vector<int> shown;
  // A cap of 1800 frames, 30 s, so that a routine that hangs fails the test instead of blocking
  // it.
  for (int i = 0; i < 60 * 30 && show.IsRunning(); ++i) {
    if (auto* dialog = dynamic_cast<NormalLoginBonusDialog*>(manager->loginBonusDialog());
        dialog && dialog->tapWait() && dialog->tapWait()->tapWait()) {
      // Recorded before the click that ends the wait. Each campaign must appear once, so a dialog
      // still waiting on the next frame would add a duplicate and fail the comparison.
      shown.push_back(dialog->LoginBonusData()->login_bonus_id);
      EXPECT_EQ(engine::FindObjectsOfType<NormalLoginBonusDialog>().size(), 1u);
      dialog->tapWait()->OnClickButton();
    }
    Step();
  }
  EXPECT_FALSE(show.IsRunning());
  EXPECT_EQ(shown, (std::vector<int>{30, 1}));
  EXPECT_TRUE(manager->isEnd());
  EXPECT_FALSE(Ostrel::Network::User::loginBonus());
  // Back at zero, so each input lock taken during the show was released.
  EXPECT_EQ(app::InputController::Counter(), 0);
}

TEST_F(LoginBonusTest, NoStoredLoginBonusEndsAfterTheFirstSecondWithoutADialog) {
  engine::SceneObject* host = engine::SceneObject::Create("BaseCamp");
  auto* manager = host->AddComponent<LoginBonusDisplayManager>();
  engine::RoutineHandle show = host->AddComponent<RoutineHost>()->StartRoutine(manager->Show(OutGameManager::dialogParent()));
  // Frame 30 is half a second in, with input still locked. Frame 70, about 1.17 s, is past the
  // first second, so the routine has ended and input is back.
  Step(30);
  EXPECT_TRUE(show.IsRunning());
  EXPECT_FALSE(app::InputController::IsEnable());
  Step(40);
  EXPECT_FALSE(show.IsRunning());
  EXPECT_TRUE(app::InputController::IsEnable());
  EXPECT_TRUE(engine::FindObjectsOfType<NormalLoginBonusDialog>().empty());
}

// The hub as the client builds it: its banner carousel and the three steps it runs.
TEST_F(LoginBonusTest, TheHubTemplateCarriesTheBannerCarouselAndInstallsItsSteps) {
  SceneBaseCamp::RegisterScene();
  engine::SceneObject* hub = engine::Instantiate(engine::Templates::Get(SceneBaseCamp::TEMPLATE_NAME));
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(app::ServiceSlot<ILoginBonusDisplay>::Get(), hub->GetComponent<LoginBonusDisplayManager>());
  EXPECT_EQ(app::ServiceSlot<IInformationDisplay>::Get(), hub->GetComponent<InformationDisplayManager>());
  auto* banners = hub->GetComponent<BaseCampBanners>();
  EXPECT_EQ(app::ServiceSlot<IBaseCampBanners>::Get(), banners);
  ASSERT_NE(banners->bannerManager(), nullptr);
  Carousel* carousel = banners->bannerManager()->carousel();
  ASSERT_NE(carousel, nullptr);
  EXPECT_EQ(carousel->GetSceneObject(), banners->bannerManager()->GetSceneObject());
  EXPECT_TRUE(carousel->GetSceneObject()->GetTransform()->IsChildOf(hub->GetTransform()));
  auto* picture = carousel->targetRectTransform->GetSceneObject()->GetComponent<BannerContent>();
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture->image(), nullptr);
  // Gone with its hub.
  engine::Destroy(hub);
  Step();
  EXPECT_EQ(app::ServiceSlot<ILoginBonusDisplay>::Get(), nullptr);
}

// Each image row's load takes a reference of the background bundle and gives it back once,
// whether its image is shown, skipped for its slot, or not in the bundle at all.
TEST_F(LoginBonusTest, EveryBackgroundLoadGivesItsBundleReferenceBackWhateverItsTypeOrOutcome) {
  test_support::OneServedBundle bundle("basecamp/loginbonus.bundle", "bg.sprite.json",
                                       R"({"width": 1416, "height": 960, "pivot": [0.5, 0.5]})");
  // Copies the installed group so that the campaigns and rewards from SetUp stay available while
  // the image rows are added.
  auto group = std::make_shared<Master::LoginBonus>(*Master::MasterData::LoginBonus());
  const struct {
    const char* file;
    int type;
    std::vector<int32_t> color;
  } rows[] = {{"bg", 0, {255, 0}}, {"bg", 2, {}}, {"bg", 7, {0, 0, 0}}, {"missing", 1, {}}, {"bg", -1, {}}};
  for (const auto& row : rows) {
    auto image = std::make_shared<Master::mst_login_bonus_images>();
    image->id = 7;
    image->file_name = row.file;
    image->type = row.type;
    image->color = row.color;
    group->mst_login_bonus_images.push_back(image);
  }
  Master::MasterData::SetLoginBonus(group);
  Master::MasterData::Reset();

  NormalLoginBonusDialog* dialog = Make(Campaign(7, 1));
  Step();
  // The dialog must stay shut while the bundle is outstanding. The loop below then offers the
  // answer once a frame until a request is there to take it.
  EXPECT_FALSE(dialog->isOpen());
  bool answered = false;
  for (int i = 0; i < 20 && !(answered = bundle.Answer()); ++i) Step();
  ASSERT_TRUE(answered);
  for (int i = 0; i < 30 && !dialog->isOpen(); ++i) Step();
  EXPECT_TRUE(dialog->isOpen());
  // One reference left over from any of the five rows would keep the bundle loaded.
  EXPECT_FALSE(bundle.Loaded());
  engine::Image* full = dialog->imageList()[0].Get();
  ASSERT_NE(full->GetSprite(), nullptr);
  // The row's colour is {255, 0}: red 255 becomes 1, green 0 stays 0, and the channels it leaves
  // out come out as 1.
  EXPECT_EQ(full->GetColor(), (engine::Color{1, 0, 1, 1}));
  EXPECT_TRUE(dialog->imageList()[2]->GetSceneObject()->ActiveSelf());
  EXPECT_NE(dialog->imageList()[2]->GetSprite(), nullptr);
  // The type 1 row names a file the bundle lacks, so its image keeps no sprite while the dialog
  // still opens.
  EXPECT_EQ(dialog->imageList()[1]->GetSprite(), nullptr);
}

}  // namespace
}  // namespace OutGame
