/*
 * Checks how lobby badges get their number, text and visibility from server badge rows, from
 * creation times set against the last visit, and from tabs found above the icon in the scene. The
 * fixture signs a player in and puts a record banker in the scene. A test then swaps whole tables
 * in User or GameData and either asks an icon for a number or lets BadgeIconManager refresh the
 * icons registered with it. GetBadgeNum takes the kind as an argument, so one icon can answer for
 * kinds other than its own. Icons register while a frame runs, so tests that go through the
 * manager call Frame first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/BadgeRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/ui/RectTransform.h"
#include "net/lists/GameData.h"
#include "net/models/EntityCoinShopItemObject.h"
#include "net/models/EntityCoinShopObject.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "outgame/lobby/BadgeIcon.h"
#include "outgame/lobby/BadgeIconManager.h"
#include "outgame/lobby/LobbyRouter.h"
#include "tests/outgame/StatusBarFixture.h"

namespace statusbar {
namespace {

using OutGame::BadgeIcon;
using OutGame::BadgeIconManager;
using Kind = BadgeIcon::BadgeKind;
using namespace Ostrel::Network::Models;
using Ostrel::Network::Lists::GameData;

// The fixed 7 cannot be mistaken for the 0 that an icon gives when it finds no tab.
class AchievementTabDouble : public engine::Behaviour, public OutGame::IAchievementTabBadge {
 public:
  static constexpr const char* kTypeName = "Test.AchievementTabDouble";
  int32_t GetBadgeNum() const override { return 7; }
};
ENGINE_REGISTER_TYPE(AchievementTabDouble);

class FriendListDouble : public engine::Behaviour, public OutGame::IFriendListBadge {
 public:
  static constexpr const char* kTypeName = "Test.FriendListDouble";
  // Adding the index to 10 shows which tab was asked: index 1 gives 11, index 0 gives 10.
  int32_t GetBadgeNum(int32_t tabIndex) const override { return 10 + tabIndex; }
};
ENGINE_REGISTER_TYPE(FriendListDouble);

class BadgeIconTest : public StatusBarTest {
 protected:
  void SetUp() override {
    StatusBarTest::SetUp();
    holder = engine::SceneObject::Create("Records");
    banker = holder->AddComponent<data::record::RecordBanker>();
    // Without a signed-in player the counts are 0, so signing in is the default and the one test
    // about being signed out undoes it.
    SignIn();
  }
  static BadgeIcon* Icon(Kind kind, engine::Transform* parent = nullptr, bool view = true) {
    engine::RectTransform* rt = engine::RectTransform::Create("Badge", parent);
    auto* group = rt->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    // Half alpha and the text "authored" are values a refresh does not produce, so a later 0, 1 or
    // other label proves that the icon wrote it.
    group->SetAlpha(0.5F);
    engine::RectTransform* label = engine::RectTransform::Create("Text", rt);
    auto* text = label->GetSceneObject()->AddComponent<engine::Text>();
    text->SetText("authored");
    auto* icon = rt->GetSceneObject()->AddComponent<BadgeIcon>();
    // The icon starts in a later frame, so kind, label and view flag are all in place by the time
    // it registers.
    icon->SetKind(kind);
    icon->SetTextLabel(text);
    icon->SetViewBadgeNum(view);
    return icon;
  }
  static float Alpha(BadgeIcon* icon) { return icon->GetComponent<engine::CanvasGroup>()->Alpha(); }
  // Positive seconds lie in the past. The optional result fits the creation time lists directly,
  // while the record's update calls need it dereferenced.
  static std::optional<DateTime> Ago(double seconds) { return app::TimeManager::Now().AddSeconds(-seconds); }

  // Replaces the whole character table with ids 1, 2, 3 in list order. A nullopt makes a character
  // without a creation time, and an empty list installs an empty table, not a null one.
  static void Characters(const std::vector<std::optional<DateTime>>& created) {
    auto map = std::make_shared<User::CharacterMap>();
    int id = 0;
    for (const auto& at : created) {
      auto c = std::make_shared<EntityUserCharacter>();
      c->mst_character_id = ++id;
      c->created_at = at;
      map->TryAdd(id, c);
    }
    User::SetCharacters(map);
  }
  static void Weapons(const std::vector<std::optional<DateTime>>& created) {
    auto map = std::make_shared<User::WeaponMap>();
    int id = 0;
    for (const auto& at : created) {
      auto w = std::make_shared<EntityUserWeapon>();
      // The counter goes up before use, so the keys are w1, w2 and so on, distinct for each
      // weapon.
      w->id = "w" + std::to_string(++id);
      w->created_at = at;
      map->TryAdd(w->id, w);
    }
    User::SetWeapons(map);
  }
  // Takes pairs of badge type and number. Type 3 feeds Present, and types 1 and 2 feed Other.
  static void ServerBadges(std::vector<std::pair<int, int>> typeAndNumber) {
    auto map = std::make_shared<User::BadgeMap>();
    for (auto [type, number] : typeAndNumber) {
      auto badge = std::make_shared<EntityUserBadge>();
      badge->type = type;
      badge->number = number;
      map->TryAdd(type, badge);
    }
    User::SetBadges(map);
  }
  // Installs a list with one shop that has one item, so the item's begin time alone decides
  // whether a visited shop has something new.
  static void CoinShop(std::optional<DateTime> itemBegin) {
    auto shop = std::make_shared<EntityCoinShopObject>();
    shop->id = 2;
    auto item = std::make_shared<EntityCoinShopItemObject>();
    item->begin_at = itemBegin;
    auto shops = std::make_shared<GameData::ShopMap>();
    shops->TryAdd(2, std::make_shared<OutGame::ShopData>(shop, std::vector<std::shared_ptr<EntityCoinShopExtension>>{},
                                                         std::vector<std::shared_ptr<EntityCoinShopItemObject>>{item}));
    GameData::SetCoinShopList(shops);
  }
  // Dereferences the banker's record, so it can be used once SetUp has added the banker.
  data::record::BadgeRecord& Record() { return *banker->badgeRecord(); }

  // Both belong to the scene. The fixture keeps plain pointers and never deletes them.
  engine::SceneObject* holder = nullptr;
  data::record::RecordBanker* banker = nullptr;
};

TEST_F(BadgeIconTest, NumbersAreWrittenUpToTheMaximum) {
  BadgeIcon* icon = Icon(Kind::Present);
  struct Case {
    int32_t max;
    int32_t num;
    const char* text;
  };
  // Zero and negative numbers give an empty text, which SetBadgeObject takes as a reason to hide.
  // Above the maximum the text is the maximum and a plus, so 100 with 99 gives "99+". The largest
  // int32 is drawn as "!" and not as "99+".
  for (const Case& c : {Case{99, 0, ""}, Case{99, -3, ""}, Case{99, 1, "1"}, Case{99, 99, "99"}, Case{99, 100, "99+"},
                        Case{99, std::numeric_limits<int32_t>::max(), "!"}, Case{9, 10, "9+"}, Case{9, 9, "9"}}) {
    icon->SetMaxBadgeNum(c.max);
    EXPECT_EQ(icon->StringFromNum(c.num), c.text) << c.max << " " << c.num;
  }
}

TEST_F(BadgeIconTest, AnEmptyTextHidesTheBadgeAndWithoutTheNumberTheMarkStays) {
  BadgeIcon* counting = Icon(Kind::Present);
  counting->SetBadgeObject(5);
  EXPECT_EQ(Alpha(counting), 1);
  EXPECT_EQ(counting->text()->GetText(), "5");
  // The empty text for 0 sets alpha to 0 and leaves the label alone. Visibility therefore has to
  // be read from alpha, never from the text.
  counting->SetBadgeObject(0);
  EXPECT_EQ(Alpha(counting), 0);
  EXPECT_EQ(counting->text()->GetText(), "5") << "a hidden badge keeps its last label";

  BadgeIcon* mark = Icon(Kind::Present, nullptr, false);
  mark->SetBadgeObject(5);
  EXPECT_EQ(Alpha(mark), 1);
  EXPECT_EQ(mark->text()->GetText(), "authored");
}

TEST_F(BadgeIconTest, StartingRegistersOnceHidesAndRefreshesWhenAsked) {
  ServerBadges({{3, 4}});
  BadgeIcon* icon = Icon(Kind::Present);
  // The frame starts the icon, which registers and hides itself although its count is already 4.
  // The number appears with the first refresh.
  Frame();
  EXPECT_EQ(Alpha(icon), 0) << "hidden from the start without a start refresh";
  EXPECT_EQ(BadgeIconManager::Instance()->badgeList(), (std::vector<BadgeIcon*>{icon}));
  // Registering the same pointer again leaves one entry, so a refresh does not handle an icon
  // twice.
  BadgeIconManager::Instance()->RegisterBadgeList(icon);
  EXPECT_EQ(BadgeIconManager::Instance()->badgeList().size(), 1u);
  BadgeIconManager::Instance()->RefreshAll();
  EXPECT_EQ(icon->text()->GetText(), "4");
  // The list holds plain pointers, so a destroyed icon has to leave it, or the next refresh would
  // use a dead object.
  engine::Destroy(icon->GetSceneObject());
  Frame();
  EXPECT_TRUE(BadgeIconManager::Instance()->badgeList().empty());
}

TEST_F(BadgeIconTest, NobodySignedInOrTheTutorialRunningShowsNothing) {
  ServerBadges({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
  Characters({Ago(10)});
  BadgeIcon* icon = Icon(Kind::Present);
  // The first pass runs logged out and the second signs in again with false. CoinShop is the
  // telling kind: with no visit recorded it would otherwise count 1, even without a shop list.
  for (bool signedIn : {false, true}) {
    if (signedIn)
      SignIn(false);
    else
      User::Logout();
    for (Kind kind : {Kind::Followed, Kind::Present, Kind::Storage, Kind::CoinShop, Kind::CharacterList, Kind::Header,
                      Kind::Other}) {
      EXPECT_EQ(icon->GetBadgeNum(kind), 0) << signedIn << " " << static_cast<int>(kind);
    }
  }
}

TEST_F(BadgeIconTest, ServerKindsReadTheirBadgeAndOtherJoinsTheFriendBadges) {
  BadgeIcon* icon = Icon(Kind::Other);
  EXPECT_EQ(icon->GetBadgeNum(Kind::Present), 0) << "no badge table";
  EXPECT_EQ(icon->GetBadgeNum(Kind::Other), 0);
  ServerBadges({{1, 0}, {2, 4}, {3, 12}});
  EXPECT_EQ(icon->GetBadgeNum(Kind::Present), 12);
  EXPECT_EQ(icon->GetBadgeNum(Kind::Achievement), 0) << "no entry of the type";
  // Other is a yes or no, not a sum: type 2 holds 4 here and the result is 1. Type 1 with 3 gives
  // 1 as well, and a missing type counts as nothing.
  EXPECT_EQ(icon->GetBadgeNum(Kind::Other), 1);
  ServerBadges({{1, 3}});
  EXPECT_EQ(icon->GetBadgeNum(Kind::Other), 1);
  ServerBadges({{1, 0}, {2, 0}});
  EXPECT_EQ(icon->GetBadgeNum(Kind::Other), 0);
  EXPECT_EQ(icon->GetBadgeNum(Kind::_ClientCheck), 0);
  // A value with no counting rule gives 0.
  EXPECT_EQ(icon->GetBadgeNum(static_cast<Kind>(1011)), 0);
}

TEST_F(BadgeIconTest, ListsCountWhatWasCreatedSinceTheLastVisit) {
  BadgeIcon* icon = Icon(Kind::SoulbrandList);
  Weapons({Ago(300), Ago(200), std::nullopt, Ago(100)});
  EXPECT_EQ(icon->GetBadgeNum(Kind::SoulbrandList), 3) << "never visited: every weapon with a creation time";
  // Kinds that gather several lists answer with the mark instead of a count, so 3 new weapons
  // still give kMark.
  EXPECT_EQ(icon->GetBadgeNum(Kind::Header), BadgeIcon::kMark);
  EXPECT_EQ(icon->GetBadgeNum(Kind::CoreAssets), BadgeIcon::kMark);
  // With the visit 150 seconds back, the weapons made 300 and 200 seconds ago are old, and the one
  // from 100 seconds ago is new.
  Record().UpdateWeaponListTime(*Ago(150));
  EXPECT_EQ(icon->GetBadgeNum(Kind::SoulbrandList), 1);
  Record().UpdateWeaponListTime(app::TimeManager::Now());
  EXPECT_EQ(icon->GetBadgeNum(Kind::SoulbrandList), 0);
  EXPECT_EQ(icon->GetBadgeNum(Kind::Header), 0);

  // The weapons were just visited and add nothing, so the header's mark now comes from the
  // character made 5 seconds ago, after the visit 10 seconds ago.
  Characters({Ago(50), Ago(5)});
  Record().UpdateCharacterListTime(*Ago(10));
  EXPECT_EQ(icon->GetBadgeNum(Kind::CharacterList), 1);
  // This call gives the number itself, 1, where GetBadgeNum for CoreAssets gives the mark.
  EXPECT_EQ(icon->GetCoreAssetsBadgeNum(), 1);
  EXPECT_EQ(icon->GetBadgeNum(Kind::Header), BadgeIcon::kMark);
  EXPECT_EQ(icon->GetBadgeNum(Kind::BuddyList), 0) << "no buddies loaded";
}

TEST_F(BadgeIconTest, ShopsShowOneBeforeTheFirstVisitAndNewItemsAfterIt) {
  BadgeIcon* icon = Icon(Kind::CoinShop);
  EXPECT_EQ(icon->GetBadgeNum(Kind::CoinShop), 1) << "never visited, even with no list";
  EXPECT_EQ(icon->GetBadgeNum(Kind::ExchangeShop), 1);
  // A recorded visit changes the rule: from here on the loaded items decide. An item begun 120
  // seconds ago is older than this visit and gives 0, while one begun 30 seconds ago gives 1.
  Record().UpdateCoinShopTime(*Ago(60));
  Record().UpdateExchangeShopTime(*Ago(60));
  EXPECT_EQ(icon->GetBadgeNum(Kind::CoinShop), 0) << "visited, list not loaded";
  EXPECT_EQ(icon->GetBadgeNum(Kind::ExchangeShop), 0);
  CoinShop(Ago(120));
  EXPECT_EQ(icon->GetBadgeNum(Kind::CoinShop), 0);
  CoinShop(Ago(30));
  EXPECT_EQ(icon->GetBadgeNum(Kind::CoinShop), 1);
  CoinShop(std::nullopt);
  EXPECT_EQ(icon->GetBadgeNum(Kind::CoinShop), 0) << "no begin time is never new";
}

TEST_F(BadgeIconTest, TabKindsAskTheTabTheyAreOn) {
  auto* tab = engine::RectTransform::Create("AchievementTab");
  tab->GetSceneObject()->AddComponent<AchievementTabDouble>();
  // The extra level shows that the search climbs past the icon's direct parent.
  auto* inner = engine::RectTransform::Create("Inner", tab);
  BadgeIcon* onTab = Icon(Kind::AchievementTab, inner);
  EXPECT_EQ(onTab->GetBadgeNum(Kind::AchievementTab), 7);

  auto* list = engine::RectTransform::Create("FriendList");
  list->GetSceneObject()->AddComponent<FriendListDouble>();
  // Tab0 takes sibling index 0, so Tab1 gets 1. The icon is itself the first child of Tab1, so
  // using its own index would give 10 instead of 11.
  engine::RectTransform::Create("Tab0", list);
  auto* second = engine::RectTransform::Create("Tab1", list);
  BadgeIcon* onFriendTab = Icon(Kind::FriendTab, second);
  EXPECT_EQ(onFriendTab->GetBadgeNum(Kind::FriendTab), 11) << "the tab index is the sibling index of the icon's parent";

  BadgeIcon* loose = Icon(Kind::AchievementTab);
  EXPECT_EQ(loose->GetBadgeNum(Kind::AchievementTab), 0);
  EXPECT_EQ(loose->GetBadgeNum(Kind::FriendTab), 0);
}

TEST_F(BadgeIconTest, ForcedAdditionsLastUntilTheNextRefresh) {
  Weapons({Ago(30), Ago(20)});
  BadgeIcon* a = Icon(Kind::SoulbrandList);
  BadgeIcon* b = Icon(Kind::SoulbrandList);
  BadgeIcon* other = Icon(Kind::CharacterList);
  Frame();
  BadgeIconManager* manager = BadgeIconManager::Instance();
  manager->RefreshAll();
  EXPECT_EQ(a->text()->GetText(), "2");
  // Adds to every registered icon of the kind, so a and b go from 2 to 5, while the character icon
  // stays at 0.
  manager->PlusNumForce(Kind::SoulbrandList, 3);
  EXPECT_EQ(a->text()->GetText(), "5");
  EXPECT_EQ(b->badgeNum(), 5);
  EXPECT_EQ(other->badgeNum(), 0);
  // The badge stands at 5, so a plain sum would overflow int32.
  a->PlusNumForce(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(a->badgeNum(), std::numeric_limits<int32_t>::max()) << "clamped, not wrapped";
  // A refresh counts the two weapons again and drops whatever was added by force.
  manager->Refresh(Kind::SoulbrandList);
  EXPECT_EQ(a->badgeNum(), 2);
  EXPECT_EQ(b->badgeNum(), 2);
}

TEST_F(BadgeIconTest, IsShowSetsThenShowsTheComputedNumber) {
  BadgeIcon* icon = Icon(Kind::Present);
  // The count decides the result, not the argument: true with nothing to count ends hidden, and
  // false with 2 in the table ends shown.
  icon->SetIsShow(true);
  EXPECT_FALSE(icon->IsShow()) << "nothing to show";
  ServerBadges({{3, 2}});
  icon->SetIsShow(false);
  EXPECT_TRUE(icon->IsShow());
  EXPECT_EQ(icon->badgeNum(), 2);
}

TEST_F(BadgeIconTest, EveryRefreshCountsAfreshAndTheRouterReachesTheManager) {
  Weapons({Ago(30)});
  BadgeIcon* list = Icon(Kind::SoulbrandList);
  BadgeIcon* header = Icon(Kind::Header);
  BadgeIcon* present = Icon(Kind::Present);
  Frame();
  BadgeIconManager::Instance()->RefreshAll();
  EXPECT_EQ(list->badgeNum(), 1);
  EXPECT_EQ(header->text()->GetText(), "!");
  Weapons({Ago(30), Ago(20), Ago(10)});
  ServerBadges({{3, 6}});
  // The router takes the kind as an int and passes it on through a slot that the manager fills.
  // Present keeps 0 although its table now says 6, because its kind was not asked for.
  OutGame::LobbyRouter::Instance().RefreshBadgeIcons(static_cast<int>(Kind::SoulbrandList));
  EXPECT_EQ(list->badgeNum(), 3) << "no count is kept from the last refresh";
  EXPECT_EQ(present->badgeNum(), 0) << "only the kind asked for";
  Weapons({});
  BadgeIconManager::Instance()->RefreshAll();
  EXPECT_EQ(header->badgeNum(), 0);
  EXPECT_EQ(present->badgeNum(), 6);

  // The route has to go with the manager, or the router would call into a released object. The
  // frame lets the release take effect before the check.
  BadgeIconManager::Release();
  Frame();
  EXPECT_FALSE(OutGame::LobbyRouter::Instance().refreshBadgeIcons.IsSet()) << "the route lives with the manager";
}

}  // namespace
}  // namespace statusbar
