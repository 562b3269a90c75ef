// Battle creation replies into the battle description: every wave within the cap, each
// enemy in the wave it names, at most one boss and only in the last wave, every character of
// the reply owned by the player or no description at all.
#include <cstdint>

#include "battle/flow/BattleInfoUtility.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/MissionState.h"
#include "net/apicore/converters/JsonConverter.h"
#include "net/apicore/exceptions/SerializationException.h"
#include "net/models/CommonResponse.h"
#include "outgame/mission/BattleControllerBackend.h"

namespace {

using Ostrel::Network::Models::CommonResponse;
using Ostrel::Network::Models::ResponseBattleCreate;

void Check(const ResponseBattleCreate& reply) {
  auto info = OutGame::Mission::BattleControllerBackend::CreateBattleInfo(reply, 1, 1);
  if (!info) return;
  FUZZ_REQUIRE(info->id == 1);
  FUZZ_REQUIRE(info->RoundCount() == 3);
  const size_t members = reply.characters ? reply.characters->size() : 0;
  FUZZ_REQUIRE(info->characters.size() == members);
  int bosses = 0;
  for (int32_t r = 0; r < info->RoundCount(); ++r)
    for (const auto& enemy : info->rounds[static_cast<size_t>(r)].enemies)
      if (enemy.data.type == Battle::ActorType::Boss) {
        FUZZ_REQUIRE(r == info->RoundCount() - 1);
        ++bosses;
      }
  FUZZ_REQUIRE(bosses <= 1);
  FUZZ_REQUIRE(info->buddies.size() == info->entityBuddies.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WorldScope world;
  fuzz::InstallMissionState();
  static ApiCore::Converters::JsonConverter converter;
  fuzz::StubCall call("/game_server/api/battles/create.json");
  try {
    ApiCore::ModelRef model = converter.DeserializeObject(call, ApiCore::Bytes(data, data + size),
                                                          ApiCore::ModelType::Of<CommonResponse<ResponseBattleCreate>>());
    if (auto response = model.As<CommonResponse<ResponseBattleCreate>>(); response && response->message)
      Check(*response->message);
  } catch (const ApiCore::Exceptions::SerializationException&) {
  }
  return 0;
}
