/*
 * Reads, writes and answers queries on the list of bundles. Parse checks JSON text and returns
 * plain entries or the first reason for refusal; the constructor then takes such entries and
 * builds a name index, through which the single-bundle queries go by way of Find. ToJson writes
 * the same shape that Parse reads, but checks nothing itself.
 */
#include "engine/bundles/AssetBundleManifest.h"

#include <nlohmann/json.hpp>
#include <set>

namespace engine {
namespace {

// Upper-case digits are refused, so equal hashes are also equal as strings. 64 digits are the 32
// bytes of a SHA-256 value.
bool IsHash(const std::string& h) {
  if (h.size() != 64) return false;
  for (char c : h)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::optional<std::vector<AssetBundleManifest::Entry>> Bad(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

}  // namespace

// The index stores positions in entries_, so the two must stay in step. Names are not checked
// here: emplace keeps the first of two equal names, while Parse refuses such a list outright.
AssetBundleManifest::AssetBundleManifest(std::vector<Entry> entries)
    : Object(std::string(kAssetName)), entries_(std::move(entries)) {
  for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].name, i);
}

std::optional<std::vector<AssetBundleManifest::Entry>> AssetBundleManifest::Parse(std::string_view text,
                                                                                   std::string* error) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_array())
    return Bad(error, "manifest is not an object with a bundles array");
  std::vector<Entry> entries;
  std::set<std::string> names;
  for (const auto& b : doc["bundles"]) {
    if (!b.is_object()) return Bad(error, "manifest entry is not an object");
    Entry e;
    // Returns false only for a value of the wrong type. An absent key leaves the text empty, which
    // is fine for the variant, but an empty name or hash is refused by the checks that follow.
    auto text = [&](const char* key, std::string& out) {
      auto it = b.find(key);
      if (it == b.end()) return true;
      if (!it->is_string()) return false;
      out = it->get<std::string>();
      return true;
    };
    if (!text("name", e.name) || !text("variant", e.variant) || !text("hash", e.hash))
      return Bad(error, "manifest entry field is not a text");
    if (e.name.empty()) return Bad(error, "manifest entry without a name");
    if (!IsHash(e.hash)) return Bad(error, "manifest entry '" + e.name + "' has no SHA-256 hash");
    if (!names.insert(e.name).second) return Bad(error, "bundle '" + e.name + "' listed twice");
    if (auto deps = b.find("dependencies"); deps != b.end()) {
      if (!deps->is_array()) return Bad(error, "dependencies of '" + e.name + "' are not a list");
      for (const auto& d : *deps) {
        if (!d.is_string() || d.get<std::string>().empty()) return Bad(error, "bad dependency of '" + e.name + "'");
        e.dependencies.push_back(d.get<std::string>());
      }
    }
    entries.push_back(std::move(e));
  }
  // Runs only after all entries are read, because a bundle may depend on one that is listed
  // further down.
  for (const auto& e : entries)
    for (const auto& d : e.dependencies)
      if (!names.contains(d)) return Bad(error, "dependency '" + d + "' of '" + e.name + "' is not listed");
  return entries;
}

// The ordered JSON type keeps keys in the order written here instead of sorting them. Each inner
// list becomes an object because all its elements are pairs that begin with a string.
std::string AssetBundleManifest::ToJson(const std::vector<Entry>& entries) {
  nlohmann::ordered_json doc;
  doc["bundles"] = nlohmann::ordered_json::array();
  for (const auto& e : entries)
    doc["bundles"].push_back(
        {{"name", e.name}, {"variant", e.variant}, {"hash", e.hash}, {"dependencies", e.dependencies}});
  return doc.dump(1);
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(std::string_view name) const {
  auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& e : entries_) names.push_back(e.name);
  return names;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
  std::vector<std::string> names;
  for (const auto& e : entries_)
    if (!e.variant.empty()) names.push_back(e.name);
  return names;
}

// Returns the stored list as it is, without following the dependencies of dependencies. An
// unlisted bundle and one with no dependencies both give an empty list; Contains tells them apart.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->dependencies : std::vector<std::string>{};
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
  const Entry* e = Find(name);
  return e ? e->hash : std::string();
}

}  // namespace engine
