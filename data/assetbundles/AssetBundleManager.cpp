/*
 * Keeps reference-counted asset bundles: requests take references, releases give them back, and a
 * per-frame step takes in finished downloads and unloads what nobody holds. A name waits in the
 * queue if no slot is free, moves to the downloads, and ends among the loaded bundles or in the
 * error list. Operations created by the load calls are stepped last in the frame, after that
 * frame's arrivals have been filed. All of it shares one State, reached through S(). The manifest
 * has to be loaded first through Initialize, because ordinary names are checked against it.
 */
#include "data/assetbundles/AssetBundleManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "app/ApplicationEnvironment.h"
#include "app/ServiceSlot.h"
#include "app/text/GameTextManager.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/detail/SceneObjectImpl.h"
#include "platform/bundles/BundleCache.h"

namespace AssetBundles {
namespace {

constexpr const char* kErrorSe = "SE_SYS_ERROR";
constexpr const char* kDevServerKey = "DevelopmentAssetBundleServerURL";

struct State {
  engine::Ref<AssetBundleManager> instance;
  int maxConcurrency = AssetBundleManager::DefaultMaxConcurrency;
  LogMode logMode = LogMode::All;
  std::string baseUrl;
  std::vector<std::string> activeVariants;
  engine::Ref<engine::AssetBundleManifest> manifest;
  // Keyed by the exact name given to LoadAssetBundleInternal. An entry whose count has dropped
  // below 1 stays until the next sweep in Step.
  std::unordered_map<std::string, LoadedAssetBundle> loaded;
  // Requests that found no free slot. A name can appear several times, once per reference asked
  // for.
  std::deque<RequestAssetBundle> queue;
  // A failed download that waits for a retry stays in here and so goes on using one of the
  // maxConcurrency slots.
  std::map<std::string, std::unique_ptr<NowLoadingAssetBundle>> downloading;
  // Insertion-ordered: names come back in the order they failed.
  std::vector<std::pair<std::string, std::string>> errors;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;
  // Filled when a name's dependencies are first loaded and then reused, so releases reach the same
  // bundles the loads counted even if the active variants have changed in between.
  std::unordered_map<std::string, std::vector<std::string>> dependencies;
  // Releases that arrived while the bundle was still on its way.
  std::unordered_map<std::string, int> pendingReleases;
  // Set from the first failure until the OK callback or AllClear, so that several failures share
  // one dialog.
  bool openedErrorDialog = false;
  std::shared_ptr<platform::IBundleDownloader> downloader;
  std::optional<bool> developmentOverride;
};

// The reset hook is registered on the first call. It assigns a fresh State to the same object, so
// a State& stays valid across a reset, while pointers into its containers do not.
State& S() {
  static State state;
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

// The result points into the error list, so it must be used or copied before that list changes.
const std::string* FindError(const std::string& name) {
  for (const auto& [n, text] : S().errors)
    if (n == name) return &text;
  return nullptr;
}

// The first text for a name wins; later ones are dropped until the list is cleared. This keeps the
// list free of duplicate names.
void AddError(const std::string& name, std::string text) {
  if (!FindError(name)) S().errors.emplace_back(name, std::move(text));
}

// The override comes before the environment. With neither present the answer is false, which is
// the stricter case for asset addresses.
bool IsDevelopmentBuild() {
  if (S().developmentOverride) return *S().developmentOverride;
  const app::ApplicationEnvironment* env = app::ApplicationEnvironment::Instance();
  return env && env->IsDevelopmentBuild;
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// A name that could reach outside the asset address's folder, or change the address itself.
bool IsSafeBundleName(const std::string& name) {
  // Percent signs are refused because an escaped dot or slash would pass the split below
  // unnoticed.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find("://") != std::string::npos || name.find('?') != std::string::npos ||
      name.find('#') != std::string::npos || name.find('%') != std::string::npos)
    return false;
  size_t start = 0;
  // Compares whole path parts: "a/../b" splits into "a", ".." and "b" and is refused, while "a..b"
  // is one part and passes. The <= lets a trailing slash yield one last empty part, after which
  // start exceeds the size and the loop ends.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string_view part(name.data() + start, end - start);
    if (part == ".." || part == ".") return false;
    start = end + 1;
  }
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

// compare() clamps to the length of s, so an s shorter than the prefix is simply unequal. An empty
// prefix matches any string.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

// --- platform folder --------------------------------------------------------------------------------

namespace Utility {
// A platform without a case here falls through to an empty folder name.
std::string GetPlatformForAssetBundles(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::IPhonePlayer: return "iOS";
    case engine::RuntimePlatform::LinuxPlayer: return "Linux";  // the headless stand-in's own folder
  }
  return {};
}
std::string GetPlatformName() { return GetPlatformForAssetBundles(engine::Application::Platform()); }
}  // namespace Utility

// --- one download -----------------------------------------------------------------------------------

NowLoadingAssetBundle::NowLoadingAssetBundle(std::string address, std::string contentHash, bool caching, bool retry)
    : url(std::move(address)),
      lastProgressTime(engine::Time::RealtimeSinceStartup()),
      needRetry(retry),
      hash(std::move(contentHash)),
      isCaching(caching) {
  // Start() reads url, hash and isCaching, so it can run only once the initialisers above have set
  // them.
  Start();
}

// A plain download carries no hash. LoadAssetBundleInternal uses that form for the manifest
// bundle, whose hash no manifest supplies.
void NowLoadingAssetBundle::Start() {
  platform::IBundleDownloader& d = AssetBundleManager::Downloader();
  m_Download = isCaching ? d.StartCached(url, hash) : d.StartPlain(url);
}

void NowLoadingAssetBundle::Retry() {
  if (!m_Download) return;
  // A download flagged as timed out may still have completed while the dialog was open. Its bundle
  // is then kept instead of being fetched again, and the next Step files it.
  bool finishedMeanwhile = isTimeout && m_Download->IsDone() && m_Download->Error().empty() && m_Download->Bundle();
  if (!finishedMeanwhile) {
    m_Download.reset();
    Start();
  }
  // Progress restarts at 0, otherwise a new download would have to pass the old high mark before
  // it counted as moving. Clearing errorTreated is what makes Step look at this entry again.
  lastProgress = 0;
  lastProgressTime = engine::Time::RealtimeSinceStartup();
  isTimeout = false;
  errorTreated = false;
}

// --- set-up and state -------------------------------------------------------------------------------

void AssetBundleManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
  // The platform folder is appended directly, so the given path must end in a slash: "base/"
  // becomes "base/Android/".
  std::string url = absolutePath + Utility::GetPlatformName() + "/";
  // Bundles carry code-like content (templates, data): outside development builds only https.
  bool secure = StartsWith(engine::AsciiLower(url), "https://");
  bool devPlain = StartsWith(engine::AsciiLower(url), "http://") && IsDevelopmentBuild();
  if (!secure && !devPlain) {
    // A refusal leaves the previous base address in force.
    Log(LogType::Error, "asset address refused (https only outside development builds): " + absolutePath);
    return;
  }
  S().baseUrl = std::move(url);
}

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
  // The stand-in has no streaming folder served over HTTP; development builds may point at a
  // local asset server instead, so this only keeps the address form.
  std::string folder = engine::Resources::Root();
  std::replace(folder.begin(), folder.end(), '\\', '/');
  // GetAssetBundleURL joins address and bundle name without a separator, so relativePath has to
  // bring its own trailing slash.
  S().baseUrl = "file://" + folder + "/" + relativePath;
}

// Acts only while no base address is set, so an address chosen earlier wins over the configured
// server.
void AssetBundleManager::SetDevelopmentAssetBundleServer() {
  if (!S().baseUrl.empty() || !IsDevelopmentBuild()) return;
  std::string address;
  if (auto text = engine::Resources::Load<engine::TextAsset>("AssetBundleServerURL")) {
    std::string_view all = text->Text();
    size_t start = 0;
    // Takes the first line that is neither blank nor a # comment. Setting address ends the loop,
    // so later lines are ignored.
    while (start <= all.size() && address.empty()) {
      size_t end = all.find('\n', start);
      if (end == std::string_view::npos) end = all.size();
      std::string line = Trim(all.substr(start, end - start));
      if (!line.empty() && line[0] != '#') address = line;
      start = end + 1;
    }
  }
  if (address.empty()) {
    // The fall-back address is configuration too: the build environment recipe names it.
    if (auto recipe = engine::Resources::Load<engine::TextAsset>(app::ApplicationEnvironment::RecipeAssetName)) {
      // The false argument turns parse exceptions off: malformed text gives a discarded value,
      // which fails is_object() and leaves the address empty.
      auto doc = nlohmann::json::parse(recipe->Text(), nullptr, false);
      if (doc.is_object() && doc.contains(kDevServerKey) && doc[kDevServerKey].is_string())
        address = doc[kDevServerKey].get<std::string>();
    }
  }
  address = Trim(address);
  // Trim handles the ends only; a line break inside a JSON string value would otherwise remain in
  // the address.
  std::erase_if(address, [](char c) { return c == '\r' || c == '\n'; });
  if (!address.empty()) SetSourceAssetBundleURL(address);
}

engine::Routine AssetBundleManager::Initialize() {
  while (!Downloader().IsReady()) co_await engine::WaitForNextFrame{};
  // Has to come before the manifest load below, because a download's URL is built from the base
  // address when it starts.
  SetDevelopmentAssetBundleServer();
  std::shared_ptr<AssetBundleLoadOperation> op = Initialize(Utility::GetPlatformName());
  if (!op) op = std::make_shared<AssetBundleNullOperation>();
  while (!op->IsDone()) co_await engine::WaitForNextFrame{};
}

// The manifest bundle is asked for under its plain name, with no lower-casing, suffix or variant,
// since the name here is the platform folder as spelled on the server. The returned operation must
// be awaited before ordinary loads, which do nothing without a manifest.
std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::Initialize(const std::string& manifestName) {
  // The component's LateUpdate drives Step, and without it the load started below would not be
  // taken in.
  EnsureComponent();
  LoadAssetBundleDirect(manifestName, true);
  auto op = std::make_shared<AssetBundleLoadManifestOperation>(
      manifestName, std::string(engine::AssetBundleManifest::kAssetName),
      engine::AssetTypeQuery::Of<engine::AssetBundleManifest>());
  AddOperation(op);
  return op;
}

bool AssetBundleManager::IsInitialized() { return static_cast<bool>(S().manifest); }

// Drops loaded bundles whatever their reference count. Queued requests and running downloads are
// left alone.
void AssetBundleManager::AllUnload() {
  for (auto& [name, b] : S().loaded)
    if (b.m_AssetBundle) b.m_AssetBundle->Unload(false);
  S().loaded.clear();
}

// Goes back to the state before the manifest load. The operations list, the downloader, the
// concurrency limit and the log mode are kept, and the base address too if asked.
void AssetBundleManager::AllClear(bool exceptBaseDownloadingURL) {
  State& s = S();
  AllUnload();
  s.queue.clear();
  for (auto& [name, d] : s.downloading) {
    // A download can be complete without having been filed by Step yet. Its bundle is not in the
    // loaded map, so AllUnload has missed it and it is unloaded here.
    if (d->m_Download && d->m_Download->IsDone() && d->m_Download->Error().empty() && d->m_Download->Bundle())
      d->m_Download->Bundle()->Unload(false);
    d->m_Download.reset();
  }
  s.downloading.clear();
  s.errors.clear();
  s.dependencies.clear();
  s.pendingReleases.clear();
  s.openedErrorDialog = false;
  s.manifest.Reset();
  s.activeVariants.clear();
  if (!exceptBaseDownloadingURL) s.baseUrl.clear();
}

bool AssetBundleManager::CleanCache() { return Downloader().ClearCache(); }

const std::string& AssetBundleManager::BaseDownloadingURL() { return S().baseUrl; }
void AssetBundleManager::SetBaseDownloadingURL(std::string url) { S().baseUrl = std::move(url); }
const std::vector<std::string>& AssetBundleManager::ActiveVariants() { return S().activeVariants; }
void AssetBundleManager::SetActiveVariants(std::vector<std::string> variants) { S().activeVariants = std::move(variants); }
engine::AssetBundleManifest* AssetBundleManager::AssetBundleManifestObject() { return S().manifest.Get(); }
void AssetBundleManager::SetAssetBundleManifestObject(engine::AssetBundleManifest* manifest) { S().manifest = manifest; }
LogMode AssetBundleManager::logMode() { return S().logMode; }
void AssetBundleManager::SetLogMode(LogMode mode) { S().logMode = mode; }
int AssetBundleManager::MaxConcurrency() { return S().maxConcurrency; }
// Affects new starts only; running downloads are not stopped when the limit drops below their
// number. With a limit of 0 or less requests just queue up.
void AssetBundleManager::SetMaxConcurrency(int limit) { S().maxConcurrency = limit; }

void AssetBundleManager::SetDownloader(std::shared_ptr<platform::IBundleDownloader> downloader) {
  S().downloader = std::move(downloader);
}

// Creates the default BundleCache on first use, and again after SetDownloader was given null, so
// callers always get an object.
platform::IBundleDownloader& AssetBundleManager::Downloader() {
  if (!S().downloader) S().downloader = std::make_shared<platform::BundleCache>();
  return *S().downloader;
}

void AssetBundleManager::SetDevelopmentBuildOverride(std::optional<bool> development) {
  S().developmentOverride = development;
}

// --- names and cache queries ------------------------------------------------------------------------

std::string AssetBundleManager::ChangeAssetBundleNameDirect(const std::string& name) {
  return engine::AsciiLower(name) + ".bundle";
}

// "UI/Icons" becomes "ui/icons.bundle", which is then swapped for a variant if the manifest lists
// one for that base name.
std::string AssetBundleManager::GetFormalAssetBundleName(const std::string& name) {
  return RemapVariantName(ChangeAssetBundleNameDirect(name));
}

// Picks the candidate whose variant stands earliest in the active list. With active variants hd,
// sd and candidates "icons.sd.bundle" and "icons.hd.bundle", the ranks are 1 and 0, so
// "icons.bundle" maps to "icons.hd.bundle". Only the part before the first dot is compared, so an
// already mapped name gives the same result again while the active list is unchanged.
std::string AssetBundleManager::RemapVariantName(const std::string& name) {
  engine::AssetBundleManifest* manifest = S().manifest.Get();
  if (!manifest) return name;
  std::string base = name.substr(0, name.find('.'));
  // One below the starting value of best, so a candidate with an inactive variant is still chosen
  // over none, yet loses to any active one.
  constexpr int kNotListed = 2147483646;
  int best = 2147483647;
  const std::string* chosen = nullptr;
  // Must stay alive until the return, because chosen points at one of its elements.
  std::vector<std::string> variants = manifest->GetAllAssetBundlesWithVariant();
  for (const auto& candidate : variants) {
    auto dot = candidate.find('.');
    if (candidate.substr(0, dot) != base) continue;
    std::string variant;
    if (dot != std::string::npos) {
      // The variant is the text between the first and second dot, or up to the end if there is no
      // second: both "icons.hd.bundle" and "icons.hd" give "hd".
      auto next = candidate.find('.', dot + 1);
      variant = candidate.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
    }
    const auto& active = S().activeVariants;
    auto it = std::find(active.begin(), active.end(), variant);
    int rank = it == active.end() ? kNotListed : static_cast<int>(it - active.begin());
    // The strict comparison keeps the first of equally ranked candidates, so the manifest's order
    // decides between inactive variants.
    if (rank < best) {
      best = rank;
      chosen = &candidate;
    }
  }
  return chosen ? *chosen : name;
}

std::string AssetBundleManager::GetAssetBundleURL(const std::string& name) { return S().baseUrl + name; }

std::vector<std::string> AssetBundleManager::GetAllDependencies(const std::string& name) {
  std::vector<std::string> out;
  if (!S().manifest) return out;
  for (const auto& d : S().manifest->GetAllDependencies(name)) out.push_back(RemapVariantName(d));
  return out;
}

// Plain concatenation: a dependency shared by two names appears twice.
std::vector<std::string> AssetBundleManager::GetAllDependencies(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& n : names) {
    auto deps = GetAllDependencies(n);
    out.insert(out.end(), deps.begin(), deps.end());
  }
  return out;
}

// A name must pass all filters; an empty list lets every name through. Null filters are skipped,
// since calling an empty std::function would throw.
std::vector<std::string> AssetBundleManager::GetAllAssetBundleNames(const std::vector<AssetBundleFilter>& filters) {
  std::vector<std::string> out;
  if (!S().manifest) return out;
  for (const auto& n : S().manifest->GetAllAssetBundles())
    if (std::all_of(filters.begin(), filters.end(), [&](const AssetBundleFilter& f) { return !f || f(n); }))
      out.push_back(n);
  return out;
}

std::vector<std::string> AssetBundleManager::GetAllAssetBundleNames(const std::string& prefix) {
  return GetAllAssetBundleNames({[prefix](const std::string& n) { return StartsWith(n, prefix); }});
}

// Asks for the pair of current address and manifest hash, so the answer depends on the base
// address in force. A name outside the manifest counts as not cached.
bool AssetBundleManager::IsCachedAssetBundle(const std::string& name) {
  if (!S().manifest || !S().manifest->Contains(name)) return false;
  return Downloader().IsVersionCached(GetAssetBundleURL(name), S().manifest->GetAssetBundleHash(name));
}

std::vector<std::string> AssetBundleManager::GetCachedAssetBundleNames() {
  std::vector<std::string> out;
  for (const auto& n : GetAllAssetBundleNames()) if (IsCachedAssetBundle(n)) out.push_back(n);
  return out;
}

std::vector<std::string> AssetBundleManager::GetUncachedAssetBundleNames() { return GetAllUncachedAssetBundleNames({}); }

std::vector<std::string> AssetBundleManager::GetAllUncachedAssetBundleNames(const std::vector<AssetBundleFilter>& filters) {
  std::vector<std::string> out;
  for (const auto& n : GetAllAssetBundleNames(filters)) if (!IsCachedAssetBundle(n)) out.push_back(n);
  return out;
}

// Stops at the first uncached name. Before the manifest is loaded the name list is empty and the
// answer is false.
bool AssetBundleManager::IsNeedUpdateAllAssetBundles() {
  for (const auto& n : GetAllAssetBundleNames()) if (!IsCachedAssetBundle(n)) return true;
  return false;
}

bool AssetBundleManager::NameIsFullPath(const std::string& assetName) {
  return StartsWith(engine::AsciiLower(assetName), "assets/");
}

// Covers loaded and downloading bundles; a name that is still queued gives false.
bool AssetBundleManager::IsAlreadyProcessed(const std::string& name) {
  return S().loaded.contains(name) || S().downloading.contains(name);
}

// --- references -------------------------------------------------------------------------------------

void AssetBundleManager::LoadAssetBundle(const std::string& name) {
  LoadAssetBundleDirect(GetFormalAssetBundleName(name), false);
}

// Takes one reference on the bundle and one on each dependency, asking for the dependencies first.
// Without a manifest an ordinary load returns silently and takes none. A failing ordinary bundle
// waits for the retry dialog, whereas a failing manifest bundle goes to the error list.
void AssetBundleManager::LoadAssetBundleDirect(const std::string& name, bool isLoadingAssetBundleManifest) {
  if (!isLoadingAssetBundleManifest) {
    if (!S().manifest) return;
    LoadDependencies(name, true);
  }
  LoadAssetBundleInternal(name, isLoadingAssetBundleManifest, !isLoadingAssetBundleManifest);
}

// Takes references on each call, not just the first, because UnloadAssetBundleDirect gives them
// back on each release.
void AssetBundleManager::LoadDependencies(const std::string& name, bool needRetry) {
  State& s = S();
  if (!s.manifest) return;
  auto it = s.dependencies.find(name);
  if (it == s.dependencies.end()) {
    auto deps = s.manifest->GetAllDependencies(name);
    // An empty list is not stored, so a bundle without dependencies has no entry in the map and
    // releases find nothing further to do.
    if (deps.empty()) return;
    for (auto& d : deps) d = RemapVariantName(d);
    it = s.dependencies.emplace(name, std::move(deps)).first;
  }
  // Walks a copy, so the loop does not rely on the map entry staying unchanged during the loads.
  for (const auto& d : std::vector<std::string>(it->second)) LoadAssetBundleInternal(d, false, needRetry);
}

// A loaded or downloading bundle just gains a reference. Otherwise the name is checked and then
// either started or queued. Expects the final name, with variant settled.
void AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool ignoreCaching, bool needRetry) {
  State& s = S();
  if (auto it = s.loaded.find(name); it != s.loaded.end()) {
    ++it->second.m_ReferencedCount;
    return;
  }
  if (auto it = s.downloading.find(name); it != s.downloading.end()) {
    ++it->second->m_ReferencedCount;
    return;
  }
  // Ordinary bundles are named by the manifest only; the manifest bundle is the platform folder.
  bool listed = ignoreCaching ? IsSafeBundleName(name)
                              : (s.manifest && s.manifest->Contains(name) && IsSafeBundleName(name));
  // Past this check an ordinary name implies that a manifest exists, which the hash lookup below
  // relies on. The error is recorded so that whoever waits for this name can find it through
  // GetLoadedAssetBundle.
  if (!listed) {
    AddError(name, name + " is not a bundle of the manifest.");
    Log(LogType::Error, "refused bundle name " + name);
    return;
  }
  if (static_cast<int>(s.downloading.size()) < s.maxConcurrency) {
    std::string hash = ignoreCaching ? std::string() : s.manifest->GetAssetBundleHash(name);
    s.downloading.emplace(name, std::make_unique<NowLoadingAssetBundle>(GetAssetBundleURL(name), std::move(hash),
                                                                        !ignoreCaching, needRetry));
  } else {
    // No reference is counted yet. When Step replays the queue, the first entry for a name starts
    // the download and further entries add their reference to it.
    s.queue.push_back({name, needRetry});
  }
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name, bool unloadDependencies) {
  UnloadAssetBundleDirect(GetFormalAssetBundleName(name), unloadDependencies);
}

// Mirror of LoadAssetBundleDirect. It releases the stored dependency list instead of asking the
// manifest again, so the counts match what was taken.
void AssetBundleManager::UnloadAssetBundleDirect(const std::string& name, bool unloadDependencies) {
  UnloadAssetBundleInternal(name);
  if (!unloadDependencies) return;
  if (auto it = S().dependencies.find(name); it != S().dependencies.end())
    for (const auto& d : std::vector<std::string>(it->second)) UnloadAssetBundleInternal(d);
}

// Only lowers a count; the unloading itself is left to the sweep in Step, so a bundle released and
// requested again before that stays loaded. Returns false if there was nothing to release.
bool AssetBundleManager::UnloadAssetBundleInternal(const std::string& name) {
  State& s = S();
  std::string error;
  // Dependencies are not checked here, since a bundle must be releasable even if one of them is
  // absent or has failed.
  if (LoadedAssetBundle* b = GetLoadedAssetBundle(name, error, false)) {
    if (b->m_ReferencedCount <= 0) {
      Log(LogType::Warning, "release of " + name + " ignored: no reference is held");
      return false;
    }
    --b->m_ReferencedCount;
    return true;
  }
  bool onItsWay = s.downloading.contains(name) ||
                  std::any_of(s.queue.begin(), s.queue.end(), [&](const RequestAssetBundle& r) { return r.assetBundleName == name; });
  if (onItsWay) {
    // The final count is not known until the bundle arrives, so the release is noted and Step
    // subtracts it then.
    ++s.pendingReleases[name];
    return true;
  }
  Log(LogType::Warning, "release of " + name + " ignored: not loaded");
  return false;
}

// The result and error are read together. Null with an empty error means not ready yet, null with
// a text means the bundle itself failed. A bundle with a text means that a dependency failed, and
// a bundle with an empty error is ready. A recorded error hides even a loaded bundle until the
// error list is cleared.
LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& name, std::string& error,
                                                            bool checkDependency) {
  State& s = S();
  error.clear();
  if (const std::string* e = FindError(name)) {
    error = *e;
    return nullptr;
  }
  auto it = s.loaded.find(name);
  if (it == s.loaded.end()) return nullptr;
  if (checkDependency) {
    if (auto deps = s.dependencies.find(name); deps != s.dependencies.end())
      for (const auto& d : deps->second) {
        // Dependencies are tested in list order and the first one that failed or is absent decides
        // the result.
        if (const std::string* e = FindError(d)) {
          error = *e;
          return &it->second;
        }
        if (!s.loaded.contains(d)) return nullptr;
      }
  }
  return &it->second;
}

// Immediate lookup that takes no reference. The suffix is added but case and variant are not
// handled, so "icons.hd" finds "icons.hd.bundle" while "Icons" does not find "icons.bundle".
engine::Object* AssetBundleManager::GetLoadedAssetUntyped(const std::string& bundleName, const std::string& assetName,
                                                          const engine::AssetTypeQuery& type) {
  auto it = S().loaded.find(bundleName + ".bundle");
  if (it == S().loaded.end() || !it->second.m_AssetBundle) return nullptr;
  return it->second.m_AssetBundle->LoadAsset(assetName, type);
}

// --- loads ------------------------------------------------------------------------------------------

void AssetBundleManager::AddOperation(std::shared_ptr<AssetBundleLoadOperation> op) {
  S().operations.push_back(std::move(op));
}

// The caller gets an operation even if the bundle name was refused. The reference taken here has
// to be given back through UnloadAssetBundle.
std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& bundleName,
                                                                                  const std::string& assetName,
                                                                                  const engine::AssetTypeQuery& type,
                                                                                  bool /*canBeNull*/) {
  std::string name = GetFormalAssetBundleName(bundleName);
  LoadAssetBundleDirect(name, false);
  auto op = std::make_shared<AssetBundleLoadAssetOperationFull>(name, engine::AsciiLower(assetName), type);
  AddOperation(op);
  return op;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetsAsync(const std::string& bundleName,
                                                                                   const engine::AssetTypeQuery& type) {
  std::string name = GetFormalAssetBundleName(bundleName);
  LoadAssetBundleDirect(name, false);
  auto op = std::make_shared<AssetBundleLoadAssetOperationAll>(name, type);
  AddOperation(op);
  return op;
}

std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(const std::string& bundleName,
                                                                                  const std::string& levelName,
                                                                                  bool isAdditive) {
  // The name is used as given apart from the variant, without the lower-casing and suffix that the
  // asset loads apply, so callers pass the full bundle name.
  std::string name = RemapVariantName(bundleName);
  LoadAssetBundleDirect(name, false);
  auto op = std::make_shared<AssetBundleLoadLevelOperation>(name, levelName, isAdditive);
  AddOperation(op);
  return op;
}

std::shared_ptr<AssetBundleUpdateOperation> AssetBundleManager::UpdateAssetBundlesAsync(
    const std::vector<std::string>& names) {
  // One reference per distinct name, as the operation gives one back per distinct name.
  std::set<std::string> seen;
  // Loads the listed bundles without their dependencies, and with retry off, so a failure lands in
  // the error list instead of opening the dialog.
  for (const auto& n : names)
    if (seen.insert(n).second) LoadAssetBundleInternal(n, false, false);
  auto op = std::make_shared<AssetBundleUpdateOperationAll>(names, true);
  AddOperation(op);
  return op;
}

std::shared_ptr<AssetBundleUpdateOperation> AssetBundleManager::UpdateAllAssetBundlesAsync(const std::string& prefix) {
  std::vector<std::string> names;
  // Bundles already cached are skipped, so the list can be empty.
  for (const auto& n : GetUncachedAssetBundleNames())
    if (prefix.empty() || StartsWith(n, prefix)) names.push_back(n);
  return UpdateAssetBundlesAsync(names);
}

std::shared_ptr<AssetBundleLoadAssetsOperation> AssetBundleManager::LoadAllAssetsAsync(
    const std::vector<std::string>& names) {
  // Goes straight to the internal load, so names must be in final form and dependencies are not
  // added. Failures wait for the retry dialog.
  for (const auto& n : names) LoadAssetBundleInternal(n, false, true);
  auto op = std::make_shared<AssetBundleLoadAssetsOperationAll>(names);
  AddOperation(op);
  return op;
}

std::shared_ptr<AssetBundleLoadAssetsOperation> AssetBundleManager::LoadAllAssetsAsync(const std::string& prefix) {
  return LoadAllAssetsAsync(prefix.empty() ? GetAllAssetBundleNames() : GetAllAssetBundleNames(prefix));
}

// --- failures ---------------------------------------------------------------------------------------

std::vector<std::string> AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear() {
  std::vector<std::string> names;
  for (const auto& [n, text] : S().errors) names.push_back(n);
  // Clearing makes the names usable again: GetLoadedAssetBundle stops reporting them as failed. An
  // operation that has not picked up its error by now will no longer find it.
  S().errors.clear();
  return names;
}

// Restarts only downloads that Step has already marked as failed; running ones keep their
// progress.
void AssetBundleManager::AllRetry() {
  for (auto& [name, d] : S().downloading)
    if (d->errorTreated) d->Retry();
}

// One dialog stands for all failures. Downloads that fail while it is open are covered by the same
// OK, because AllRetry goes through all marked entries.
void AssetBundleManager::OpenErrorDialog() {
  State& s = S();
  if (s.openedErrorDialog) return;
  s.openedErrorDialog = true;
  std::string text = kRetryLabel;
  if (foundation::ComponentSingleton<app::GameTextManager>::IsExist())
    text = app::GameTextManager::Instance()->GetText(kRetryLabel);
  IAssetBundleRetryDialog* dialog = app::ServiceSlot<IAssetBundleRetryDialog>::Get();
  if (!dialog) {
    Log(LogType::Error, "no retry dialog installed; failed downloads wait");
    // The flag stays set here, so the message is logged once rather than for each failure. The
    // downloads keep their slots until AllRetry or AllClear.
    return;
  }
  // The callback may outlive a world reset. Comparing generations keeps a late OK from retrying
  // downloads of the next world.
  unsigned generation = engine::World::Generation();
  dialog->OpenOk(text, kErrorSe, [generation] {
    if (engine::World::Generation() != generation) return;
    AllRetry();
    S().openedErrorDialog = false;
  });
}

// --- counters ---------------------------------------------------------------------------------------

int AssetBundleManager::RequestAssetBundlesCount() { return static_cast<int>(S().queue.size()); }
int AssetBundleManager::DownloadingBundlesCount() { return static_cast<int>(S().downloading.size()); }
int AssetBundleManager::InProgressOperationsCount() { return static_cast<int>(S().operations.size()); }
// Includes operations, so work counts as going on after the last download while an operation still
// has steps to do.
bool AssetBundleManager::NowWorking() {
  return RequestAssetBundlesCount() > 0 || DownloadingBundlesCount() > 0 || InProgressOperationsCount() > 0;
}
bool AssetBundleManager::IsErrorDialogOpen() { return S().openedErrorDialog; }

// Only the Error type is written out, through LogWarning; messages of type Warning produce no
// output.
void AssetBundleManager::Log(LogType type, const std::string& text) {
  if (type == LogType::Error) engine::Debug::LogWarning("AssetBundleManager: " + text);
}

// --- the per-frame step -----------------------------------------------------------------------------

void AssetBundleManager::Step() {
  // The order matters: finished downloads are filed, freed slots are refilled, unreferenced
  // bundles are unloaded, and the operations run last. An operation can therefore use a bundle
  // that arrived in the same frame, while a release it makes takes effect in the next one.
  State& s = S();
  Downloader().Poll();
  const double now = engine::Time::RealtimeSinceStartup();
  // Names are collected and erased after the loop, since erasing the current entry inside it would
  // invalidate the iterator.
  std::vector<std::string> finished;
  for (auto& [name, d] : s.downloading) {
    // Already reported and waiting for Retry(); looking at it again would reopen the dialog after
    // each OK.
    if (d->errorTreated) continue;
    if (!d->m_Download) {
      AddError(name, "No download request for bundle " + name);
      finished.push_back(name);
      continue;
    }
    std::string text;
    // Tested before completion, so a download that finishes after being flagged is still reported
    // as a timeout. Retry() then picks up the finished bundle.
    if (d->isTimeout) {
      text = "Timeout downloading bundle " + name + " from " + d->url;
    } else if (!d->m_Download->Error().empty()) {
      text = "Failed downloading bundle " + name + " from " + d->url + ": " + d->m_Download->Error();
    } else if (d->m_Download->IsDone()) {
      if (engine::AssetBundle* bundle = d->m_Download->Bundle()) {
        LoadedAssetBundle entry;
        entry.m_AssetBundle = bundle;
        entry.m_ReferencedCount = d->m_ReferencedCount;
        if (auto p = s.pendingReleases.find(name); p != s.pendingReleases.end()) {
          // With 3 references and 1 noted release the bundle starts at 2. If the releases cover
          // all references it starts at 0 and the sweep below unloads it in this same step.
          entry.m_ReferencedCount = std::max(0, entry.m_ReferencedCount - p->second);
          s.pendingReleases.erase(p);
        }
        s.loaded[name] = std::move(entry);
        finished.push_back(name);
        continue;
      }
      text = name + " is not a valid asset bundle.";
    } else {
      float progress = d->m_Download->Progress();
      // Only a rise in progress resets the clock, so a slow download goes on as long as it moves.
      // The timeout is flagged here and handled in the next step.
      if (progress > d->lastProgress) {
        d->lastProgress = progress;
        d->lastProgressTime = now;
      } else if (now - d->lastProgressTime > NowLoadingAssetBundle::TIMEOUT_SEC) {
        d->isTimeout = true;
      }
      continue;
    }
    if (d->needRetry) {
      // Set before the dialog opens, so that AllRetry includes this download even if the dialog
      // calls back at once.
      d->errorTreated = true;
      OpenErrorDialog();
    } else {
      AddError(name, std::move(text));
      // The bundle will not arrive, and a leftover entry would be subtracted from a later load of
      // the same name.
      s.pendingReleases.erase(name);
      finished.push_back(name);
    }
  }
  for (const auto& name : finished) s.downloading.erase(name);

  if (!s.queue.empty() && static_cast<int>(s.downloading.size()) < s.maxConcurrency) {
    std::deque<RequestAssetBundle> waiting;
    // Replaying may push entries back onto the queue, so the loop runs over a swapped-out copy.
    // With a limit of 4, 3 downloads running and 3 new names waiting, the first one starts and the
    // other two are queued again in the same order.
    waiting.swap(s.queue);
    for (const auto& r : waiting) LoadAssetBundleInternal(r.assetBundleName, false, r.needRetry);
  }

  for (auto it = s.loaded.begin(); it != s.loaded.end();) {
    // Single place where a released bundle is unloaded during normal running; erase() returns the
    // next iterator, so the loop advances only in the other branch.
    if (it->second.m_ReferencedCount < 1) {
      if (it->second.m_AssetBundle) it->second.m_AssetBundle->Unload(false);
      it = s.loaded.erase(it);
    } else {
      ++it;
    }
  }

  // Goes by index and holds its own shared_ptr because Update() may add operations, which can
  // reallocate the vector. After an erase the next operation slides into position i, so i stays.
  for (size_t i = 0; i < s.operations.size();) {
    std::shared_ptr<AssetBundleLoadOperation> op = s.operations[i];
    if (op->Update()) ++i;
    else s.operations.erase(s.operations.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// --- the component ----------------------------------------------------------------------------------

AssetBundleManager* AssetBundleManager::instance() {
  State& s = S();
  // Looks for an existing component only while none is remembered; the result may still be null.
  if (!s.instance) s.instance = engine::FindObjectOfType<AssetBundleManager>();
  return s.instance.Get();
}

// Reuses a component that is already there, so repeated initialisation does not create a second
// one.
void AssetBundleManager::EnsureComponent() {
  if (instance()) return;
  engine::SceneObject* object = engine::SceneObject::Create("AssetBundleManager");
  S().instance = object->AddComponent<AssetBundleManager>();
  engine::DontDestroyOnLoad(object);
}

void AssetBundleManager::LateUpdate() {
  // With several components present only the remembered one steps, so the shared state advances
  // once per frame.
  if (instance() == this) Step();
}

namespace {

// The operation is taken by value, which keeps it alive across the waits. A null operation ends
// the routine without calling done.
engine::Routine DeliverOne(std::shared_ptr<AssetBundleLoadAssetOperation> op, std::function<void(engine::Object*)> done) {
  if (!op) co_return;
  while (!op->IsDone()) co_await engine::WaitForNextFrame{};
  engine::Object* result = nullptr;
  try {
    result = op->GetAsset();
  } catch (const std::exception&) {
    result = nullptr;
  }
  // Called outside the try block, so an exception from the callback is not mistaken for a failed
  // load. A load that threw arrives here as null.
  done(result);
}

// Same path as DeliverOne for a whole list; a GetAssets() that throws is delivered as an empty
// list.
engine::Routine DeliverAll(std::shared_ptr<AssetBundleLoadAssetOperation> op,
                           std::function<void(std::vector<engine::Object*>)> done) {
  if (!op) co_return;
  while (!op->IsDone()) co_await engine::WaitForNextFrame{};
  std::vector<engine::Object*> result;
  try {
    result = op->GetAssets();
  } catch (const std::exception&) {
    result.clear();
  }
  done(std::move(result));
}

}  // namespace

// The wait runs as a routine on the component, so done is called from there and not from within
// this call.
void AssetBundleManager::StartDelivery(std::shared_ptr<AssetBundleLoadAssetOperation> op,
                                       std::function<void(engine::Object*)> done) {
  AssetBundleManager* host = instance();
  if (!host) return;  // without the component nothing delivers
  host->StartRoutine(DeliverOne(std::move(op), std::move(done)));
}

void AssetBundleManager::StartDeliveryAll(std::shared_ptr<AssetBundleLoadAssetOperation> op,
                                          std::function<void(std::vector<engine::Object*>)> done) {
  AssetBundleManager* host = instance();
  // As in StartDelivery, done is not called when there is no component to run the wait.
  if (!host) return;
  host->StartRoutine(DeliverAll(std::move(op), std::move(done)));
}

ENGINE_REGISTER_TYPE(AssetBundleManager);

}  // namespace AssetBundles
