#pragma once
// The reply models that have a committed sample reply (tests/net/replies), as one type list.
#include <string>

#include "net/apicore/ApiModel.h"

#include "net/models/ResponseBuddyLevelUp.h"
#include "net/models/ResponseBuddySkillLevelUp.h"
#include "net/models/ResponseChangePc.h"
#include "net/models/ResponseCharacterChangeGender.h"
#include "net/models/ResponseCharacterGrowUp.h"
#include "net/models/ResponseDeckCheckName.h"
#include "net/models/ResponseDeckList.h"
#include "net/models/ResponseDeckRegister.h"
#include "net/models/ResponseEfficacyPeriodList.h"
#include "net/models/ResponseItemList.h"
#include "net/models/ResponseLoginBonusesExecute.h"
#include "net/models/ResponseStorageExtract.h"
#include "net/models/ResponseStorageWeaponList.h"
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

template <class... T>
struct ReplyModelList {
  // Calls fn.template operator()<Model>() for each model, in order.
  template <class Fn>
  static void ForEach(Fn&& fn) {
    (fn.template operator()<T>(), ...);
  }
};

namespace reply_models = Ostrel::Network::Models;

using SampledReplyModels = ReplyModelList<
    reply_models::ResponseBuddyLevelUp,
    reply_models::ResponseBuddySkillLevelUp,
    reply_models::ResponseChangePc,
    reply_models::ResponseCharacterChangeGender,
    reply_models::ResponseCharacterGrowUp,
    reply_models::ResponseDeckCheckName,
    reply_models::ResponseDeckList,
    reply_models::ResponseDeckRegister,
    reply_models::ResponseEfficacyPeriodList,
    reply_models::ResponseItemList,
    reply_models::ResponseLoginBonusesExecute,
    reply_models::ResponseStorageExtract,
    reply_models::ResponseStorageWeaponList,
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
  const std::string full = ApiCore::TypeName<T>();
  return full.substr(full.rfind("::") + 2);
}

}  // namespace nettest
