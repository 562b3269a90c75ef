// Every reply model of the grant, present, shop, purchase, lottery, mission, battle, friend,
// ranking and notice calls reads its committed sample alike in JSON and MessagePack.
#include <gtest/gtest.h>

#include "net/models/ResponseAchievementList.h"
#include "net/models/ResponseAnnounceList.h"
#include "net/models/ResponseBannerList.h"
#include "net/models/ResponseBattleCreate.h"
#include "net/models/ResponseBattleResult.h"
#include "net/models/ResponseBattleSupporters.h"
#include "net/models/ResponseCoinShopAddDeckCapacity.h"
#include "net/models/ResponseCoinShopAddWeaponCapacity.h"
#include "net/models/ResponseCoinShopBuy.h"
#include "net/models/ResponseCoinShopList.h"
#include "net/models/ResponseCoinShopRecoverSp.h"
#include "net/models/ResponseCoinShopUseSp.h"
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
#include "net/models/ResponseStoryList.h"
#include "tests/net/ReplySamples.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Models;

using nettest::ReplySample;
using nettest::Sample;

// RegisterSamples records each row's name and hands the table back unchanged, so building this
// constant at start-up claims the samples before the tests run. The type and the string of a row
// are not tied together by the compiler: the type picks the model that is filled, the string picks
// the two files that are read. A row with the wrong string would check one model against another's
// sample. Every name needs a committed .json and .mpac file, since a missing one fails its test,
// and may stand in one table only, since the twin tests expect a count of 1.
const std::vector<ReplySample> kSamples = nettest::RegisterSamples({
    Sample<ResponseAchievementList>("ResponseAchievementList"),
    Sample<ResponseAnnounceList>("ResponseAnnounceList"),
    Sample<ResponseBannerList>("ResponseBannerList"),
    Sample<ResponseBattleCreate>("ResponseBattleCreate"),
    Sample<ResponseBattleResult>("ResponseBattleResult"),
    Sample<ResponseBattleSupporters>("ResponseBattleSupporters"),
    Sample<ResponseCoinShopAddDeckCapacity>("ResponseCoinShopAddDeckCapacity"),
    Sample<ResponseCoinShopAddWeaponCapacity>("ResponseCoinShopAddWeaponCapacity"),
    Sample<ResponseCoinShopBuy>("ResponseCoinShopBuy"),
    Sample<ResponseCoinShopList>("ResponseCoinShopList"),
    Sample<ResponseCoinShopRecoverSp>("ResponseCoinShopRecoverSp"),
    Sample<ResponseCoinShopUseSp>("ResponseCoinShopUseSp"),
    Sample<ResponseExchangeShopBuy>("ResponseExchangeShopBuy"),
    Sample<ResponseExchangeShopList>("ResponseExchangeShopList"),
    Sample<ResponseExchangeShopReplaceShelvesByCoin>("ResponseExchangeShopReplaceShelvesByCoin"),
    Sample<ResponseFriendAdd>("ResponseFriendAdd"),
    Sample<ResponseFriendList>("ResponseFriendList"),
    Sample<ResponseFriendRandomUsers>("ResponseFriendRandomUsers"),
    Sample<ResponseFriendRanking>("ResponseFriendRanking"),
    Sample<ResponseFriendRemove>("ResponseFriendRemove"),
    Sample<ResponseFriendSearchId>("ResponseFriendSearchId"),
    Sample<ResponseItemGet>("ResponseItemGet"),
    Sample<ResponseLotteryCast>("ResponseLotteryCast"),
    Sample<ResponseLotteryLineup>("ResponseLotteryLineup"),
    Sample<ResponseLotteryList>("ResponseLotteryList"),
    Sample<ResponseLotteryReset>("ResponseLotteryReset"),
    Sample<ResponseLotteryStatus>("ResponseLotteryStatus"),
    Sample<ResponseOrderList>("ResponseOrderList"),
    Sample<ResponseOrderResult>("ResponseOrderResult"),
    Sample<ResponsePresentDebugAdd>("ResponsePresentDebugAdd"),
    Sample<ResponsePresentHistory>("ResponsePresentHistory"),
    Sample<ResponsePresentList>("ResponsePresentList"),
    Sample<ResponsePresentReceive>("ResponsePresentReceive"),
    Sample<ResponseRankingList>("ResponseRankingList"),
    Sample<ResponseRankingPointReward>("ResponseRankingPointReward"),
    Sample<ResponseRankingResult>("ResponseRankingResult"),
    Sample<ResponseRankingUser>("ResponseRankingUser"),
    Sample<ResponseReceivedAchievement>("ResponseReceivedAchievement"),
    Sample<ResponseShopList>("ResponseShopList"),
    Sample<ResponseShopOrder>("ResponseShopOrder"),
    Sample<ResponseShopPurchase>("ResponseShopPurchase"),
    Sample<ResponseShopVerify>("ResponseShopVerify"),
    Sample<ResponseStoryList>("ResponseStoryList"),
});

// The row comes in through WithParamInterface rather than TestWithParam because EngineTest already
// brings the ::testing::Test base; TestWithParam would add a second one and make the conversion to
// it ambiguous. The class adds nothing of its own, so each case runs inside EngineTest's set-up
// and tear-down.
class ReplySampleModels : public engine::testing::EngineTest, public ::testing::WithParamInterface<ReplySample> {};

// check is the ExpectSampleReadsAlike instance that Sample<M> stored in the row, so the model type
// is fixed there and only the name travels at run time. The ResponseShopList row reads
// ResponseShopList.json and ResponseShopList.mpac into that model and compares what both write
// back. A fatal assertion inside leaves only that function, so code added after this call would
// still run.
TEST_P(ReplySampleModels, ReadsItsSampleAlikeInBothFormats) { GetParam().check(GetParam().model); }

// The generator names each case after its model instead of its index, for example
// Replies/ReplySampleModels.ReadsItsSampleAlikeInBothFormats/ResponseShopList. GoogleTest wants
// these names unique and made of letters, digits and underscores, so a row repeated in the table
// would stop the run. kSamples has to stay above this in the same source file so that it is filled
// before ValuesIn copies it.
INSTANTIATE_TEST_SUITE_P(Replies, ReplySampleModels, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<ReplySample>& info) { return std::string(info.param.model); });

}  // namespace
