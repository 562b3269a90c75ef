/*
 * Carries out the create, start and finish steps of a battle for the four controller kinds:
 * single, tutorial, master and local. The public calls clear the old outcome and start a routine
 * on the controller itself; the routine picks the step for the kind, which writes its result into
 * the controller's fields, and then reports through one of the two callbacks. An empty error
 * string is the sign of success all the way through. The single battle talks to the server, while
 * the others make their battle from settings on the device. Callbacks supplied by the rest of the
 * game sit in one shared host record, set by Install.
 */
#include "outgame/mission/BattleControllerBackend.h"

#include <utility>

#include "app/GameApp.h"
#include "app/ITitleStartup.h"
#include "app/ServiceSlot.h"
#include "battle/flow/BattleInfoUtility.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/LocalBattleController.h"
#include "battle/flow/MasterBattleController.h"
#include "battle/flow/SharedObject.h"
#include "battle/flow/SingleBattleController.h"
#include "battle/resources/BattleAssets.h"
#include "battle/flow/TutorialBattleController.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "data/master/MissionRows.h"
#include "data/records/RecordBanker.h"
#include "engine/World.h"
#include "net/gameserver/api/Battles.h"
#include "net/lists/APIResponseCache.h"
#include "net/player/User.h"
#include "outgame/mission/BattleRewardUtility.h"
#include "outgame/mission/MasterBattleUtility.h"
#include "outgame/mission/ResultDetailBuilder.h"

namespace OutGame::Mission {
using Outgame::BattleInfoUtility;

using Battle::BattleInfo;
using Battle::BattleRewardData;
using Battle::INetworkBattleController;
namespace Api = Ostrel::Network::Api;
namespace Models = Ostrel::Network::Models;

namespace {

// The fields every controller keeps, whatever its kind.
struct Common {
  // These point into the controller and are good only while it lives. The routines therefore call
  // Access again after waiting and do not carry a Common across the wait.
  int64_t* battleId = nullptr;
  std::string* error = nullptr;
  std::shared_ptr<BattleInfo>* battleInfo = nullptr;
  std::shared_ptr<BattleRewardData>* rewards = nullptr;
  const char* typeName = "";
  engine::Behaviour* behaviour = nullptr;
};

// The controller interface is cast to the concrete class to reach its fields. On a mismatch out
// stays untouched, so Access can try one kind after another on the same record.
template <class T>
bool Take(INetworkBattleController* controller, const char* typeName, Common& out) {
  T* typed = dynamic_cast<T*>(controller);
  if (!typed) return false;
  out = Common{&typed->battleId, &typed->error, &typed->battleInfo, &typed->battleRewardData, typeName, typed};
  return true;
}

// A controller of another kind comes back with behaviour null, which the public calls test before
// they use the other pointers.
Common Access(INetworkBattleController* controller) {
  Common c;
  if (Take<Battle::SingleBattleController>(controller, BattleControllerBackend::kSingleTypeName, c)) return c;
  if (Take<Battle::TutorialBattleController>(controller, BattleControllerBackend::kTutorialTypeName, c)) return c;
  if (Take<Battle::MasterBattleController>(controller, BattleControllerBackend::kMasterTypeName, c)) return c;
  Take<Battle::LocalBattleController>(controller, BattleControllerBackend::kLocalTypeName, c);
  return c;
}

// The reset hook is registered on first use and puts an empty host back when it runs, so old
// callbacks do not stay behind.
BattleControllerHost& HostState() {
  static BattleControllerHost host;
  static engine::ResetHookRegistration reset([] { host = BattleControllerHost{}; });
  return host;
}

// Finishes at once when no startup service is registered.
engine::Routine LoadAssetBundlesAssets() {
  if (app::ITitleStartup* startup = app::ServiceSlot<app::ITitleStartup>::Get()) co_await startup->LoadAssetBundlesAssets();
}

}  // namespace

// The host is stored before the backend goes into the service slot, so a battle begun through the
// slot already finds its callbacks.
std::shared_ptr<BattleControllerBackend> BattleControllerBackend::Install(BattleControllerHost host) {
  HostState() = std::move(host);
  auto backend = std::make_shared<BattleControllerBackend>();
  app::ServiceSlot<Battle::IBattleControllerBackend>::Set(backend);
  return backend;
}

BattleControllerHost& BattleControllerBackend::host() { return HostState(); }

// --- the pieces ------------------------------------------------------------------------------

int32_t BattleControllerBackend::BattleSpeedMode() {
  const auto* banker = data::record::RecordBanker::IsExist() ? data::record::RecordBanker::Instance() : nullptr;
  const auto* record = banker ? banker->battleOptionRecord() : nullptr;
  const int32_t index = record ? record->battleSpeedIndex() : 0;
  // Index 1 gives mode 0 and everything else gives mode 1, including a missing banker or record,
  // which counts as index 0.
  return index != 1 ? 1 : 0;
}

// Without an option record the request keeps its default values apart from the speed and power
// saving fields, which are set in either case.
Api::Actions::Requests::Option BattleControllerBackend::CreateOptionRequest(int32_t speedMode) {
  Api::Actions::Requests::Option request;
  const auto* banker = data::record::RecordBanker::IsExist() ? data::record::RecordBanker::Instance() : nullptr;
  const auto* record = banker ? banker->optionRecord() : nullptr;
  if (record) {
    const auto& data = record->Data();
    // Volumes 0..1 as whole percents, cut off, never rounded up.
    const auto percent = [](float volume) {
      // Written as a negated comparison so that a NaN volume also ends here as 0 and does not
      // reach the integer cast. A volume of 0.999 gives 99, and 1.0 or more gives 100.
      if (!(volume > 0.0f)) return 0;
      if (volume >= 1.0f) return 100;
      return static_cast<int32_t>(volume * 100.0f);
    };
    request.bgm = percent(data.BGMVolume());
    request.se = percent(data.SEVolume());
    request.voice = percent(data.VoiceVolume());
    request.resolution = data.ResolutionFlag() == data::record::ResolutionRecord::high ? 2 : 0;
    request.screen_effect = data.GetOptionItemFlag(data::record::OptionItemRecord::ScreenEffect) ? 1 : 0;
    request.recovery_notice = data.GetOptionItemFlag(data::record::OptionItemRecord::Notice) ? 1 : 0;
    request.shadow_mode = data.ShadowMode() == data::record::ShadowMode::Detail ? 1 : 0;
  }
  request.speed_mode = speedMode;
  request.power_saving = 0;
  return request;
}

// Collects the slot numbers of the first three filled character slots, in slot order, and pads
// with -1. Characters in slots 0 and 2 give 0, 2, -1; a fourth character is ignored.
std::array<int32_t, 3> BattleControllerBackend::DeckPositions(const Models::EntityUserDeck& deck) {
  std::array<int32_t, 3> positions{-1, -1, -1};
  size_t next = 0;
  const auto& ids = deck.CharacterIds();
  for (size_t slot = 0; slot < ids.size() && next < positions.size(); ++slot)
    if (ids[slot]) positions[next++] = static_cast<int32_t>(slot);
  return positions;
}

// Returns null when the mission's master row or the deck is missing. CreateSingle then leaves its
// error empty, and CheckBattleInfo turns the null into the message.
std::shared_ptr<BattleInfo> BattleControllerBackend::CreateBattleInfo(const Models::ResponseBattleCreate& reply,
                                                                      int32_t missionID, int32_t deckNumber) {
  const auto missions = Master::MasterData::Missions();
  const auto mission = missions ? missions->Get(missionID) : nullptr;
  const auto& decks = Ostrel::Network::User::decks();
  const auto deck = decks ? decks->Get(deckNumber) : nullptr;
  if (!mission || !deck) return nullptr;
  const std::array<int32_t, 3> positions = DeckPositions(*deck);
  const auto& buddyIds = deck->BuddyIds();
  const auto& subIds = deck->SubSoulbrandIds();
  // Empty lists for a reply that brings no characters or no monsters, so the call below can take a
  // reference in either case.
  static const std::vector<std::shared_ptr<Models::EntityMemberCharacter>> noCharacters;
  static const BattleInfoUtility::Monsters noMonsters;
  std::shared_ptr<BattleInfo> info = BattleInfoUtility::CreateBattleInfo(
      mission->battle_map, mission->wave_count, mission->bgm, mission->boss_bgm,
      std::vector<std::string>(buddyIds.begin(), buddyIds.end()), std::vector<std::string>(subIds.begin(), subIds.end()),
      deck->pc_user_weapon_id, reply.support_buddy, reply.characters ? *reply.characters : noCharacters,
      reply.monsters ? *reply.monsters : noMonsters, std::vector<int32_t>(positions.begin(), positions.end()));
  // The mission ID is not among the arguments above, so it has to be set on the result.
  if (info) info->id = missionID;
  return info;
}

// Returns an empty text when the battle can go on, which CreateRoutine stores as its error and
// reads as success. The tests go from the outside in, since each one reads through the pointer
// tested before it.
std::string BattleControllerBackend::CheckBattleInfo(const std::string& typeName, const BattleInfo* info) {
  if (!info) return typeName + ".battleInfo == null!!!";
  // The mission battle leaves the asset set to the battle's own loading.
  if (!info->assets) return {};
  if (!info->assets->linkAidRecipe)
    return typeName + ".battleInfo.assets.linkAidRecipe == null!!! Must set because used by BattleStateInit.LoadResources";
  if (!info->assets->performanceSettings)
    return typeName +
           ".battleInfo.assets.performanceSettings == null!!! Must set because used by BattleStateInit.LoadResources";
  return {};
}

std::string BattleControllerBackend::PresentableError(const std::string& error) {
  // A failed call's text may carry what the server sent after its first line.
  std::string text = error.substr(0, error.find_first_of("\r\n"));
  constexpr size_t kLimit = 200;
  if (text.size() > kLimit) {
    // Steps back from the middle of a UTF-8 character to its first byte. If a three-byte character
    // fills bytes 199 to 201, byte 200 is a continuation byte, so the cut moves to 199 and the
    // whole character is dropped.
    size_t cut = kLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
  }
  return text;
}

// Battle 3 loads the asset tutorial_scenario_3.
std::string BattleControllerBackend::TutorialAssetName(int64_t battleId) {
  return std::string("tutorial_scenario_") + std::to_string(battleId);
}

// --- the wrappers ----------------------------------------------------------------------------

void BattleControllerBackend::CreateBattle(INetworkBattleController& controller, int64_t battleId, OnCreated onSuccess,
                                           OnError onError) {
  Common c = Access(&controller);
  // Without a behaviour there is nothing to run a routine on, so the failure is reported right
  // here, before this call returns.
  if (!c.behaviour) {
    if (onError) onError(Battle::BattleUtility::kLoadFailed);
    return;
  }
  *c.battleId = battleId;
  // Both must be emptied before the routine runs: an old error would turn a good battle into a
  // failure, and an old battleInfo would pass the check after a failed creation.
  c.error->clear();
  c.battleInfo->reset();
  c.behaviour->StartRoutine(CreateRoutine(engine::Ref<engine::Behaviour>(c.behaviour), &controller, std::move(onSuccess),
                                          std::move(onError)));
}

// No request is made here. The error callback is used for an unknown controller kind alone; the
// routine takes it but does not call it.
void BattleControllerBackend::StartBattle(INetworkBattleController& controller, OnStarted onSuccess, OnError onError) {
  Common c = Access(&controller);
  if (!c.behaviour) {
    if (onError) onError(Battle::BattleUtility::kStartFailed);
    return;
  }
  c.error->clear();
  c.behaviour->StartRoutine(StartRoutine(engine::Ref<engine::Behaviour>(c.behaviour), std::move(onSuccess), std::move(onError)));
}

void BattleControllerBackend::FinishBattle(INetworkBattleController& controller, OnFinished onSuccess, OnError onError) {
  Common c = Access(&controller);
  if (!c.behaviour) {
    if (onError) onError(Battle::BattleUtility::kFinishFailed);
    return;
  }
  // The battleInfo is kept, unlike in CreateBattle, because the single and tutorial steps compute
  // the rewards from it.
  c.error->clear();
  c.rewards->reset();
  c.behaviour->StartRoutine(FinishRoutine(engine::Ref<engine::Behaviour>(c.behaviour), &controller, std::move(onSuccess),
                                          std::move(onError)));
}

// Waits for the step of the controller's kind, then calls one callback, or none if the controller
// is gone by then. The raw pointer is used after the wait only once host has shown that the object
// still exists, because both refer to the same object.
engine::Routine BattleControllerBackend::CreateRoutine(engine::Ref<engine::Behaviour> host,
                                                       INetworkBattleController* controller, OnCreated onSuccess,
                                                       OnError onError) {
  if (auto* single = dynamic_cast<Battle::SingleBattleController*>(controller))
    co_await CreateSingle(engine::Ref<Battle::SingleBattleController>(single));
  else if (auto* tutorial = dynamic_cast<Battle::TutorialBattleController*>(controller))
    co_await CreateTutorial(engine::Ref<Battle::TutorialBattleController>(tutorial));
  else if (auto* master = dynamic_cast<Battle::MasterBattleController*>(controller))
    co_await CreateMaster(engine::Ref<Battle::MasterBattleController>(master));
  else if (auto* local = dynamic_cast<Battle::LocalBattleController*>(controller))
    co_await CreateLocal(engine::Ref<Battle::LocalBattleController>(local));
  if (!host) co_return;
  Common c = Access(controller);
  // An error set by the step wins over the general check. A failed server call sets none, so for
  // the single battle the text becomes its type name followed by ".battleInfo == null!!!".
  if (c.error->empty()) *c.error = CheckBattleInfo(c.typeName, c.battleInfo->get());
  if (c.error->empty()) {
    if (onSuccess) onSuccess(**c.battleInfo);
  } else if (onError) {
    onError(*c.error);
  }
}

engine::Routine BattleControllerBackend::StartRoutine(engine::Ref<engine::Behaviour> host, OnStarted onSuccess,
                                                      OnError /*onError*/) {
  // The wait puts the success callback in a later frame than the start of this routine.
  co_await engine::WaitForNextFrame{};
  if (!host) co_return;
  if (onSuccess) onSuccess();
}

// Same pattern as CreateRoutine: the step fills the rewards or the error, then the fields are read
// afresh and one callback is called.
engine::Routine BattleControllerBackend::FinishRoutine(engine::Ref<engine::Behaviour> host,
                                                       INetworkBattleController* controller, OnFinished onSuccess,
                                                       OnError onError) {
  if (auto* single = dynamic_cast<Battle::SingleBattleController*>(controller)) {
    co_await FinishSingle(engine::Ref<Battle::SingleBattleController>(single));
  } else if (auto* tutorial = dynamic_cast<Battle::TutorialBattleController*>(controller)) {
    // Computed on the device from an empty reply.
    if (tutorial->battleInfo) {
      // Done in two passes: the first makes the record from the battle and the deck, the second
      // fills that record from the generated reply. Without a battleInfo both are skipped and the
      // missing record becomes the reward error below.
      tutorial->battleRewardData = BattleRewardUtility::CreateBattleRewardData(*tutorial->battleInfo, tutorial->deckNumber);
      BattleRewardUtility::CreateBattleRewardData(BattleRewardUtility::GenerateTutorialResponseBattleResult(),
                                                  *tutorial->battleRewardData, static_cast<int32_t>(tutorial->battleId), {});
    }
    if (tutorial->battleRewardData) {
      if (const auto& handOver = HostState().handOverRewards) handOver(tutorial->battleRewardData);
    } else {
      tutorial->error = kRewardFailed;
    }
  } else if (dynamic_cast<Battle::MasterBattleController*>(controller)) {
    co_await engine::WaitForNextFrame{};
  } else if (auto* local = dynamic_cast<Battle::LocalBattleController*>(controller)) {
    // A fresh empty record, so the success callback gets this controller's own rewards rather than
    // the shared empty one.
    local->battleRewardData = std::make_shared<BattleRewardData>();
    co_await engine::WaitForNextFrame{};
  }
  if (!host) co_return;
  Common c = Access(controller);
  if (c.error->empty()) {
    // A fixed battle hands no rewards back; the caller gets an empty record.
    static const BattleRewardData kNone;
    if (onSuccess) onSuccess(*c.rewards ? **c.rewards : kNone);
  } else if (onError) {
    onError(*c.error);
  }
}

// --- the mission battle ------------------------------------------------------------------------

engine::Routine BattleControllerBackend::CreateSingle(engine::Ref<Battle::SingleBattleController> controller) {
  Api::Battles::Create::Request request;
  request.mission_id = controller->missionID;
  request.deck_number = controller->deckNumber;
  request.support_user_id = controller->helperUserId;
  request.order_mission_id = controller->orderMissionId;
  // Remembered so that FinishSingle can tell whether the player changed the speed since the battle
  // was created.
  controller->battleSpeedMode = BattleSpeedMode();
  Api::Battles::Create call(std::move(request));
  co_await call;
  // The controller may have been destroyed while the call was under way, so it is tested before
  // its fields are touched. The same test follows the other waits in these steps.
  if (!controller) co_return;
  if (!call.IsSuccess() || !call.GetResponseData()) {
    // The framework has shown its dialogs; the missing description says the rest.
    call.Dispose();
    co_return;
  }
  const auto& reply = *call.GetResponseData();
  // The call went through but the server refused the battle: its error code, as decimal text,
  // becomes the error.
  if (!reply.IsSuccess()) {
    controller->error = std::to_string(reply.error_code);
    call.Dispose();
    co_return;
  }
  if (reply.message) {
    controller->battleInfo = CreateBattleInfo(*reply.message, controller->missionID, controller->deckNumber);
    // This ID is what FinishSingle sends back as battle_id, so it is stored only together with a
    // battle that could be built.
    if (controller->battleInfo) controller->battleKey = reply.message->battle_id;
  }
  call.Dispose();
}

engine::Routine BattleControllerBackend::FinishSingle(engine::Ref<Battle::SingleBattleController> controller) {
  using Ostrel::Network::Models::BattleResultType;
  // The outcome is read from the shared battle result. If there is none, the battle is reported as
  // lost.
  const auto outcome = Battle::SharedObject::Get<Battle::BattleResultData>();
  const BattleResultType result = outcome ? outcome->result : BattleResultType::Lose;
  Api::Battles::Result::Request request;
  request.battle_id = controller->battleKey;
  request.detail = ResultDetailBuilder::CreateResultDetail(result, controller->deckNumber, controller->helperUserId);
  // The values before the server applies the battle.
  static const BattleInfo kNoBattle;
  // This must stay ahead of the call: the reply is later written into the same record, beside the
  // values from before the battle.
  controller->battleRewardData = BattleRewardUtility::CreateBattleRewardData(
      controller->battleInfo ? *controller->battleInfo : kNoBattle, controller->deckNumber);
  Api::Battles::Result call(std::move(request));
  co_await call;
  if (!controller) co_return;
  const auto& reply = call.GetResponseData();
  // A failed call, an absent reply and a refusal by the server all end here with the same prefix,
  // and the rewards are not handed over.
  if (!call.IsSuccess() || !reply || !reply->IsSuccess()) {
    controller->error = std::string(kFinishApiFailed) + PresentableError(call.Error());
    call.Dispose();
    co_return;
  }
  // A lost or abandoned battle ends without an error. The success callback receives the record
  // made before the call, and the hand-over, the speed report and the list refresh are all
  // skipped.
  if (result == BattleResultType::Lose || result == BattleResultType::Escape) {
    call.Dispose();
    co_return;
  }
  // A reply without a message drops the record made earlier, so that the test below reports the
  // missing rewards instead of showing values the server did not confirm.
  if (reply->message && controller->battleRewardData)
    BattleRewardUtility::CreateBattleRewardData(*reply->message, *controller->battleRewardData, controller->missionID,
                                                controller->orderMissionId);
  else if (!reply->message)
    controller->battleRewardData.reset();
  call.Dispose();
  if (!controller->battleRewardData) {
    controller->error = kRewardFailed;
    co_return;
  }

  const int32_t speedMode = BattleSpeedMode();
  // The option request is sent only when the speed differs from the one stored at creation, for
  // example mode 1 then and mode 0 now.
  if (speedMode != controller->battleSpeedMode) {
    Api::Actions::Option option(CreateOptionRequest(speedMode));
    co_await option;
    if (!controller) co_return;
    const auto& optionReply = option.GetResponseData();
    // Only an answer that arrived and says no counts as an error here, and it ends the step before
    // the rewards are handed over.
    if (option.IsSuccess() && optionReply && !optionReply->IsSuccess()) {
      controller->error = std::string(kFinishApiFailed) + PresentableError(option.Error());
      option.Dispose();
      co_return;
    }
    // A failed option report has had its dialog; the battle's rewards are still handed over.
    option.Dispose();
  }

  if (const auto& handOver = HostState().handOverRewards) handOver(controller->battleRewardData);
  using Ostrel::Network::Lists::APIResponseCache;
  using Ostrel::Network::Lists::ApiKind;
  if (APIResponseCache::IsExist()) {
    const auto& isOrder = HostState().isOrderMode;
    // The host's own answer comes first; without that callback, a battle with an order mission ID
    // counts as an order. The result decides which of the two lists is asked for again.
    const bool order = isOrder ? isOrder() : !controller->orderMissionId.empty();
    APIResponseCache* cache = APIResponseCache::Instance();
    cache->Request(order ? ApiKind::OrderList : ApiKind::StoryMissionList);
    cache->Refresh(nullptr);
  }
}

// --- the battles without the server --------------------------------------------------------------

engine::Routine BattleControllerBackend::CreateTutorial(engine::Ref<Battle::TutorialBattleController> controller) {
  // Loads the settings asset, makes the battle from a generated copy and gives the bundle back. A
  // load that could not start or found nothing hands null to the generator, and the result is
  // tested before it is used.
  const std::string asset = TutorialAssetName(controller->battleId);
  auto op = AssetBundles::AssetBundleManager::LoadAssetAsync(kTutorialBundle, asset,
                                                             engine::AssetTypeQuery::Of<Battle::MasterBattleSettings>());
  if (op) co_await op;
  if (!controller) co_return;
  auto* loaded = op ? op->GetAsset<Battle::MasterBattleSettings>() : nullptr;
  // The copy is taken before the bundle goes, so the stored asset stays as it is.
  controller->masterBattleSettings =
      MasterBattleSettingsGenerator::Generate(loaded, controller->deckNumber, controller->supportBuddy);
  AssetBundles::AssetBundleManager::UnloadAssetBundle(kTutorialBundle, true);
  // Without its settings the battle cannot be made: reported rather than waited for.
  if (controller->masterBattleSettings)
    controller->battleInfo = MasterBattleUtility::CreateBattleInfo(*controller->masterBattleSettings);
  if (!controller->battleInfo) controller->error = kBattleDataFailed;
}

// Refused with the general load error unless developer battles are allowed. Otherwise the settings
// already on the controller are used, once the asset bundles have been loaded.
engine::Routine BattleControllerBackend::CreateMaster(engine::Ref<Battle::MasterBattleController> controller) {
  if (!Battle::IBattleManager::DeveloperBattlesAllowed()) {
    controller->error = Battle::BattleUtility::kLoadFailed;
    co_return;
  }
  co_await LoadAssetBundlesAssets();
  if (!controller) co_return;
  if (controller->masterBattleSettings)
    controller->battleInfo = MasterBattleUtility::CreateBattleInfo(*controller->masterBattleSettings);
  if (!controller->battleInfo) controller->error = kBattleDataFailed;
}

engine::Routine BattleControllerBackend::CreateLocal(engine::Ref<Battle::LocalBattleController> controller) {
  if (!Battle::IBattleManager::DeveloperBattlesAllowed()) {
    controller->error = Battle::BattleUtility::kLoadFailed;
    co_return;
  }
  // Waits until the app is ready before the bundles are loaded. The controller is tested in each
  // round, so the loop ends if it is destroyed meanwhile.
  while (!app::GameApp::isReady()) {
    co_await engine::WaitForNextFrame{};
    if (!controller) co_return;
  }
  co_await LoadAssetBundlesAssets();
  if (!controller) co_return;
  // Missing settings or a missing recipe set no error here; battleInfo stays null from
  // CreateBattle, and CheckBattleInfo supplies the message.
  if (controller->settings && controller->settings->Recipe())
    controller->battleInfo = controller->settings->Recipe()->Make();
  co_await engine::WaitForNextFrame{};
}

}  // namespace OutGame::Mission
