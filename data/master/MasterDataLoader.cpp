/*
 * Fills the master-data store group by group: a bundle is loaded, its bytes are decoded into a
 * detached group, and a separate bind step puts that group into its MasterData slot. LoadAsync
 * leaves its outcome in the shared state, either loadedAsset or isFailed, and the two full-load
 * routines pick it up through TakeLoaded before they start the next group. After the last group
 * the look-ups are rebuilt and isLoaded goes up. AssetBundleDownload stands apart: it fetches
 * bundles into the cache and touches none of this state.
 */
#include "data/master/MasterDataLoader.h"

#include <algorithm>

#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroupReader.h"
#include "engine/Debug.h"
#include "engine/TextAsset.h"
#include "engine/World.h"

namespace Master {
namespace {

using AssetBundles::AssetBundleManager;

struct State {
  bool isLoaded = false;
  std::string status;
  std::shared_ptr<MasterGroupAsset> loadedAsset;
  bool isFailed = false;
  std::string lastError;
  bool running = false;  // a load routine is between its first and last step
};

State& s() {
  static State state;
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

std::string BundleName(std::string_view group) { return "MasterData/" + std::string(group); }

// Set is a template argument so that one body serves all group types. MasterData changes when bind
// is called, not here, so a document that fails halfway never reaches the store; its partly filled
// group is dropped on return.
template <class Group, void (*Set)(std::shared_ptr<Group>)>
std::shared_ptr<MasterGroupAsset> DecodeAs(std::string_view name, std::span<const uint8_t> bytes, std::string* error) {
  auto group = std::make_shared<Group>();
  std::string why = ReadGroup(bytes, *group);
  if (!why.empty()) {
    if (error) *error = std::string(name) + ": " + why;
    return nullptr;
  }
  auto asset = std::make_shared<MasterGroupAsset>();
  asset->name = std::string(name);
  asset->bind = [group = std::move(group)] { Set(group); };
  return asset;
}

// Keeps the flag up for the life of one routine frame, also when the routine is stopped.
struct RunningMark {
  RunningMark() { s().running = true; }
  ~RunningMark() { s().running = false; }
  // A copy's destructor would lower the flag while the routine is still running.
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
};

}  // namespace

bool MasterDataLoader::IsLoaded() { return s().isLoaded; }
const std::string& MasterDataLoader::Status() { return s().status; }
const std::shared_ptr<MasterGroupAsset>& MasterDataLoader::loadedAsset() { return s().loadedAsset; }
bool MasterDataLoader::isFailed() { return s().isFailed; }
const std::string& MasterDataLoader::LastError() { return s().lastError; }

std::string MasterDataLoader::GetMasterDataFormalAssetBundleName(std::string_view masterDataName) {
  return AssetBundleManager::GetFormalAssetBundleName(BundleName(masterDataName));
}

// Forgets the outcome so that the next full load runs again. The running flag is left alone, since
// a routine in progress still owns it and lowers it through its RunningMark.
void MasterDataLoader::Reset() {
  s().isLoaded = false;
  s().status.clear();
  s().loadedAsset.reset();
  s().isFailed = false;
}

std::shared_ptr<MasterGroupAsset> MasterDataLoader::Decode(std::string_view name, std::span<const uint8_t> bytes,
                                                           std::string* error) {
  // Names match exactly, case included. The load routines pass the entries of
  // MasterData::MasterDataList, so an entry added there needs a branch here, or its load ends in
  // the error below.
  if (name == "Person") return DecodeAs<::Master::Person, &MasterData::SetPerson>(name, bytes, error);
  if (name == "Weapon") return DecodeAs<::Master::Weapon, &MasterData::SetWeapon>(name, bytes, error);
  if (name == "Skill") return DecodeAs<::Master::Skill, &MasterData::SetSkill>(name, bytes, error);
  if (name == "Mission") return DecodeAs<::Master::Mission, &MasterData::SetMission>(name, bytes, error);
  if (name == "LoginBonus") return DecodeAs<::Master::LoginBonus, &MasterData::SetLoginBonus>(name, bytes, error);
  if (name == "Achievement") return DecodeAs<::Master::Achievement, &MasterData::SetAchievement>(name, bytes, error);
  if (name == "Item") return DecodeAs<::Master::Item, &MasterData::SetItem>(name, bytes, error);
  if (name == "Scenario") return DecodeAs<::Master::Scenario, &MasterData::SetScenario>(name, bytes, error);
  if (name == "BasecampEventList") return DecodeAs<::Master::BasecampEventList, &MasterData::SetBasecampEventList>(name, bytes, error);
  if (name == "BasecampTalkList") return DecodeAs<::Master::BasecampTalkList, &MasterData::SetBasecampTalkList>(name, bytes, error);
  if (name == "InterruptDescription") return DecodeAs<::Master::InterruptDescription, &MasterData::SetInterruptDescription>(name, bytes, error);
  if (name == "Gasha") return DecodeAs<::Master::Gasha, &MasterData::SetGasha>(name, bytes, error);
  if (name == "UnicodeList") return DecodeAs<::Master::UnicodeList, &MasterData::SetUnicodeList>(name, bytes, error);
  if (name == "BaseBackground") return DecodeAs<::Master::BaseBackground, &MasterData::SetBaseBackground>(name, bytes, error);
  if (name == "DataBaseVoice") return DecodeAs<::Master::DataBaseVoice, &MasterData::SetDataBaseVoice>(name, bytes, error);
  if (error) *error = std::string(name) + ": no such master-data group";
  return nullptr;
}

engine::Routine MasterDataLoader::AssetBundleDownload(std::function<void(bool)> callback) {
  auto report = [&](bool success) {
    if (callback) callback(success);
  };
  while (!AssetBundleManager::IsInitialized()) co_await engine::WaitForNextFrame{};
  (void)AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear();
  std::vector<std::string> uncached;
  for (std::string_view group : MasterData::MasterDataList) {
    // The cache and the updater are asked by formal name, while LoadAsync passes the plain form,
    // such as "MasterData/Item".
    std::string name = GetMasterDataFormalAssetBundleName(group);
    if (!AssetBundleManager::IsCachedAssetBundle(name)) uncached.push_back(std::move(name));
  }
  if (uncached.empty()) {
    report(true);
    co_return;
  }
  auto op = AssetBundleManager::UpdateAssetBundlesAsync(uncached);
  if (!op) {
    report(false);
    co_return;
  }
  while (!op->IsDone()) co_await engine::WaitForNextFrame{};
  bool failed = false;
  // The failure list was emptied before the download began. Names outside uncached belong to other
  // downloads and do not count against this one.
  for (const std::string& name : AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear())
    failed = failed || std::find(uncached.begin(), uncached.end(), name) != uncached.end();
  report(!failed);
}

engine::Routine MasterDataLoader::LoadAsync(std::string masterDataName) {
  // Both outcomes are cleared before the first wait, so the previous group's result is not taken
  // for this one's.
  s().loadedAsset.reset();
  s().isFailed = false;
  auto op = AssetBundleManager::LoadAssetAsync(BundleName(masterDataName), masterDataName,
                                               engine::AssetTypeQuery::Of<engine::TextAsset>(), false);
  while (op && !op->IsDone()) co_await engine::WaitForNextFrame{};
  std::string error;
  const auto* text = op ? op->GetAsset<engine::TextAsset>() : nullptr;
  // Decoding has to finish before the unload below, because text points to an asset from that
  // bundle.
  if (text) s().loadedAsset = Decode(masterDataName, text->Bytes(), &error);
  else error = masterDataName + ": the bundle holds no asset of that name";
  if (!s().loadedAsset) {
    s().isFailed = true;
    s().lastError = error;
    engine::Debug::LogError("master data " + error);
  }
  // The rows live on in the store; the bundle is not needed any more.
  AssetBundleManager::UnloadAssetBundle(BundleName(masterDataName), true);
}

namespace {

// Waits for the group load to end and binds what it produced; a failed group keeps its slot.
bool TakeLoaded() {
  // True means the caller may go on, whether the group was bound or failed; false means ask again
  // next frame. Emptying the slot after the bind keeps an asset from being bound twice.
  if (const auto& asset = s().loadedAsset) {
    asset->bind();
    s().loadedAsset.reset();
    return true;
  }
  return s().isFailed;
}

}  // namespace

engine::Routine MasterDataLoader::LoadMasterDataRoutine(engine::Ref<engine::Behaviour> host) {
  // The routines share one load slot: a second one waits for the first to end.
  while (s().running) co_await engine::WaitForNextFrame{};
  s().status = "Initialized";
  if (s().isLoaded) co_return;
  // No co_await stands between the end of the wait and this mark, so two waiting routines cannot
  // both get past.
  RunningMark mark;
  s().status = "Waiting";
  while (!AssetBundleManager::IsInitialized()) co_await engine::WaitForNextFrame{};
  for (std::string_view group : MasterData::MasterDataList) {
    s().status = std::string(group) + " ...";
    // Without a host the load stops here: groups bound so far stay bound, isLoaded stays false,
    // and a later call starts again from the first group.
    if (!host) co_return;
    host->StartRoutine(LoadAsync(std::string(group)));
    while (!TakeLoaded()) co_await engine::WaitForNextFrame{};
  }
  s().status = "Reset";
  // Has to follow the last bind and come before isLoaded tells callers that the data is ready.
  // Failed groups do not hold isLoaded back.
  MasterData::Reset();
  s().status = "Finished";
  s().isLoaded = true;
}

engine::Routine MasterDataLoader::Initialize() {
  while (s().running) co_await engine::WaitForNextFrame{};
  if (s().isLoaded) co_return;
  RunningMark mark;
  while (!AssetBundleManager::IsInitialized()) co_await engine::WaitForNextFrame{};
  for (std::string_view group : MasterData::MasterDataList) {
    // LoadAsync has run to its end here and left one of its two outcomes, so TakeLoaded succeeds
    // on the first try.
    co_await LoadAsync(std::string(group));
    while (!TakeLoaded()) co_await engine::WaitForNextFrame{};
  }
  MasterData::Reset();
  s().isLoaded = true;
}

}  // namespace Master
