/*
 * Installs the chain of filters that Setup gives the request framework. The chain depends on
 * order: filters stand in the order they are added here, with a common one at each end. Each run
 * clears the chain and makes new filter objects, so anything a filter object held itself does not
 * carry over to a repeated set-up. A filter for a further call belongs between AllFilter and
 * ErrorCodeCheckFilter.
 */
#include <memory>

#include "net/apicore/Api.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/filters/AchievementListFilter.h"
#include "net/gameserver/filters/AchievementRecieveFilter.h"
#include "net/gameserver/filters/AllFilter.h"
#include "net/gameserver/filters/BadgeListFilter.h"
#include "net/gameserver/filters/BattleCreateFilter.h"
#include "net/gameserver/filters/CoinShopBuyFilter.h"
#include "net/gameserver/filters/CreateCallback.h"
#include "net/gameserver/filters/DeckListFilter.h"
#include "net/gameserver/filters/ErrorCodeCheckFilter.h"
#include "net/gameserver/filters/ExchangeShopBuyFilter.h"
#include "net/gameserver/filters/FriendSearchFilter.h"
#include "net/gameserver/filters/ItemListFilter.h"
#include "net/gameserver/filters/PresentListFilter.h"
#include "net/gameserver/filters/PresentRecieveFilter.h"
#include "net/gameserver/filters/SoulbrandStorageExtractFilter.h"
#include "net/gameserver/filters/UseItemFilter.h"
#include "net/gameserver/filters/UserGetFilter.h"
#include "net/gameserver/filters/UserLoginFilter.h"
#include "net/gameserver/filters/UserTutorialFinishFilter.h"
#include "net/gameserver/filters/VersionInfoFilter.h"
#include "net/gameserver/filters/WeaponGrowLevelUpFilter.h"
#include "net/gameserver/filters/WeaponLevelUpFilter.h"
#include "net/gameserver/filters/WeaponSellFilter.h"

namespace Ostrel::Network {

// The common filter comes first; the per-call filters follow, and the error-code check sees
// whatever none of them claimed.
void ApiUtility::SetupFilters() {
  using ApiCore::Api;
  namespace F = Filters;
  // Adding does not replace what is there, so without this a second Setup would leave each filter
  // in the chain twice.
  Api<>::ClearFilters();
  Api<>::AddFilter(std::make_shared<F::Common::AllFilter>());
  Api<>::AddFilter(std::make_shared<F::Users::CreateCallback>());
  Api<>::AddFilter(std::make_shared<F::Users::UserLoginFilter>());
  Api<>::AddFilter(std::make_shared<F::Users::UserTutorialFinishFilter>());
  Api<>::AddFilter(std::make_shared<F::Versions::VersionInfoFilter>());
  Api<>::AddFilter(std::make_shared<F::Decks::DeckListFilter>());
  Api<>::AddFilter(std::make_shared<F::Items::ItemListFilter>());
  Api<>::AddFilter(std::make_shared<F::EfficacyPeriods::UseItemFilter>());
  Api<>::AddFilter(std::make_shared<F::Battles::UserGetFilter>());
  Api<>::AddFilter(std::make_shared<F::Weapons::WeaponSellFilter>());
  Api<>::AddFilter(std::make_shared<F::Weapons::WeaponLevelUpFilter>());
  Api<>::AddFilter(std::make_shared<F::Weapons::WeaponGrowLevelUpFilter>());
  Api<>::AddFilter(std::make_shared<F::Badges::BadgeListFilter>());
  Api<>::AddFilter(std::make_shared<F::Badges::AchievementRecieveFilter>());
  Api<>::AddFilter(std::make_shared<F::Badges::AchievementListFilter>());
  Api<>::AddFilter(std::make_shared<F::Badges::PresentListFilter>());
  Api<>::AddFilter(std::make_shared<F::Badges::PresentRecieveFilter>());
  // Shop purchases and storage extraction are grouped under Badges as well, so their filters are
  // not found under a shop or weapon namespace.
  Api<>::AddFilter(std::make_shared<F::Badges::SoulbrandStorageExtractFilter>());
  Api<>::AddFilter(std::make_shared<F::Badges::CoinShopBuyFilter>());
  Api<>::AddFilter(std::make_shared<F::Badges::ExchangeShopBuyFilter>());
  Api<>::AddFilter(std::make_shared<F::Battles::BattleCreateFilter>());
  Api<>::AddFilter(std::make_shared<F::Friend::FriendSearchFilter>());
  // Has to stay last: placed earlier, it would see errors that a per-call filter further down
  // handles itself, before that filter had its chance to claim them.
  Api<>::AddFilter(std::make_shared<F::Common::ErrorCodeCheckFilter>());
}

}  // namespace Ostrel::Network
