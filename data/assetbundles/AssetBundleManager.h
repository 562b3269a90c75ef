/*
 * Bundle loading is declared here as static calls over state shared by the whole class. The
 * untyped loads return an operation that the caller can poll; the callback templates start the
 * same loads, hand the operation to a private delivery call and cast the plain engine objects that
 * come back to T. Separate records describe a requested bundle, one on its way and a loaded one,
 * and the last two carry reference counts that start at 1. Whoever loads a bundle gives its
 * reference back through UnloadAssetBundle once the assets are no longer needed.
 */
#pragma once
// The single gateway to asset bundles: the manifest, the download queue within a parallel
// limit, reference counts, the stall rule and one shared retry dialog. All state is class-wide;
// the component only hosts the delivery routines and the late per-frame step.
//
// Safe forms kept here: bundles come only from the configured asset address (https outside
// development builds); bundle names come only from the manifest, and a name that is not listed
// or would leave the address's folder is refused with an error; a release of a bundle whose
// count is 0 is ignored (logged), and one that arrives while the bundle is on its way is
// applied when it arrives; a failed load operation leaves the per-frame list once it reports done.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/assetbundles/AssetBundleLoadOperation.h"
#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "platform/bundles/BundleDownload.h"

namespace AssetBundles {

// The pointer can be null: the manager's template passes the result of a dynamic_cast, so a
// missing asset and one of another type look the same to the callback.
template <class T>
using OnLoadAssetCallback = std::function<void(T*)>;
// Entries are never null when they come from LoadAssetsAsync below, but the list itself can be
// empty.
template <class T>
using OnLoadAssetsCallback = std::function<void(std::vector<T*>)>;
using AssetBundleFilter = std::function<bool(const std::string&)>;

enum class LogMode { All = 0, JustErrors = 1 };
enum class LogType { Info = 0, Warning = 1, Error = 2 };

// A bundle that has arrived, together with the number of users that still need it.
class LoadedAssetBundle {
 public:
  engine::Ref<engine::AssetBundle> m_AssetBundle;
  // Starts at 1 because the load that brought the bundle in is itself the first user; further
  // users add to it.
  int m_ReferencedCount = 1;
};

struct RequestAssetBundle {
  std::string assetBundleName;
  bool needRetry = false;
};

// One bundle on its way. The unique_ptr member makes this type impossible to copy, so a container
// has to move entries or hold them by pointer, and destroying an entry destroys its download
// object too.
class NowLoadingAssetBundle {
 public:
  static constexpr float TIMEOUT_SEC = 60;
  NowLoadingAssetBundle(std::string url, std::string hash, bool isCaching, bool needRetry);
  void Retry();

  std::unique_ptr<platform::BundleDownload> m_Download;
  std::string url;
  // Counts users while the bundle is still loading, from 1 for the same reason as in
  // LoadedAssetBundle. References taken or released before arrival have to be carried over to the
  // loaded entry, or the two counts would disagree.
  int m_ReferencedCount = 1;
  // The progress value and its time belong together: updating one without the other would make the
  // time since the last progress wrong.
  float lastProgress = 0;
  double lastProgressTime = 0;
  bool isTimeout = false;
  bool needRetry = false;
  bool errorTreated = false;
  std::string hash;
  bool isCaching = true;

 private:
  // Private, so outside code can begin a download only by constructing an entry or by calling
  // Retry.
  void Start();
};

namespace Utility {
std::string GetPlatformForAssetBundles(engine::RuntimePlatform platform);
std::string GetPlatformName();
}  // namespace Utility

class AssetBundleManager : public engine::Behaviour {
 public:
  static constexpr int DefaultMaxConcurrency = 10;
  static constexpr const char* kRetryLabel = "e_assetbundle_download_error_and_retry";

  // --- set-up and state -------------------------------------------------------------------
  static void SetSourceAssetBundleURL(const std::string& absolutePath);
  static void SetSourceAssetBundleDirectory(const std::string& relativePath);
  static void SetDevelopmentAssetBundleServer();
  static engine::Routine Initialize();
  // Unlike the overload without arguments, which is a routine and needs something to run it, this
  // one returns an operation that can be polled with IsDone.
  static std::shared_ptr<AssetBundleLoadAssetOperation> Initialize(const std::string& manifestAssetBundleName);
  static bool IsInitialized();
  static void AllClear(bool exceptBaseDownloadingURL);
  static void AllUnload();
  static bool CleanCache();

  static const std::string& BaseDownloadingURL();
  static void SetBaseDownloadingURL(std::string url);
  static const std::vector<std::string>& ActiveVariants();
  static void SetActiveVariants(std::vector<std::string> variants);
  static engine::AssetBundleManifest* AssetBundleManifestObject();
  static void SetAssetBundleManifestObject(engine::AssetBundleManifest* manifest);
  static LogMode logMode();
  static void SetLogMode(LogMode mode);
  static int MaxConcurrency();
  static void SetMaxConcurrency(int limit);

  // Where downloads come from; by default the bundle cache over the shared HTTP client.
  static void SetDownloader(std::shared_ptr<platform::IBundleDownloader> downloader);
  // Returns a reference, so callers need no null test. Don't keep it across SetDownloader, since
  // the replaced downloader may lose its last owner there.
  static platform::IBundleDownloader& Downloader();
  // Tests decide whether this counts as a development build; none: the build environment.
  static void SetDevelopmentBuildOverride(std::optional<bool> development);

  // --- names and cache queries -------------------------------------------------------------
  static std::string GetFormalAssetBundleName(const std::string& name);
  static std::string ChangeAssetBundleNameDirect(const std::string& name);
  static std::string RemapVariantName(const std::string& name);
  static std::string GetAssetBundleURL(const std::string& name);
  static std::vector<std::string> GetAllDependencies(const std::string& name);
  static std::vector<std::string> GetAllDependencies(const std::vector<std::string>& names);
  // A call without arguments lands here through the default filter list; passing a string selects
  // the prefix overload instead. A bare {} would fit both and not compile.
  static std::vector<std::string> GetAllAssetBundleNames(const std::vector<AssetBundleFilter>& filters = {});
  static std::vector<std::string> GetAllAssetBundleNames(const std::string& assetBundleNamePrefix);
  static bool IsCachedAssetBundle(const std::string& name);
  static std::vector<std::string> GetCachedAssetBundleNames();
  static std::vector<std::string> GetUncachedAssetBundleNames();
  static std::vector<std::string> GetAllUncachedAssetBundleNames(const std::vector<AssetBundleFilter>& filters);
  static bool IsNeedUpdateAllAssetBundles();
  static bool NameIsFullPath(const std::string& assetName);
  static bool IsAlreadyProcessed(const std::string& name);

  // --- references ----------------------------------------------------------------------------
  static void LoadAssetBundle(const std::string& name);
  // With unloadDependencies true the references on the bundles this one depends on are given back
  // as well. The sprite and audio loaders pass true, while the text loader leaves the choice to
  // its caller.
  static void UnloadAssetBundle(const std::string& name, bool unloadDependencies);
  static void UnloadAssetBundleDirect(const std::string& name, bool unloadDependencies);
  static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error,
                                                 bool checkDependency);
  template <class T>
  static T* GetLoadedAsset(const std::string& assetBundleName, const std::string& assetName) {
    // static_cast checks nothing at run time, so the query built from the same T is what
    // guarantees the type. Keep the two in step: a query for another class would give a pointer of
    // the wrong type. Null stays null.
    return static_cast<T*>(GetLoadedAssetUntyped(assetBundleName, assetName, engine::AssetTypeQuery::Of<T>()));
  }
  static engine::Object* GetLoadedAssetUntyped(const std::string& assetBundleName, const std::string& assetName,
                                               const engine::AssetTypeQuery& type);

  // --- loads ---------------------------------------------------------------------------------
  static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                                       const std::string& assetName,
                                                                       const engine::AssetTypeQuery& type,
                                                                       bool canBeNull = false);
  template <class T>
  static void LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                             OnLoadAssetCallback<T> callback) {
    // Picks the untyped overload, as the third argument is a type query and not a callback.
    // canBeNull keeps its default of false here; the text loader calls the untyped form directly
    // in order to pass true.
    auto op = LoadAssetAsync(assetBundleName, assetName, engine::AssetTypeQuery::Of<T>());
    StartDelivery(op, [callback = std::move(callback)](engine::Object* o) {
      // Null or an object that is not a T gives null here, and the callback still runs, so a
      // caller waiting for an answer gets one. An empty callback is skipped, because calling an
      // empty std::function throws.
      if (callback) callback(dynamic_cast<T*>(o));
    });
  }
  static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetsAsync(const std::string& assetBundleName,
                                                                        const engine::AssetTypeQuery& type);
  template <class T>
  static void LoadAssetsAsync(const std::string& assetBundleName, OnLoadAssetsCallback<T> callback) {
    auto op = LoadAssetsAsync(assetBundleName, engine::AssetTypeQuery::Of<T>());
    // The callback is moved into the closure because delivery can happen long after this call has
    // returned and its parameters are gone.
    StartDeliveryAll(op, [callback = std::move(callback)](std::vector<engine::Object*> objects) {
      std::vector<T*> out;
      // Keeps the order and drops null entries and objects of other types. For three objects of
      // which two are T, the callback gets a list of two; with no match it still runs, with an
      // empty list.
      for (engine::Object* o : objects)
        if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
      if (callback) callback(std::move(out));
    });
  }
  static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevelAsync(const std::string& assetBundleName,
                                                                       const std::string& levelName, bool isAdditive);
  static std::shared_ptr<AssetBundleUpdateOperation> UpdateAssetBundlesAsync(const std::vector<std::string>& names);
  static std::shared_ptr<AssetBundleUpdateOperation> UpdateAllAssetBundlesAsync(const std::string& prefix);
  static std::shared_ptr<AssetBundleLoadAssetsOperation> LoadAllAssetsAsync(const std::vector<std::string>& names);
  static std::shared_ptr<AssetBundleLoadAssetsOperation> LoadAllAssetsAsync(const std::string& prefix);

  // --- failures ------------------------------------------------------------------------------
  static std::vector<std::string> GetFailedAssetBundleNamesAndErrorClear();
  static void AllRetry();

  // --- counters ------------------------------------------------------------------------------
  static int RequestAssetBundlesCount();
  static int DownloadingBundlesCount();
  static int InProgressOperationsCount();
  static bool NowWorking();
  static bool IsErrorDialogOpen();

  static void Log(LogType type, const std::string& text);
  // The late per-frame step; the component runs it, tests and benchmarks may call it.
  static void Step();
  static AssetBundleManager* instance();

 protected:
  void LateUpdate() override;

 private:
  // Gives the update operation access to the private loading calls below, which ordinary callers
  // can't reach.
  friend class AssetBundleUpdateOperationAll;
  static void AddOperation(std::shared_ptr<AssetBundleLoadOperation> op);
  static void LoadAssetBundleDirect(const std::string& name, bool isLoadingAssetBundleManifest);
  static void LoadDependencies(const std::string& name, bool needRetry);
  static void LoadAssetBundleInternal(const std::string& name, bool ignoreCaching, bool needRetry);
  static bool UnloadAssetBundleInternal(const std::string& name);
  static void OpenErrorDialog();
  static void EnsureComponent();
  // Takes a callback on plain engine::Object, so this function need not be a template: the typed
  // wrappers above do the casting, and the waiting code can stay out of the header.
  static void StartDelivery(std::shared_ptr<AssetBundleLoadAssetOperation> op, std::function<void(engine::Object*)> done);
  static void StartDeliveryAll(std::shared_ptr<AssetBundleLoadAssetOperation> op,
                               std::function<void(std::vector<engine::Object*>)> done);
};

}  // namespace AssetBundles
