/*
 * Fills the framework's table that says, per call type, how a call goes on after its connection is
 * lost or times out. ConnectionRecovery::ActionFor reads an entry back by the same type, and
 * Resume acts on it. The table is cleared first, so after each set-up it holds just the entries
 * listed here.
 */
#include <any>
#include <typeinfo>

#include "net/apicore/Api.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/ResumeAction.h"
#include "net/gameserver/api/Actions.h"
#include "net/gameserver/api/CoinShops.h"
#include "net/gameserver/api/Decks.h"
#include "net/gameserver/api/ExchangeShops.h"
#include "net/gameserver/api/Lotteries.h"
#include "net/gameserver/api/Orders.h"
#include "net/gameserver/api/Shops.h"
#include "net/gameserver/api/Users.h"
#include "net/gameserver/api/Versions.h"
#include "net/gameserver/api/Weapons.h"

namespace Ostrel::Network {

namespace {

// The any must hold exactly a ResumeAction, because ActionFor casts to that type; an int or
// another enum would make the cast give null and the entry count as Default.
void Register(const std::type_info& call, ExceptionHandlers::ResumeAction action) {
  ApiCore::Api<>::SetResumeAction(call, std::any(action));
}

}  // namespace

// What a lost connection or a time-out does to each call; a call without an entry uses
// ManualRetryOrCancelToTitle.
void ApiUtility::SetupResumeActions() {
  using ExceptionHandlers::ResumeAction;
  ApiCore::Api<>::ClearResumeActions();
  // AutoCancel ends the call at once with no connection dialog, so the player is not asked about
  // it.
  Register(typeid(Api::Actions::Boot), ResumeAction::AutoCancel);
  Register(typeid(Api::Actions::TutorialStep), ResumeAction::AutoCancel);
  Register(typeid(Api::CoinShops::AddDeckCapacity), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::CoinShops::AddWeaponCapacity), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::CoinShops::Buy), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::CoinShops::List), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::CoinShops::RecoverSp), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Decks::CheckName), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::ExchangeShops::Buy), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::ExchangeShops::List), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Lotteries::Cast), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Lotteries::Lineup), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Lotteries::List), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Lotteries::Status), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Orders::List), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Shops::List), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Shops::Order), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Users::ChangeProfile), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Users::CheckComment), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Users::CheckName), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Users::Create), ResumeAction::ManualRetryOrCancelToTitle);
  Register(typeid(Api::Users::Login), ResumeAction::AutoCancel);
  // Answering no here cancels the call without the further dialog that leads to the title.
  Register(typeid(Api::Users::TutorialFinish), ResumeAction::ManualRetry);
  // The dialog for ForceRetry has just an OK button, and it retries, so the player cannot give up
  // the version check there; CheckVersions goes on waiting meanwhile.
  Register(typeid(Api::Versions::Info), ResumeAction::ForceRetry);
  Register(typeid(Api::Weapons::StorageList), ResumeAction::ManualRetryOrCancelToTitle);
}

}  // namespace Ostrel::Network
