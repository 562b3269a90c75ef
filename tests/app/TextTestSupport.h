/*
 * Lets a test decide what the text code reads, from disk or from memory. TempResources moves the
 * process-wide resources root to a fresh folder and puts the old root back at its end. The fakes
 * keep their data in containers that the test fills before the call under test, and a lookup that
 * misses answers with nullopt or null instead of failing. The bundle loader also records its calls
 * in order and can hold callbacks back.
 */
#pragma once
// Fakes of the data and network services that texts and names use, and text tables written to
// a temporary resources folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/text/TextServices.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "platform/text/MessagePackStrings.h"

namespace texttest {

inline std::string Pack(const std::vector<std::string>& strings) { return platform::text::EncodeStringArray(strings); }

// A resources folder of its own for the duration of a test.
class TempResources {
 public:
  // The process id and a running counter keep folders apart, both between test processes running
  // side by side and within one process: text_tests_4711_0, then text_tests_4711_1. The old root
  // is saved before SetRoot replaces it.
  TempResources()
      : previous_(engine::Resources::Root()),
        root_(std::filesystem::temp_directory_path() /
              ("text_tests_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++))) {
    // Creates the root together with Text. Write() makes no folders, so these two are the places
    // it can write to.
    std::filesystem::create_directories(root_ / "Text");
    engine::Resources::SetRoot(root_.string());
  }
  ~TempResources() {
    // The root is switched back before the folder is deleted, so it never names a folder that is
    // gone.
    engine::Resources::SetRoot(previous_);
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& relative, const std::string& bytes) {
    // The unnamed stream closes at the end of the statement, so the file is complete when Write()
    // returns.
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  void WriteTables(const std::vector<std::string>& labels, const std::vector<std::string>& texts) {
    Write("Text/labels.bytes", Pack(labels));
    Write("Text/text_ja.bytes", Pack(texts));
  }

 private:
  static inline int counter_ = 0;
  std::string previous_;
  std::filesystem::path root_;
};

// Bundles by name holding one asset each; a bundle or asset not listed cannot be read. With
// `deferred`, loads wait until Complete() runs them.
class FakeBundleLoader : public app::ITextBundleLoader {
 public:
  void Put(const std::string& bundle, const std::string& asset, std::string bytes) {
    assets_[{bundle, asset}] = std::move(bytes);
  }
  void LoadTextAsset(const std::string& bundleName, const std::string& assetName,
                     std::function<void(engine::TextAsset*)> callback) override {
    // Recorded when the load is requested, so deferred and failing loads are listed too.
    loads.push_back(bundleName + "/" + assetName);
    // Captures copies, because a deferred load runs after the reference parameters have gone. The
    // asset is looked up only when the load runs, so a Put() between the request and Complete()
    // still counts.
    auto run = [this, bundleName, assetName, callback] {
      auto found = assets_.find({bundleName, assetName});
      if (found == assets_.end()) {
        callback(nullptr);
        return;
      }
      // The asset lives on the stack, so the callback may use the pointer only until it returns.
      engine::TextAsset asset(assetName, found->second);
      callback(&asset);
    };
    if (deferred)
      pending_.push_back(run);
    else
      run();
  }
  void UnloadAssetBundle(const std::string& bundleName, bool unloadDependencies) override {
    unloads.push_back(bundleName + (unloadDependencies ? " +deps" : ""));
  }
  // Runs the waiting loads (and any they start) in order.
  void Complete() {
    while (!pending_.empty()) {
      // Taken off the queue before it runs, because the callback may request another load and so
      // append to the same queue.
      auto run = std::move(pending_.front());
      pending_.pop_front();
      run();
    }
  }

  bool deferred = false;
  std::vector<std::string> loads;
  std::vector<std::string> unloads;

 private:
  std::map<std::pair<std::string, std::string>, std::string> assets_;
  std::deque<std::function<void()>> pending_;
};

class FakeMaster : public app::IMasterTextSource {
 public:
  std::optional<std::string> MissionBattleMap(std::int32_t missionId) const override {
    auto found = missionMaps.find(missionId);
    return found == missionMaps.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  std::optional<std::int32_t> WeaponGroupId(std::int32_t weaponId) const override {
    auto found = weaponGroups.find(weaponId);
    return found == weaponGroups.end() ? std::nullopt : std::optional<std::int32_t>(found->second);
  }
  // The span points into the whitelist vector, so a change to the vector can leave an earlier span
  // dangling.
  std::span<const app::UnicodeRange> UnicodeWhitelist() const override { return whitelist; }
  bool IsUnicodeBlacklisted(std::uint32_t code) const override {
    for (std::uint32_t c : blacklist)
      if (c == code) return true;
    return false;
  }

  std::map<std::int32_t, std::string> missionMaps;
  std::map<std::int32_t, std::int32_t> weaponGroups;
  std::vector<app::UnicodeRange> whitelist;
  std::vector<std::uint32_t> blacklist;
};

class FakePlayer : public app::IPlayerTextSource {
 public:
  std::optional<std::string> Name() const override { return name; }
  bool IsTutorialDone() const override { return tutorialDone; }

  std::optional<std::string> name;
  bool tutorialDone = false;
};

}  // namespace texttest
