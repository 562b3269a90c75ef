/*
 * Waits for asset bundles and then starts engine requests on them, one Update at a time. Update
 * returns true while it needs another step; for a single asset, a whole bundle or a scene it ends
 * once the request has started, and IsDone tells when that request has finished. A step asks
 * AssetBundleManager for the bundle by name, and neither bundle nor error means asking again next
 * step. The bulk loader drives a bulk download and then follows the requests it left; the
 * handed-over variant needs no manager.
 */
#include "data/assetbundles/AssetBundleLoadOperation.h"

#include <algorithm>

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/SceneObject.h"
#include "engine/Scene.h"

namespace AssetBundles {
namespace {

// Maps the empty message to none, so has_value() alone tells a failure.
std::optional<std::string> AsError(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

// --- single asset ------------------------------------------------------------------------------

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName,
                                                                     engine::AssetTypeQuery type)
    : m_AssetBundleName(std::move(bundleName)), m_AssetName(std::move(assetName)), m_Type(std::move(type)) {}

bool AssetBundleLoadAssetOperationFull::Update() {
  if (m_Request) return false;
  std::string error;
  LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, error, true);
  m_DownloadingError = AsError(error);
  // A failure leaves the per-frame list once reported: IsDone() is true from this step on.
  if (!bundle || !bundle->m_AssetBundle) return !m_DownloadingError;
  m_Request = bundle->m_AssetBundle->LoadAssetAsync(m_AssetName, m_Type);
  // Without a request the operation stays listed and the next step tries again.
  return !m_Request;
}

bool AssetBundleLoadAssetOperationFull::IsDone() const {
  if (m_Request) return m_Request->IsDone();
  return m_DownloadingError.has_value();
}

engine::Object* AssetBundleLoadAssetOperationFull::GetAsset() const {
  return m_Request && m_Request->IsDone() ? m_Request->Asset() : nullptr;
}

// The base step returns false once the request has started. Its result is ignored here, so that
// stepping goes on until the manifest has arrived and can be handed to the manager; returning
// false then ends it.
bool AssetBundleLoadManifestOperation::Update() {
  AssetBundleLoadAssetOperationFull::Update();
  if (m_Request && m_Request->IsDone()) {
    AssetBundleManager::SetAssetBundleManifestObject(this->GetAsset<engine::AssetBundleManifest>());
    return false;
  }
  return !m_DownloadingError;
}

// --- all assets of one bundle ------------------------------------------------------------------

AssetBundleLoadAssetOperationAll::AssetBundleLoadAssetOperationAll(std::string bundleName, engine::AssetTypeQuery type)
    : m_AssetBundleName(std::move(bundleName)), m_Type(std::move(type)) {}

bool AssetBundleLoadAssetOperationAll::Update() {
  if (m_Request) return false;
  std::string error;
  LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, error, true);
  m_DownloadingError = AsError(error);
  if (!bundle || !bundle->m_AssetBundle) return !m_DownloadingError;
  m_Request = bundle->m_AssetBundle->LoadAllAssetsAsync(m_Type);
  return false;
}

bool AssetBundleLoadAssetOperationAll::IsDone() const {
  if (m_Request) return m_Request->IsDone();
  return m_DownloadingError.has_value();
}

engine::Object* AssetBundleLoadAssetOperationAll::GetAsset() const {
  return m_Request && m_Request->IsDone() ? m_Request->Asset() : nullptr;
}

engine::Object* AssetBundleLoadAssetOperationAll::GetAsset(const std::string& assetName) const {
  if (!m_Request || !m_Request->IsDone()) return nullptr;
  for (engine::Object* o : m_Request->AllAssets())
    if (o->Name() == assetName) return o;  // the first of that name, whatever its type
  return nullptr;
}

std::vector<engine::Object*> AssetBundleLoadAssetOperationAll::GetAssets() const {
  return m_Request ? m_Request->AllAssets() : std::vector<engine::Object*>{};
}

// --- handed-over objects -------------------------------------------------------------------------

AssetBundleLoadAssetOperationSimulation::AssetBundleLoadAssetOperationSimulation(std::vector<engine::Object*> objects) {
  // The objects wait here until the first Update, so the getters give nothing before it.
  for (engine::Object* o : objects) m_ReadySimulatedObjects.emplace_back(o);
}

bool AssetBundleLoadAssetOperationSimulation::Update() {
  // Only the first step moves the list; moving again would replace it with an emptied one.
  if (!m_SimulatedObjects) m_SimulatedObjects = std::move(m_ReadySimulatedObjects);
  return false;
}

engine::Object* AssetBundleLoadAssetOperationSimulation::GetAsset() const {
  return m_SimulatedObjects && !m_SimulatedObjects->empty() ? m_SimulatedObjects->front().Get() : nullptr;
}

engine::Object* AssetBundleLoadAssetOperationSimulation::GetAsset(const std::string& assetName) const {
  if (!m_SimulatedObjects) return nullptr;
  // A single object is returned whatever its name; otherwise the name decides.
  if (m_SimulatedObjects->size() == 1) return m_SimulatedObjects->front().Get();
  for (const auto& o : *m_SimulatedObjects)
    if (o && o->Name() == assetName) return o.Get();
  return nullptr;
}

std::vector<engine::Object*> AssetBundleLoadAssetOperationSimulation::GetAssets() const {
  std::vector<engine::Object*> out;
  if (m_SimulatedObjects)
    for (const auto& o : *m_SimulatedObjects)
      if (o) out.push_back(o.Get());
  return out;
}

// --- scenes ----------------------------------------------------------------------------------------

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName,
                                                             bool isAdditive)
    : m_AssetBundleName(std::move(bundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

bool AssetBundleLoadLevelOperation::Update() {
  if (m_Request) return false;
  std::string error;
  LoadedAssetBundle* bundle = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, error, true);
  m_DownloadingError = AsError(error);
  // Only the bundle's entry is needed, not its archive: the scene is requested from the scene
  // manager by its lower-cased name.
  if (!bundle) return !m_DownloadingError;
  m_Request = engine::SceneManager::LoadSceneAsync(
      engine::AsciiLower(m_LevelName), m_IsAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
  return false;
}

bool AssetBundleLoadLevelOperation::IsDone() const {
  if (m_Request) return m_Request->IsDone();
  return m_DownloadingError.has_value();
}

// --- bulk: download into the cache ------------------------------------------------------------

AssetBundleUpdateOperationAll::AssetBundleUpdateOperationAll(const std::vector<std::string>& names, bool unload)
    : m_Unload(unload) {
  // Duplicates are dropped and first-seen order is kept: a, b, a gives the order a, b and a count
  // of 2.
  for (const auto& n : names)
    if (m_DownloadingAssetBundleNames.insert(n).second) m_Order.push_back(n);
  m_DownloadingCount = static_cast<int>(m_Order.size());
}

// Checks all open names in one step and keeps those with neither bundle nor error for the next.
// The step that settles the last name still returns true; the one after it returns false.
bool AssetBundleUpdateOperationAll::Update() {
  if (m_DownloadingAssetBundleNames.empty()) return false;
  std::vector<std::string> still;
  for (const auto& name : m_Order) {
    std::string error;
    LoadedAssetBundle* bundle = nullptr;
    if (m_Unload) {
      bundle = AssetBundleManager::GetLoadedAssetBundle(name, error, false);
      if (bundle) AssetBundleManager::UnloadAssetBundleDirect(name, false);
    } else {
      bundle = AssetBundleManager::GetLoadedAssetBundle(name, error, true);
      // Requests are kept by name for the bulk loader to follow. A bundle without an archive gets
      // none, yet is settled below like the others.
      if (bundle && bundle->m_AssetBundle)
        m_Requests[name] = bundle->m_AssetBundle->LoadAllAssetsAsync(engine::AssetTypeQuery::Any());
    }
    if (bundle || !error.empty()) {
      // A failed name is settled too but not counted, so the downloaded count can stay below the
      // total.
      if (error.empty()) ++m_DownloadedCount;
      m_DownloadingAssetBundleNames.erase(name);
    } else {
      still.push_back(name);
    }
  }
  m_Order = std::move(still);
  return true;
}

// --- bulk: load every asset of several bundles ------------------------------------------------

AssetBundleLoadAssetsOperationAll::AssetBundleLoadAssetsOperationAll(const std::vector<std::string>& names)
    : m_Count(static_cast<int>(names.size())), m_Operation(names, false) {}

// The inner result is ignored: that operation has nothing left to do once its names are settled,
// while the asset requests may still be running. Stepping it further changes nothing.
bool AssetBundleLoadAssetsOperationAll::Update() {
  m_Operation.Update();
  return !IsDone();
}

// A name that failed has no request, so it does not hold this back.
bool AssetBundleLoadAssetsOperationAll::IsDone() const {
  if (!m_Operation.IsDone()) return false;
  for (const auto& [name, request] : m_Operation.Requests())
    if (!request->IsDone()) return false;
  return true;
}

int AssetBundleLoadAssetsOperationAll::ProcessingCount() const {
  int n = 0;
  for (const auto& [name, request] : m_Operation.Requests())
    if (!request->IsDone()) ++n;
  return n;
}

int AssetBundleLoadAssetsOperationAll::DoneCount() const {
  return static_cast<int>(m_Operation.Requests().size()) - ProcessingCount();
}

// Downloading fills the first half and asset loading the second: with 4 distinct bundles and 3
// finished requests the result is 0.5 + 0.5 * 3 / 4 = 0.875.
float AssetBundleLoadAssetsOperationAll::Progress() const {
  if (!m_Operation.IsDone()) return 0.5f * m_Operation.Progress();
  // An empty list counts as complete, which also avoids a division by zero.
  if (m_Count < 1) return 1.0f;
  return 0.5f + 0.5f * static_cast<float>(DoneCount()) / static_cast<float>(m_Count);
}

std::vector<engine::Object*> AssetBundleLoadAssetsOperationAll::GetAssets() const {
  std::vector<engine::Object*> out;
  if (!IsDone()) return out;
  for (const auto& [name, request] : m_Operation.Requests())
    for (engine::Object* o : request->AllAssets()) out.push_back(o);
  return out;
}

// Gathers matches from all the bundles, so several objects can share the name; the list is empty
// until the whole load is done.
std::vector<engine::Object*> AssetBundleLoadAssetsOperationAll::GetAssets(const std::string& name) const {
  std::vector<engine::Object*> out;
  for (engine::Object* o : GetAssets())
    if (o->Name() == name) out.push_back(o);
  return out;
}

}  // namespace AssetBundles
