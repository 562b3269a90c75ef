/*
 * Takes the new account from a successful reply, sets its id in the player state, then updates and
 * saves up to three stored records.
 */
#include "net/gameserver/filters/CreateCallback.h"

#include "data/records/RecordBanker.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::Users {

bool CreateCallback::OnResponse(ApiCore::IApi&,
                                const std::shared_ptr<Models::CommonResponse<Models::ResponseUserCreate>>& response) {
  if (!response || response->error_code != 0 || !response->message) return false;
  const Models::ResponseUserCreate& account = *response->message;
  User::SetUserId(account.user_id);
  // Without a banker the id is set in the player state only, and nothing is stored.
  if (!data::record::RecordBanker::IsExist()) return false;
  data::record::RecordBanker* banker = data::record::RecordBanker::Instance();
  if (auto* record = banker->userRecord()) {
    record->SetUserAccount(account.user_id, account.secret);
    banker->Save(record);
  }
  // A null record is skipped on its own, so the remaining ones are still reset and saved.
  if (auto* options = banker->battleOptionRecord()) {
    options->SetIsConfirmReserveSkill(true);
    options->SetIsConfirmInstantSkill(true);
    options->SetIsConfirmBurstSkill(true);
    options->SetIsConfirmBattleStart(true);
    banker->Save(options);
  }
  if (auto* favorites = banker->favoriteRecord()) {
    favorites->ClearList();
    banker->Save(favorites);
  }
  return false;
}

}  // namespace Ostrel::Network::Filters::Users
