// Battle result replies into the rewards: one entry per battle character before and after, the
// items those the reply listed, the rank-up told only for a status other than 0.
#include <cstdint>

#include "battle/flow/BattleInfo.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/MissionState.h"
#include "net/apicore/converters/JsonConverter.h"
#include "net/apicore/exceptions/SerializationException.h"
#include "net/models/CommonResponse.h"
#include "net/models/EntityItemAcquireResult.h"
#include "outgame/mission/BattleRewardUtility.h"

namespace {

using Ostrel::Network::Models::CommonResponse;
using Ostrel::Network::Models::ResponseBattleResult;
using OutGame::Mission::BattleRewardUtility;

// Rewards are built in two steps: the first overload makes them from the battle alone, the second
// fills the same object from the reply.
void Check(const ResponseBattleResult& reply) {
  Battle::BattleInfo info;
  // Three distinct ids, fixed here whatever the reply names, so the count of 3 must hold both
  // before and after the reply is applied.
  for (int64_t id : {1, 10, 77}) {
    Battle::ActorInfo actor;
    actor.data.id = id;
    info.characters.push_back(actor);
  }
  auto rewards = BattleRewardUtility::CreateBattleRewardData(info, 1);
  FUZZ_REQUIRE(rewards && rewards->useCharacterList.size() == 3);
  BattleRewardUtility::CreateBattleRewardData(reply, *rewards, 1, "o");
  FUZZ_REQUIRE(rewards->useCharacterList.size() == 3);
  // A missing acquire block or a missing unit list both count as 0, so an acquire block without a
  // list must leave no items.
  const size_t units = reply.acquire && reply.acquire->request_item_units ? reply.acquire->request_item_units->size() : 0;
  if (reply.acquire) FUZZ_REQUIRE(rewards->itemList.size() <= units);
  // A reply without a rank-up block makes the right side false, so the flag must then be false as
  // well.
  FUZZ_REQUIRE(rewards->rankUpInfo->isRankup == (reply.rank_up && reply.rank_up->status != 0));
  (void)rewards->GetAcquirePlayerExp();
  (void)rewards->GetDisplayItemList();
  (void)rewards->GetfirstCrearItem();
  (void)rewards->GetBoostValue(1);
}

}  // namespace

// The converter is static and survives from one input to the next, while the world and its mission
// state are set up anew each time, the world first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WorldScope world;
  fuzz::InstallMissionState();
  static ApiCore::Converters::JsonConverter converter;
  fuzz::StubCall call("/game_server/api/battles/result.json");
  try {
    ApiCore::ModelRef model = converter.DeserializeObject(call, ApiCore::Bytes(data, data + size),
                                                          ApiCore::ModelType::Of<CommonResponse<ResponseBattleResult>>());
    // A reply that parses but carries no message is skipped. Only a serialization failure is
    // caught below; another exception type would escape and end the run.
    if (auto response = model.As<CommonResponse<ResponseBattleResult>>(); response && response->message)
      Check(*response->message);
  } catch (const ApiCore::Exceptions::SerializationException&) {
  }
  return 0;
}
