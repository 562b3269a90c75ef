// The cost of refreshing every lobby badge against one bare walk over the player's records,
// and of one header redraw while stamina recovers (the header refreshes the badges each time).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/TimeManager.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/EntityUserRank.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "outgame/lobby/BadgeIcon.h"
#include "outgame/lobby/BadgeIconManager.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/DateTime.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"

namespace {

using Ostrel::Network::User;
using namespace Ostrel::Network::Models;
using Kind = OutGame::BadgeIcon::BadgeKind;

// Order matters here. PlaceIcons hands these 15 kinds out by index, so of 50 icons the first five
// kinds get 4 each and the other ten get 3, and BM_BadgeRefreshAll reads slot 9 back by position,
// counting on SoulbrandList being there.
constexpr Kind kKinds[] = {Kind::Followed,      Kind::Follower,     Kind::Present,       Kind::Achievement, Kind::Storage,
                           Kind::CoinShop,      Kind::ExchangeShop, Kind::CharacterList, Kind::BuddyList,   Kind::SoulbrandList,
                           Kind::Header,        Kind::CoreAssets,   Kind::Other,         Kind::AchievementTab, Kind::FriendTab};

// A fixed instant, so the records' dates don't depend on when the benchmark runs. The parts form a
// valid date, which is why the result is dereferenced without a check.
platform::DateTime Start() { return *platform::DateTime::FromParts(2017, 3, 2, 10, 0, 0, 0, platform::DateTimeKind::Utc); }

// The refresh functions take their source by non-const reference, which can't bind to a temporary,
// so the source has to be a named local.
template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

// A signed-in player with the records split 1 : 1 : 10 between characters, buddies and
// weapons, created one a minute over the records' span; the lists were last opened half-way.
void SignIn(int records) {
  // The library may call a benchmark function several times while it settles the iteration count,
  // so sign-in starts from a reset world. The clock and the time manager then get the same instant
  // that the records' dates count back from.
  engine::World::Reset();
  platform::DeviceClock::Install(std::make_shared<platform::ManualDeviceClock>(Start(), 0));
  app::TimeManager::Initialize(app::TimeManager::Mode::Relative, Start());
  auto user = std::make_shared<EntityUser>();
  user->id = "u1";
  Put(&User::RefreshUser, user);
  auto personal = std::make_shared<EntityUserPrivate>();
  personal->tutorial_done_flg = true;
  Put(&User::RefreshUserPrivate, personal);
  auto rank = std::make_shared<EntityUserRank>();
  rank->rank = 20;
  rank->rank_limit = 100;
  Put(&User::RefreshUserRank, rank);

  // Weapons take whatever the two integer divisions leave, so the three counts add up to the
  // total: 3600 gives 300, 300 and 3000, while 100 gives 8, 8 and 84.
  const int characters = records / 12, buddies = records / 12, weapons = records - characters - buddies;
  const platform::DateTime oldest = Start().AddSeconds(-60.0 * records);
  int made = 0;
  // One counter runs through all three loops, so record k is created k minutes after the oldest.
  // With 3600 records the characters hold k = 0 to 299, the buddies 300 to 599 and the weapons 600
  // to 3599, the last one a minute before Start().
  auto created = [&] { return oldest.AddSeconds(60.0 * made++); };
  auto characterMap = std::make_shared<User::CharacterMap>();
  for (int i = 0; i < characters; ++i) {
    auto c = std::make_shared<EntityUserCharacter>();
    c->mst_character_id = i + 1;
    c->created_at = created();
    characterMap->TryAdd(i + 1, c);
  }
  auto buddyMap = std::make_shared<User::BuddyMap>();
  for (int i = 0; i < buddies; ++i) {
    auto b = std::make_shared<EntityUserBuddy>();
    b->id = "b" + std::to_string(i);
    b->created_at = created();
    buddyMap->TryAdd(b->id, b);
  }
  auto weaponMap = std::make_shared<User::WeaponMap>();
  for (int i = 0; i < weapons; ++i) {
    auto w = std::make_shared<EntityUserWeapon>();
    w->id = "w" + std::to_string(i);
    w->created_at = created();
    weaponMap->TryAdd(w->id, w);
  }
  User::SetCharacters(characterMap);
  User::SetBuddies(buddyMap);
  User::SetWeapons(weaponMap);
  auto badges = std::make_shared<User::BadgeMap>();
  for (int type = 1; type <= 5; ++type) {
    auto badge = std::make_shared<EntityUserBadge>();
    badge->type = type;
    badge->number = type;
    badges->TryAdd(type, badge);
  }
  User::SetBadges(badges);

  engine::SceneObject* holder = engine::SceneObject::Create("GameApp");
  auto* banker = holder->AddComponent<data::record::RecordBanker>();
  // For 3600 records this is 30 hours before Start(), exactly the creation time of record 1800, a
  // weapon. All characters and buddies are older, and 1799 weapons (1801 to 3599) are strictly
  // newer.
  const platform::DateTime halfway = Start().AddSeconds(-30.0 * records);
  banker->badgeRecord()->UpdateCharacterListTime(halfway);
  banker->badgeRecord()->UpdateBuddyListTime(halfway);
  banker->badgeRecord()->UpdateWeaponListTime(halfway);
}

// Fifty icons, the kinds in turn, registered with the manager.
void PlaceIcons(engine::Transform* parent) {
  OutGame::BadgeIconManager* manager = OutGame::BadgeIconManager::Instance();
  for (int i = 0; i < 50; ++i) {
    engine::RectTransform* rt = engine::RectTransform::Create("Badge", parent);
    rt->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    auto* icon = rt->GetSceneObject()->AddComponent<OutGame::BadgeIcon>();
    icon->SetKind(kKinds[i % std::size(kKinds)]);
    icon->SetTextLabel(rt->GetSceneObject()->AddComponent<engine::Text>());
    icon->SetViewBadgeNum(true);
    manager->RegisterBadgeList(icon);
  }
}

void BM_BadgeRefreshAll(benchmark::State& state) {
  SignIn(static_cast<int>(state.range(0)));
  PlaceIcons(nullptr);
  OutGame::BadgeIconManager* manager = OutGame::BadgeIconManager::Instance();
  for (auto _ : state) manager->RefreshAll();
  // Read after the loop, so it adds nothing to the measured time. Slot 9 is the tenth icon
  // registered by PlaceIcons.
  state.counters["weapon_badge"] = manager->badgeList()[9]->badgeNum();
  engine::World::Reset();
}
BENCHMARK(BM_BadgeRefreshAll)->Arg(3600);

// Counts strictly later records, so one created exactly at `since` is left out, and so is one
// without a creation date.
template <class Map>
int CountAfter(const std::shared_ptr<Map>& records, int64_t since) {
  int count = 0;
  for (const auto& entry : *records)
    if (entry.second->created_at && entry.second->created_at->UtcTicks() > since) ++count;
  return count;
}

void BM_CountCreatedAfter(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  SignIn(records);
  // The same instant that SignIn stores as the last opening of the lists, so the walk divides the
  // records at the same point.
  const int64_t since = Start().AddSeconds(-30.0 * records).UtcTicks();
  for (auto _ : state) {
    int count = CountAfter(User::characters(), since) + CountAfter(User::buddies(), since) + CountAfter(User::weapons(), since);
    benchmark::DoNotOptimize(count);
  }
  engine::World::Reset();
}
BENCHMARK(BM_CountCreatedAfter)->Arg(3600);

void BM_HeaderRefresh(benchmark::State& state) {
  SignIn(3600);
  auto cost = std::make_shared<EntityUserCost>();
  cost->amount = 30;
  cost->amount_limit = 120;
  // The numbers agree with one another: 30 of 120 leaves 90 to recover, the first after 3000
  // seconds and the other 89 an hour apart, which puts the full mark at 3000 + 89 * 3600 = 323400
  // seconds.
  cost->rally_at = Start().AddSeconds(3000);
  cost->rally_time = 3600;
  cost->fulled_at = Start().AddSeconds(3000 + 89.0 * 3600);
  Put(&User::RefreshCost, cost);
  engine::SceneObject* startup = engine::SceneObject::Create("Startup");
  OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
  OutGame::CommonStatusBar::Create();
  OutGame::CommonHeader* header = OutGame::CommonHeader::Instance();
  PlaceIcons(header->GetSceneObject()->GetTransform());
  for (auto _ : state) header->UpdateUI();
  state.counters["dirty"] = header->isDirty();
  engine::World::Reset();
}
BENCHMARK(BM_HeaderRefresh);

}  // namespace
