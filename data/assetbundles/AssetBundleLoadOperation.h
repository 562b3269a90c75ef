/*
 * Separates progress from result: Update() moves an operation on and its return value tells the
 * manager whether to keep it in its list, while IsDone() tells the caller whether to stop waiting.
 * The asset branch hands back objects through GetAsset and GetAssets; the bulk branch adds counts
 * and a fraction. Manager and caller share an operation through shared_ptr, so its result can
 * still be read after the manager has dropped it.
 */
#pragma once
// Pending requests against the asset-bundle manager, stepped once a frame by it. A routine can
// await an operation: it is unfinished while IsDone() is false.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Object.h"
#include "engine/bundles/AssetBundle.h"

namespace AssetBundles {

class AssetBundleLoadOperation {
 public:
  virtual ~AssetBundleLoadOperation() = default;
  // True while the operation needs further steps.
  virtual bool Update() = 0;
  // Independent of what Update() returned: the manager goes by Update() alone when it drops an
  // operation, and waiting routines go by this alone.
  virtual bool IsDone() const = 0;
  bool KeepWaiting() const { return !IsDone(); }
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
 public:
  virtual engine::Object* GetAsset() const = 0;
  // The base version ignores the name and returns the single asset; operations that hold several
  // objects override it.
  virtual engine::Object* GetAsset(const std::string& /*assetName*/) const { return GetAsset(); }
  // Gives a list of one, and that one entry is null when GetAsset() returns null.
  virtual std::vector<engine::Object*> GetAssets() const { return {GetAsset()}; }

  // The cast yields null both for a missing asset and for one of another type, so the result alone
  // does not tell the two apart.
  template <class T>
  T* GetAsset() const {
    return dynamic_cast<T*>(GetAsset());
  }
  template <class T>
  T* GetAsset(const std::string& name) const {
    return dynamic_cast<T*>(GetAsset(name));
  }
  // Objects that are null or not a T are left out, so positions need not match GetAssets(). From a
  // T, a null and another T the result has two entries.
  template <class T>
  std::vector<T*> GetAssets() const {
    std::vector<T*> out;
    for (engine::Object* o : GetAssets())
      if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
    return out;
  }
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
 public:
  AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, engine::AssetTypeQuery type);
  bool Update() override;
  bool IsDone() const override;
  engine::Object* GetAsset() const override;
  using AssetBundleLoadAssetOperation::GetAsset;
  const std::optional<std::string>& DownloadingError() const { return m_DownloadingError; }

 protected:
  // LoadAssetAsync passes the name in its final form, lower-cased, with suffix and variant
  // settled, so it equals the key the manager files the bundle under.
  std::string m_AssetBundleName;
  std::string m_AssetName;
  std::optional<std::string> m_DownloadingError;
  engine::AssetTypeQuery m_Type;
  std::shared_ptr<engine::AssetBundleRequest> m_Request;
};

// Reuses the constructors, fields and result access of its base and replaces just the step.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
 public:
  using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;
  bool Update() override;
};

class AssetBundleLoadAssetOperationAll : public AssetBundleLoadAssetOperation {
 public:
  AssetBundleLoadAssetOperationAll(std::string bundleName, engine::AssetTypeQuery type);
  bool Update() override;
  bool IsDone() const override;
  engine::Object* GetAsset() const override;
  engine::Object* GetAsset(const std::string& assetName) const override;
  std::vector<engine::Object*> GetAssets() const override;
  using AssetBundleLoadAssetOperation::GetAsset;
  using AssetBundleLoadAssetOperation::GetAssets;

 private:
  std::string m_AssetBundleName;
  std::optional<std::string> m_DownloadingError;
  std::shared_ptr<engine::AssetBundleRequest> m_Request;
  engine::AssetTypeQuery m_Type;
};

class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
 public:
  explicit AssetBundleLoadAssetOperationSimulation(std::vector<engine::Object*> objects);
  bool Update() override;
  // Tests that the list has been set, not that it holds something, so an empty list also counts as
  // done.
  bool IsDone() const override { return m_SimulatedObjects.has_value(); }
  engine::Object* GetAsset() const override;
  engine::Object* GetAsset(const std::string& assetName) const override;
  std::vector<engine::Object*> GetAssets() const override;
  using AssetBundleLoadAssetOperation::GetAsset;
  using AssetBundleLoadAssetOperation::GetAssets;

 private:
  // Unset means not finished. Ref handles take the place of the raw pointers given to the
  // constructor.
  std::optional<std::vector<engine::Ref<engine::Object>>> m_SimulatedObjects;
  std::vector<engine::Ref<engine::Object>> m_ReadySimulatedObjects;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive);
  bool Update() override;
  bool IsDone() const override;

 private:
  std::string m_AssetBundleName;
  std::string m_LevelName;
  bool m_IsAdditive;
  std::optional<std::string> m_DownloadingError;
  std::shared_ptr<engine::AsyncOperation> m_Request;
};

// Finished from the start and dropped at its first step. The Initialize() routine waits on one
// when it gets no operation back, so its loop needs no null check.
class AssetBundleNullOperation : public AssetBundleLoadOperation {
 public:
  bool Update() override { return false; }
  bool IsDone() const override { return true; }
};

class AssetBundleBulkLoadOperation : public AssetBundleLoadOperation {
 public:
  virtual int Count() const = 0;
  virtual int ProcessingCount() const = 0;
  virtual int DoneCount() const = 0;
  virtual float Progress() const = 0;
};

class AssetBundleUpdateOperation : public AssetBundleBulkLoadOperation {};

class AssetBundleUpdateOperationAll : public AssetBundleUpdateOperation {
 public:
  AssetBundleUpdateOperationAll(const std::vector<std::string>& names, bool unload);
  bool Update() override;
  bool IsDone() const override { return m_DownloadingAssetBundleNames.empty(); }
  int Count() const override { return m_DownloadingCount; }
  int ProcessingCount() const override { return static_cast<int>(m_DownloadingAssetBundleNames.size()); }
  int DoneCount() const override { return m_DownloadedCount; }
  float Progress() const override {
    // With nothing to fetch the fraction is 1 and no division by zero happens; 3 of 4 done gives
    // 0.75.
    return m_DownloadingCount < 1 ? 1.0f : static_cast<float>(DoneCount()) / static_cast<float>(m_DownloadingCount);
  }
  const std::map<std::string, std::shared_ptr<engine::AssetBundleRequest>>& Requests() const { return m_Requests; }

 private:
  // Names still being worked on; the operation is done when this runs empty. Being a set it holds
  // a repeated name once, which is why UpdateAssetBundlesAsync takes one reference per distinct
  // name.
  std::set<std::string> m_DownloadingAssetBundleNames;
  std::vector<std::string> m_Order;  // pending names in the order given
  int m_DownloadingCount = 0;
  int m_DownloadedCount = 0;
  bool m_Unload;
  std::map<std::string, std::shared_ptr<engine::AssetBundleRequest>> m_Requests;
};

class AssetBundleLoadAssetsOperation : public AssetBundleBulkLoadOperation {
 public:
  virtual std::vector<engine::Object*> GetAssets() const = 0;
  virtual std::vector<engine::Object*> GetAssets(const std::string& name) const = 0;
  // A failed cast stays in the list as null, unlike in the typed GetAssets of the asset
  // operations, so entry i here belongs to entry i of GetAssets().
  template <class T>
  std::vector<T*> GetAssetsAs() const {
    std::vector<T*> out;
    for (engine::Object* o : GetAssets()) out.push_back(dynamic_cast<T*>(o));
    return out;
  }
};

class AssetBundleLoadAssetsOperationAll : public AssetBundleLoadAssetsOperation {
 public:
  explicit AssetBundleLoadAssetsOperationAll(const std::vector<std::string>& names);
  bool Update() override;
  bool IsDone() const override;
  int Count() const override { return m_Count; }
  int ProcessingCount() const override;
  int DoneCount() const override;
  float Progress() const override;
  std::vector<engine::Object*> GetAssets() const override;
  std::vector<engine::Object*> GetAssets(const std::string& name) const override;

 private:
  int m_Count;
  // Held by value and not registered with the manager: LoadAllAssetsAsync adds just the outer
  // operation, so the manager's step does not reach this one directly.
  AssetBundleUpdateOperationAll m_Operation;
};

}  // namespace AssetBundles
