/*
 * Tries the same bytes against a whole list of reply types and checks that the converter returns
 * either nothing or the type asked for. The list ReplyModels drives both halves: SetUpReplies and
 * ReadEveryModel take it as an argument and unpack its types. SetUpReplies has to run first, since
 * it resets the world and installs the player and services that the reads rely on. ReadEveryModel
 * then calls ReadAs for each envelope. Nothing is reset between two reads, so what one model
 * leaves in the player's state is there when the next is read.
 */
#pragma once
// Reads one reply body into the envelope of every reply model, with the services the models'
// after-read steps call installed and caching on, as a signed-in client has them.
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "net/apicore/IObjectConverter.h"
#include "net/apicore/ModelType.h"
#include "net/apicore/exceptions/SerializationException.h"
#include "net/models/CommonResponse.h"
#include "net/models/EntityAppVersion.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityEmergencyMessage.h"
#include "net/models/EntityFooterMessage.h"
#include "net/models/EntityGetLoginBonuses.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityLoginBonus.h"
#include "net/models/EntityMaintenance.h"
#include "net/models/EntityPresent.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/EntityUserBoost.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCoinUsage.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserCostume.h"
#include "net/models/EntityUserCostumes.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserDeckCapacity.h"
#include "net/models/EntityUserFriendParam.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/EntityUserProfile.h"
#include "net/models/EntityUserRank.h"
#include "net/models/EntityUserSocial.h"
#include "net/models/EntityUserStorageWeapon.h"
#include "net/models/EntityUserWeapon.h"
#include "net/models/EntityUserWeaponCapacity.h"
#include "net/models/EntityWeaponCollection.h"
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
#include "net/models/ResponseWeaponCollectionList.h"
#include "net/models/ResponseWeaponGrowLevelUp.h"
#include "net/models/ResponseWeaponLevelUp.h"
#include "net/models/ResponseWeaponLock.h"
#include "net/models/ResponseWeaponSell.h"
#include "net/models/ResponseVersionInfo.h"
#include "net/player/User.h"
#include "net/services/NetServices.h"

namespace fuzz {

namespace models = Ostrel::Network::Models;

// An empty type whose only content is its parameter pack. Passing a ModelList value creates no
// model; a function template that takes ModelList<T...> gets the pack back by deduction and can
// expand an expression over it. To cover another reply model, include its header and name it in
// ReplyModels: the set-up and the reads then follow by themselves. Each type named there must
// offer a static SetCaching that takes a bool, and must be usable as the argument of
// CommonResponse, or the expansions below do not compile.
template <class... T>
struct ModelList {};

using ReplyModels =
    ModelList<models::EntityAppVersion, models::EntityEfficacyPeriod, models::EntityEmergencyMessage,
              models::EntityFooterMessage, models::EntityGetLoginBonuses, models::EntityLoginBonus,
              models::EntityMaintenance, models::EntityPresent, models::EntityUser, models::EntityUserBadge,
              models::EntityUserBoost, models::EntityUserBuddy, models::EntityUserCharacter, models::EntityUserCoin,
              models::EntityUserCoinUsage, models::EntityUserCost, models::EntityUserCostume,
              models::EntityUserCostumes, models::EntityUserCurrency, models::EntityUserDeck,
              models::EntityUserDeckCapacity, models::EntityUserFriendParam, models::EntityUserItemBoost,
              models::EntityUserItemGrow, models::EntityUserItemMaterial, models::EntityUserItemMedal,
              models::EntityUserItemTicket, models::EntityUserPrivate, models::EntityUserProfile,
              models::EntityUserRank, models::EntityUserSocial, models::EntityUserStorageWeapon,
              models::EntityUserWeapon, models::EntityUserWeaponCapacity, models::EntityWeaponCollection,
              models::EntityItemAcquireResult, models::ResponseVersionInfo,
              models::ResponseAchievementList,
              models::ResponseAnnounceList,
              models::ResponseBannerList,
              models::ResponseBattleCreate,
              models::ResponseBattleResult,
              models::ResponseBattleSupporters,
              models::ResponseBuddyLevelUp,
              models::ResponseBuddySkillLevelUp,
              models::ResponseChangePc,
              models::ResponseCharacterChangeGender,
              models::ResponseCharacterGrowUp,
              models::ResponseCoinShopAddDeckCapacity,
              models::ResponseCoinShopAddWeaponCapacity,
              models::ResponseCoinShopBuy,
              models::ResponseCoinShopList,
              models::ResponseCoinShopRecoverSp,
              models::ResponseCoinShopUseSp,
              models::ResponseDeckCheckName,
              models::ResponseDeckList,
              models::ResponseDeckRegister,
              models::ResponseEfficacyPeriodList,
              models::ResponseEfficacyPeriodUseItem,
              models::ResponseExchangeShopBuy,
              models::ResponseExchangeShopList,
              models::ResponseExchangeShopReplaceShelvesByCoin,
              models::ResponseFriendAdd,
              models::ResponseFriendList,
              models::ResponseFriendRandomUsers,
              models::ResponseFriendRanking,
              models::ResponseFriendRemove,
              models::ResponseFriendSearchId,
              models::ResponseItemGet,
              models::ResponseItemList,
              models::ResponseItemRecoverSp,
              models::ResponseLoginBonusesExecute,
              models::ResponseLotteryCast,
              models::ResponseLotteryLineup,
              models::ResponseLotteryList,
              models::ResponseLotteryReset,
              models::ResponseLotteryStatus,
              models::ResponseOrderList,
              models::ResponseOrderResult,
              models::ResponsePresentDebugAdd,
              models::ResponsePresentHistory,
              models::ResponsePresentList,
              models::ResponsePresentReceive,
              models::ResponseRankingList,
              models::ResponseRankingPointReward,
              models::ResponseRankingResult,
              models::ResponseRankingUser,
              models::ResponseReceivedAchievement,
              models::ResponseShopList,
              models::ResponseShopOrder,
              models::ResponseShopPurchase,
              models::ResponseShopVerify,
              models::ResponseStorageExtract,
              models::ResponseStorageWeaponList,
              models::ResponseStoryList,
              models::ResponseTransferInfo,
              models::ResponseTransferLoad,
              models::ResponseTransferRelease,
              models::ResponseTransferStatus,
              models::ResponseUserBadgeList,
              models::ResponseUserChangeName,
              models::ResponseUserChangeProfile,
              models::ResponseUserChatToken,
              models::ResponseUserCheckComment,
              models::ResponseUserCheckName,
              models::ResponseUserCoinUsageList,
              models::ResponseUserCreate,
              models::ResponseUserDetail,
              models::ResponseUserLogin,
              models::ResponseUserStatus,
              models::ResponseUserTutorialFinish,
              models::ResponseUserUpdateBirthday,
              models::ResponseWeaponCollectionList,
              models::ResponseWeaponGrowLevelUp,
              models::ResponseWeaponLevelUp,
              models::ResponseWeaponLock,
              models::ResponseWeaponSell>;

// Takes the place of the common header: a stamina notice raised while a reply is read ends here,
// so no screen is needed.
struct QuietHeader : Ostrel::Network::Services::ICommonHeader {
  void NotifyStaminaRecovery(const models::EntityUserCost&) override {}
};
// Counts emergency messages instead of drawing them. Lists of 2 and then 3 messages leave the
// count at 5 and IsExist true, while an empty list adds nothing, so a banner that was given only
// empty lists does not exist.
struct QuietBanner : Ostrel::Network::Services::IEmergencyMessage {
  void Create(const std::vector<std::string>& messages) override { shown += messages.size(); }
  void Destroy() override {}
  bool IsExist() const override { return shown != 0; }
  // Starts at 0 with each call of SetUpReplies, which installs a new banner.
  std::size_t shown = 0;
};

// Brings the shared state to a known start and turns caching on for each listed model. The
// parameter has no name because only its type matters: it lets the compiler deduce the pack. The
// fold on the last line becomes one call per type in list order, so a list of two models expands
// to two SetCaching(true) calls, and an empty list to none.
template <class... T>
void SetUpReplies(ModelList<T...>) {
  // Has to come first: it puts the registries back to their start, so a player or service
  // installed before it could be lost again.
  FreshWorld();
  namespace services = Ostrel::Network::Services;
  // The real player state takes the records, so its refreshes meet every reply too.
  Ostrel::Network::User::Install();
  // Follows Install, so that the id goes into the player state just installed.
  Ostrel::Network::User::SetUserId("fuzz");
  services::NetServices::SetCommonHeader(std::make_shared<QuietHeader>());
  services::NetServices::SetEmergencyMessage(std::make_shared<QuietBanner>());
  // Maps a weapon id to a group by integer division, so 123 gives 12 and 9 gives 0. It returns a
  // group for every id and never an empty optional, so the case of an id without a group does not
  // arise in these reads.
  services::NetServices::SetWeaponGroup([](std::int32_t id) -> std::optional<std::int32_t> { return id / 10; });
  (T::SetCaching(true), ...);
}

// A model that takes the reply is one; a reply that does not fit is a serialization failure.
template <class M>
void ReadAs(ApiCore::IObjectConverter& converter, const ApiCore::Bytes& body) {
  // A new call object for each read, so nothing stored in it by one model reaches the next. The
  // path is the same for all of them; which type to build is told separately, through
  // ModelType::Of.
  StubCall call("/game_server/api/fuzz.json");
  // Only the serialization failure is swallowed, since most bodies will not fit most models. Any
  // other exception leaves ReadAs, ends the remaining reads in ReadEveryModel and reaches the
  // caller, so a wider catch here would hide the very failures the target looks for. A failed
  // FUZZ_REQUIRE aborts instead of throwing, so this catch cannot hide it either.
  try {
    // The model type goes in as a run-time value and the result comes back as a ModelRef that does
    // not name it, so the compiler cannot check that the two agree; the next line does.
    ApiCore::ModelRef model = converter.DeserializeObject(call, body, ApiCore::ModelType::Of<M>());
    // An empty result is accepted, and the left side is tested first, so Is is asked only of a
    // model that is there. If the envelope of EntityUser was requested and the envelope of
    // EntityPresent came back, the condition is false and the process aborts with the input kept.
    FUZZ_REQUIRE(!model || model.Is<M>());
  } catch (const ApiCore::Exceptions::SerializationException&) {
  }
}

// Reads one body as each envelope in turn, always in the same order: the two general ones, then
// the list from left to right, as the comma fold guarantees. The fixed order matters because the
// reads share the player's state, so a kept input replays the same chain of effects. The body is
// const, so each read is handed the same bytes, and a body that does not fit one model ends only
// that read. SetUpReplies must have run before, as the last step works on the installed player.
template <class... T>
void ReadEveryModel(ApiCore::IObjectConverter& converter, const ApiCore::Bytes& body, ModelList<T...>) {
  // This envelope and the next are written out by hand because the fold covers only the types in
  // the list. For the same reason SetUpReplies does not turn caching on for their arguments.
  ReadAs<models::CommonResponse<>>(converter, body);
  ReadAs<models::CommonResponse<ApiCore::Object>>(converter, body);
  (ReadAs<models::CommonResponse<T>>(converter, body), ...);
  // Whatever stamina record arrived, recovering from it stays within its numbers.
  Ostrel::Network::User::RecoverStamina();
}

}  // namespace fuzz
