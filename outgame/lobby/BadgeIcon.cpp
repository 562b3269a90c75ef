/*
 * Computes the number a lobby badge shows and turns it into a label and a visible or hidden mark.
 * GetBadgeNum picks the source by kind: server badges by type, shop and collection kinds against
 * the last visit kept in the badge record, and tab kinds from a component further up the scene.
 * SetBadgeObject stores the result and draws it through StringFromNum. While the manager runs a
 * refresh, the three collection counts are shared between icons through its cache.
 */
#include "outgame/lobby/BadgeIcon.h"

#include <algorithm>
#include <optional>

#include "data/records/BadgeRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "net/lists/GameData.h"
#include "net/models/EntityCoinShopItemObject.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "outgame/lobby/BadgeIconManager.h"

namespace OutGame {
namespace {

using Ostrel::Network::User;
using Ostrel::Network::Lists::GameData;
using Kind = BadgeIcon::BadgeKind;

// Sums are taken in 64 bits and brought back here, so a large total stops at the int32 limit
// instead of overflowing into a negative number.
int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Null until the record banker exists; callers then treat the list or shop as never visited.
const data::record::BadgeRecord* Record() {
  if (!data::record::RecordBanker::isExist()) return nullptr;
  return data::record::RecordBanker::Instance()->badgeRecord();
}

// Records created after the visit; never visited, every record with a creation time.
template <class Map>
int32_t CountCreatedAfter(const std::shared_ptr<Map>& records, const std::optional<platform::DateTime>& visited) {
  if (!records) return 0;
  const int64_t since = visited ? visited->UtcTicks() : platform::DateTime().UtcTicks();
  int32_t count = 0;
  for (const auto& entry : *records) {
    const auto& record = entry.second;
    if (record && record->created_at && record->created_at->UtcTicks() > since) ++count;
  }
  return count;
}

// Only coin-shop products carry a begin time; the other offers never count as new.
std::optional<platform::DateTime> BeginAt(const ShopData::Content& content) {
  if (const auto* item = std::get_if<std::shared_ptr<Ostrel::Network::Models::EntityCoinShopItemObject>>(&content))
    return *item ? (*item)->begin_at : std::nullopt;
  return std::nullopt;
}

// Yields 0 or 1, not a count: a single product that began after the visit is enough. A shop never
// visited gives 1 even when its list has not arrived.
int32_t ShopBadge(const std::optional<platform::DateTime>& visited, const std::shared_ptr<GameData::ShopMap>& shops) {
  if (!visited) return 1;
  if (!shops) return 0;
  for (const auto& [id, shop] : *shops) {
    if (!shop) continue;
    for (const ShopData::Content& content : shop->contents())
      if (std::optional<platform::DateTime> begin = BeginAt(content); begin && *begin > *visited) return 1;
  }
  return 0;
}

// A type without an entry, or with an empty one, counts as 0.
int32_t ServerBadge(int32_t type) {
  const auto& badges = User::badges();
  if (!badges) return 0;
  auto it = badges->find(type);
  return it != badges->end() && it->second ? it->second->number : 0;
}

// `cached` is null outside a refresh, which forces a fresh walk. Inside one, the first icon to ask
// finds the optional empty, walks the records and stores the count; later icons read it back. A
// stored 0 is a valid result, since the test is on the optional and not on its value.
template <class Records>
int32_t ListCount(std::optional<int32_t>* cached, const std::shared_ptr<Records>& records,
                  const std::optional<platform::DateTime>& visited) {
  if (cached && *cached) return **cached;
  const int32_t count = CountCreatedAfter(records, visited);
  if (cached) *cached = count;
  return count;
}

}  // namespace

// The icon starts invisible. Unless _ON_START_REFRESH is set, it stays so until a refresh or a
// forced number reaches it, which is why it registers with the manager first.
void BadgeIcon::Start() {
  BadgeIconManager::Instance()->RegisterBadgeList(this);
  if (engine::CanvasGroup* group = Group()) group->SetAlpha(0);
  if (_ON_START_REFRESH) SetBadgeObject(GetBadgeNum(_BADGE_KIND));
}

// The manager may be gone already when the scene is torn down, so its existence is checked before
// it is asked for.
void BadgeIcon::OnDestroy() {
  if (BadgeIconManager::IsExist()) BadgeIconManager::Instance()->RemoveBadgeList(this);
}

engine::CanvasGroup* BadgeIcon::Group() const { return GetComponent<engine::CanvasGroup>(); }

void BadgeIcon::SetIsShow(bool show) {
  _badgeNum = show ? 1 : 0;
  if (show) SetBadgeObject(GetBadgeNum(_BADGE_KIND));
  SetBadgeObject(GetBadgeNum(_BADGE_KIND));
}

void BadgeIcon::Refresh() { SetBadgeObject(GetBadgeNum(_BADGE_KIND)); }

// Starts from the stored number, so 3 shown and 2 added gives 5. The next refresh replaces the sum
// with the computed number.
void BadgeIcon::PlusNumForce(int32_t num) { SetBadgeObject(Clamped(int64_t{_badgeNum} + num)); }

// Before login and until the tutorial is done every kind gives 0, which hides the badge.
// _ClientCheck itself is a boundary and not a source: 1000 is not below 1000, so it passes the
// server branch and ends in the default with 0.
int32_t BadgeIcon::GetBadgeNum(BadgeKind kind) const {
  if (!User::isLoggedIn() || !User::isTutorialDone()) return 0;
  const auto value = static_cast<int32_t>(kind);
  if (value < static_cast<int32_t>(Kind::_ClientCheck)) return ServerBadge(value);

  const data::record::BadgeRecord* record = Record();
  BadgeIconManager::ListCounts* counts =
      BadgeIconManager::IsExist() ? BadgeIconManager::Instance()->refreshCounts() : nullptr;
  switch (kind) {
    case Kind::CoinShop:
      return ShopBadge(record ? record->lastOpenCoinShopTime() : std::nullopt, GameData::coinShopList());
    case Kind::ExchangeShop:
      return ShopBadge(record ? record->lastOpenExchangeShopTime() : std::nullopt, GameData::exChangeShopList());
    case Kind::CharacterList:
      return ListCount(counts ? &counts->characters : nullptr, User::characters(),
                       record ? record->lastOpenCharacterListTime() : std::nullopt);
    case Kind::BuddyList:
      return ListCount(counts ? &counts->buddies : nullptr, User::buddies(),
                       record ? record->lastOpenBuddyListTime() : std::nullopt);
    case Kind::SoulbrandList:
      return ListCount(counts ? &counts->weapons : nullptr, User::weapons(),
                       record ? record->lastOpenWeaponListTime() : std::nullopt);
    case Kind::Header:
    case Kind::CoreAssets:
      // The sum only decides whether there is anything new; the icon shows the mark and not the
      // total.
      return GetCoreAssetsBadgeNum() >= 1 ? kMark : 0;
    case Kind::Other:
      if (ServerBadge(static_cast<int32_t>(User::BadgeType::Followed)) >= 1) return 1;
      return ServerBadge(static_cast<int32_t>(User::BadgeType::Follower)) >= 1 ? 1 : 0;
    case Kind::AchievementTab: {
      const auto* tab = GetSceneObject()->GetComponentInParent<IAchievementTabBadge>(true);
      return tab ? tab->GetBadgeNum() : 0;
    }
    case Kind::FriendTab: {
      // The badge sits directly below its tab, so the parent's position among its siblings is the
      // tab index handed to the list.
      const auto* list = GetSceneObject()->GetComponentInParent<IFriendListBadge>(true);
      engine::Transform* parent = GetSceneObject()->GetTransform()->Parent();
      return list && parent ? list->GetBadgeNum(parent->GetSiblingIndex()) : 0;
    }
    default:
      return 0;
  }
}

// Calls back into GetBadgeNum for the three collections, so during a refresh it reuses counts that
// the list icons have already made, or makes them for those that follow.
int32_t BadgeIcon::GetCoreAssetsBadgeNum() const {
  return Clamped(int64_t{GetBadgeNum(Kind::CharacterList)} + GetBadgeNum(Kind::BuddyList) + GetBadgeNum(Kind::SoulbrandList));
}

// The number is stored before drawing, so IsShow and PlusNumForce work from it even if the object
// has no canvas group. An empty label only hides the group and leaves the old text in place.
void BadgeIcon::SetBadgeObject(int32_t num) {
  _badgeNum = num;
  const std::string label = StringFromNum(num);
  engine::CanvasGroup* group = Group();
  if (label.empty()) {
    if (group) group->SetAlpha(0);
    return;
  }
  if (group) group->SetAlpha(1);
  // Without the number the authored mark stays.
  if (_VIEW_BADGE_NUM && _TEXT) _TEXT->SetText(label);
}

std::string BadgeIcon::StringFromNum(int32_t num) const {
  // The mark has to be tested before the cap: it is the largest int32 and would otherwise come out
  // as the capped number. With a cap of 99, 99 gives "99", 100 gives "99+", and 0 gives an empty
  // label.
  if (num == kMark) return "!";
  if (num < 1) return {};
  if (num > _MAX_BADGE_NUM) return std::to_string(_MAX_BADGE_NUM) + "+";
  return std::to_string(num);
}

ENGINE_REGISTER_TYPE(BadgeIcon);

}  // namespace OutGame
