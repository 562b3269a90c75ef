/*
 * Lets a caller run one piece of generic code for a whole set of reply types, with the choice of
 * types made at compile time. AllReplyModels carries the types as template arguments, ForEach
 * calls the given function object once per entry, and inside that call ModelName turns the type
 * into the text that finds its samples. No model object is created and no state is kept here. A
 * new reply model needs both its include and its entry in AllReplyModels; the include alone
 * compiles but leaves the model out of the runs.
 */
#pragma once
// Every reply model as one type list, for the benchmarks that go through them all.
#include <string>

#include "net/apicore/ApiModel.h"
#include "net/models/ResponseAchievementList.h"
#include "net/models/ResponseAnnounceList.h"
#include "net/models/ResponseBannerList.h"
#include "net/models/ResponseBattleCreate.h"
#include "net/models/ResponseBattleResult.h"
#include "net/models/ResponseBattleSupporters.h"
#include "net/models/ResponseBuddyLevelUp.h"
#include "net/models/ResponseBuddySkillLevelUp.h"
#include "net/models/ResponseChangePc.h"
#include "net/models/ResponseCharacterChangeGender.h"
#include "net/models/ResponseCharacterGrowUp.h"
#include "net/models/ResponseCoinShopAddDeckCapacity.h"
#include "net/models/ResponseCoinShopAddWeaponCapacity.h"
#include "net/models/ResponseCoinShopBuy.h"
#include "net/models/ResponseCoinShopList.h"
#include "net/models/ResponseCoinShopRecoverSp.h"
#include "net/models/ResponseCoinShopUseSp.h"
#include "net/models/ResponseDeckCheckName.h"
#include "net/models/ResponseDeckList.h"
#include "net/models/ResponseDeckRegister.h"
#include "net/models/ResponseEfficacyPeriodList.h"
#include "net/models/ResponseEfficacyPeriodUseItem.h"
#include "net/models/ResponseExchangeShopBuy.h"
#include "net/models/ResponseExchangeShopList.h"
#include "net/models/ResponseExchangeShopReplaceShelvesByCoin.h"
#include "net/models/ResponseFriendAdd.h"
#include "net/models/ResponseFriendList.h"
#include "net/models/ResponseFriendRandomUsers.h"
#include "net/models/ResponseFriendRanking.h"
#include "net/models/ResponseFriendRemove.h"
#include "net/models/ResponseFriendSearchId.h"
#include "net/models/ResponseItemGet.h"
#include "net/models/ResponseItemList.h"
#include "net/models/ResponseItemRecoverSp.h"
#include "net/models/ResponseLoginBonusesExecute.h"
#include "net/models/ResponseLotteryCast.h"
#include "net/models/ResponseLotteryLineup.h"
#include "net/models/ResponseLotteryList.h"
#include "net/models/ResponseLotteryReset.h"
#include "net/models/ResponseLotteryStatus.h"
#include "net/models/ResponseOrderList.h"
#include "net/models/ResponseOrderResult.h"
#include "net/models/ResponsePresentDebugAdd.h"
#include "net/models/ResponsePresentHistory.h"
#include "net/models/ResponsePresentList.h"
#include "net/models/ResponsePresentReceive.h"
#include "net/models/ResponseRankingList.h"
#include "net/models/ResponseRankingPointReward.h"
#include "net/models/ResponseRankingResult.h"
#include "net/models/ResponseRankingUser.h"
#include "net/models/ResponseReceivedAchievement.h"
#include "net/models/ResponseShopList.h"
#include "net/models/ResponseShopOrder.h"
#include "net/models/ResponseShopPurchase.h"
#include "net/models/ResponseShopVerify.h"
#include "net/models/ResponseStorageExtract.h"
#include "net/models/ResponseStorageWeaponList.h"
#include "net/models/ResponseStoryList.h"
#include "net/models/ResponseTransferInfo.h"
#include "net/models/ResponseTransferLoad.h"
#include "net/models/ResponseTransferRelease.h"
#include "net/models/ResponseTransferStatus.h"
#include "net/models/ResponseUserBadgeList.h"
#include "net/models/ResponseUserChangeName.h"
#include "net/models/ResponseUserChangeProfile.h"
#include "net/models/ResponseUserChatToken.h"
#include "net/models/ResponseUserCheckComment.h"
#include "net/models/ResponseUserCheckName.h"
#include "net/models/ResponseUserCoinUsageList.h"
#include "net/models/ResponseUserCreate.h"
#include "net/models/ResponseUserDetail.h"
#include "net/models/ResponseUserLogin.h"
#include "net/models/ResponseUserStatus.h"
#include "net/models/ResponseUserTutorialFinish.h"
#include "net/models/ResponseUserUpdateBirthday.h"
#include "net/models/ResponseVersionInfo.h"
#include "net/models/ResponseWeaponCollectionList.h"
#include "net/models/ResponseWeaponGrowLevelUp.h"
#include "net/models/ResponseWeaponLevelUp.h"
#include "net/models/ResponseWeaponLock.h"
#include "net/models/ResponseWeaponSell.h"

namespace nettest {

// Holds types and no data, so ForEach is static and the list is never instantiated. The function
// object must have a call operator with a template parameter and no arguments, such as a lambda
// written []<class Model>() { ... }. The fold over the comma operator runs the calls from left to
// right, so for a list of A and B the call for A has finished before the one for B begins. Return
// values are dropped, and an exception ends the walk. An empty list is valid and makes no call,
// and a type entered twice is visited twice.
template <class... T>
struct ReplyModelList {
  // Calls fn.template operator()<Model>() for each model, in order.
  template <class Fn>
  static void ForEach(Fn&& fn) {
    (fn.template operator()<T>(), ...);
  }
};

namespace reply_models = Ostrel::Network::Models;

// Every reply model of the call table.
using AllReplyModels = ReplyModelList<
    reply_models::ResponseAchievementList,
    reply_models::ResponseAnnounceList,
    reply_models::ResponseBannerList,
    reply_models::ResponseBattleCreate,
    reply_models::ResponseBattleResult,
    reply_models::ResponseBattleSupporters,
    reply_models::ResponseBuddyLevelUp,
    reply_models::ResponseBuddySkillLevelUp,
    reply_models::ResponseChangePc,
    reply_models::ResponseCharacterChangeGender,
    reply_models::ResponseCharacterGrowUp,
    reply_models::ResponseCoinShopAddDeckCapacity,
    reply_models::ResponseCoinShopAddWeaponCapacity,
    reply_models::ResponseCoinShopBuy,
    reply_models::ResponseCoinShopList,
    reply_models::ResponseCoinShopRecoverSp,
    reply_models::ResponseCoinShopUseSp,
    reply_models::ResponseDeckCheckName,
    reply_models::ResponseDeckList,
    reply_models::ResponseDeckRegister,
    reply_models::ResponseEfficacyPeriodList,
    reply_models::ResponseEfficacyPeriodUseItem,
    reply_models::ResponseExchangeShopBuy,
    reply_models::ResponseExchangeShopList,
    reply_models::ResponseExchangeShopReplaceShelvesByCoin,
    reply_models::ResponseFriendAdd,
    reply_models::ResponseFriendList,
    reply_models::ResponseFriendRandomUsers,
    reply_models::ResponseFriendRanking,
    reply_models::ResponseFriendRemove,
    reply_models::ResponseFriendSearchId,
    reply_models::ResponseItemGet,
    reply_models::ResponseItemList,
    reply_models::ResponseItemRecoverSp,
    reply_models::ResponseLoginBonusesExecute,
    reply_models::ResponseLotteryCast,
    reply_models::ResponseLotteryLineup,
    reply_models::ResponseLotteryList,
    reply_models::ResponseLotteryReset,
    reply_models::ResponseLotteryStatus,
    reply_models::ResponseOrderList,
    reply_models::ResponseOrderResult,
    reply_models::ResponsePresentDebugAdd,
    reply_models::ResponsePresentHistory,
    reply_models::ResponsePresentList,
    reply_models::ResponsePresentReceive,
    reply_models::ResponseRankingList,
    reply_models::ResponseRankingPointReward,
    reply_models::ResponseRankingResult,
    reply_models::ResponseRankingUser,
    reply_models::ResponseReceivedAchievement,
    reply_models::ResponseShopList,
    reply_models::ResponseShopOrder,
    reply_models::ResponseShopPurchase,
    reply_models::ResponseShopVerify,
    reply_models::ResponseStorageExtract,
    reply_models::ResponseStorageWeaponList,
    reply_models::ResponseStoryList,
    reply_models::ResponseTransferInfo,
    reply_models::ResponseTransferLoad,
    reply_models::ResponseTransferRelease,
    reply_models::ResponseTransferStatus,
    reply_models::ResponseUserBadgeList,
    reply_models::ResponseUserChangeName,
    reply_models::ResponseUserChangeProfile,
    reply_models::ResponseUserChatToken,
    reply_models::ResponseUserCheckComment,
    reply_models::ResponseUserCheckName,
    reply_models::ResponseUserCoinUsageList,
    reply_models::ResponseUserCreate,
    reply_models::ResponseUserDetail,
    reply_models::ResponseUserLogin,
    reply_models::ResponseUserStatus,
    reply_models::ResponseUserTutorialFinish,
    reply_models::ResponseUserUpdateBirthday,
    reply_models::ResponseVersionInfo,
    reply_models::ResponseWeaponCollectionList,
    reply_models::ResponseWeaponGrowLevelUp,
    reply_models::ResponseWeaponLevelUp,
    reply_models::ResponseWeaponLock,
    reply_models::ResponseWeaponSell>;

// The bare name of a model type ("ResponseUserLogin"), which names its sample files.
template <class T>
std::string ModelName() {
  // T cannot be deduced, as the function takes no argument, so callers name it: ModelName<Model>()
  // inside the body given to ForEach. The full name is kept in a string of its own because the
  // next line both searches it and cuts from it.
  const std::string full = ApiCore::TypeName<T>();
  // Cuts after the last "::", where + 2 skips the two colons. In
  // "Ostrel::Network::Models::ResponseUserLogin" the last pair is at position 23, so the text from
  // 25 on remains: "ResponseUserLogin". The type must sit in a namespace, because without "::"
  // rfind gives npos, npos + 2 wraps round to 1 and the first letter is lost. It must also not be
  // a template with qualified arguments, since the last "::" would then lie inside the angle
  // brackets. Renaming a model changes the result and so the sample files it looks for.
  return full.substr(full.rfind("::") + 2);
}

}  // namespace nettest
