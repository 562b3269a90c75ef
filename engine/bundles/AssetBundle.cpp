/*
 * Opens bundle archives, keeps them in one process-wide store and turns their entries into engine
 * objects on demand. LoadFromFile reads the header and table of contents, stores the bundle and
 * registers its scenes. Asset loads, whether by name, by type or of the main asset, end in
 * Materialise, which reads the entry's bytes, decodes them by stored type and remembers the
 * outcome in the slot of the same index. Building a data asset can load further entries, so
 * Materialise may be re-entered. Unload settles who owns the loaded objects and then ends the
 * bundle itself.
 */
#include "engine/bundles/AssetBundle.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TextAsset.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "engine/detail/SceneObjectImpl.h"

namespace engine {
namespace {

struct BundleStore {
  std::map<int32_t, std::unique_ptr<AssetBundle>> open;
  // Objects taken from bundles unloaded without them; they live until the world is reset.
  std::vector<std::unique_ptr<Object>> orphans;
};

BundleStore& Store() {
  static BundleStore store;
  static ResetHookRegistration reset([] {
    store.open.clear();
    store.orphans.clear();
  });
  return store;
}

// Builds a T from a flat JSON object whose keys are field names. Parsing is set not to throw, so
// bad text yields a discarded value that fails the is_object test and gives null. Keys that match
// no field are skipped, and the resolver answers null for any reference.
template <class T>
std::unique_ptr<Object> ReadFields(const std::string& bytes, const std::string& name) {
  nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  if (!doc.is_object()) return nullptr;
  auto asset = std::make_unique<T>();
  asset->SetName(name);
  const TypeInfo& type = TypeRegistry::Of<T>();
  ReferenceResolver none = [](const nlohmann::json&) -> Object* { return nullptr; };
  for (const auto& [key, value] : doc.items())
    if (const FieldDesc* field = type.FindField(key)) field->read(*asset, value, none);
  // Must follow the loop: nlohmann hands out keys in sorted order, not file order, so only here
  // have all the fields been read.
  if (type.afterRead) type.afterRead(*asset);
  return asset;
}

// Expects an object such as {"type": "X", "fields": {"a": 1}}, where the type picks the class at
// run time. An unknown type, or one without createAsset, gives null; a missing fields member is
// accepted and sets nothing but the name.
std::unique_ptr<Object> ReadData(const std::string& bytes, const std::string& name, const ReferenceResolver& resolve) {
  nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string()) return nullptr;
  const TypeInfo* type = TypeRegistry::Find(doc["type"].get<std::string>());
  if (!type || !type->createAsset) return nullptr;
  std::unique_ptr<Object> asset = type->createAsset();
  asset->SetName(name);
  if (auto fields = doc.find("fields"); fields != doc.end() && fields->is_object())
    for (const auto& [key, value] : fields->items())
      if (const FieldDesc* field = type->FindField(key)) field->read(*asset, value, resolve);
  if (type->afterRead) type->afterRead(*asset);
  return asset;
}

}  // namespace

bool AssetTypeQuery::Accepts(BundleAssetType stored, const Object* loaded) const {
  if (kind && *kind != stored) return false;
  if (!loaded) return !kind;  // type test needs the object; callers load first
  return !accepts || accepts(*loaded);
}

std::vector<Object*> AssetBundleRequest::AllAssets() const {
  std::vector<Object*> out;
  for (const auto& r : all_)
    if (r) out.push_back(r.Get());
  return out;
}

// The base class takes its name before path is moved into path_; "data/ui.bin" gives the name
// "ui.bin". slots_ runs parallel to the entries and is never resized later, so a Slot reference
// stays valid while nested loads run.
AssetBundle::AssetBundle(std::string path, BundleToc toc)
    : Object(std::filesystem::path(path).filename().string()), path_(std::move(path)), toc_(std::move(toc)) {
  slots_.resize(toc_.entries.size());
}

AssetBundle::~AssetBundle() = default;

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("bundle file '" + path + "' cannot be opened");
    return nullptr;
  }
  in.seekg(0, std::ios::end);
  const auto fileSize = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  std::vector<uint8_t> head(BundleArchive::kHeaderSize);
  std::optional<uint32_t> tocSize;
  if (in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
    tocSize = BundleArchive::TocSize(head);
  std::string error = "not a bundle archive";
  std::optional<BundleToc> toc;
  // The claimed size is compared with the file before the buffer grows, so a damaged header cannot
  // cause an allocation of up to 4 GiB. The sum is done in 64 bits because it could wrap in 32.
  if (tocSize && BundleArchive::kHeaderSize + uint64_t{*tocSize} <= fileSize) {
    head.resize(BundleArchive::kHeaderSize + *tocSize);
    if (in.read(reinterpret_cast<char*>(head.data() + BundleArchive::kHeaderSize), *tocSize))
      toc = BundleArchive::ReadToc(head, fileSize, &error);
  }
  if (!toc) {
    Debug::LogError("bundle file '" + path + "': " + error);
    return nullptr;
  }
  auto bundle = std::unique_ptr<AssetBundle>(new AssetBundle(path, std::move(*toc)));
  AssetBundle* raw = bundle.get();
  Store().open.emplace(raw->GetInstanceID(), std::move(bundle));
  for (size_t i = 0; i < raw->toc_.entries.size(); ++i) {
    const BundleEntry& e = raw->toc_.entries[i];
    if (e.type != BundleAssetType::Scene) continue;
    // The callback can outlive the bundle, so it holds a Ref and an entry index and does nothing
    // once the Ref is null. The scene text is read from the file at each scene load, not cached in
    // a slot.
    Ref<AssetBundle> owner(raw);
    SceneManager::RegisterScene(e.name, [owner, i](Scene&) {
      if (!owner) return;
      if (auto text = owner->ReadBytes(owner->toc_.entries[i]))
        Templates::InstantiateSceneFile(*text, owner->toc_.entries[i].name);
    });
  }
  return raw;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<AssetBundle*> out;
  for (auto& [id, b] : Store().open) out.push_back(b.get());
  return out;
}

// Reopens the file for each read, so the file must stay in place with the same contents while the
// bundle is open. An empty entry gives an empty string, and a file that has since become too short
// gives none.
std::optional<std::string> AssetBundle::ReadBytes(const BundleEntry& entry) const {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(entry.size, '\0');
  // Entry offsets count from the end of the table of contents: with dataStart 108 and offset 40,
  // reading begins at byte 148.
  in.seekg(static_cast<std::streamoff>(toc_.dataStart + entry.offset));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(entry.size))) return std::nullopt;
  return bytes;
}

Object* AssetBundle::Materialise(size_t index) {
  Slot& slot = slots_[index];
  if (slot.tried) return slot.held.Get();
  // Set before any work, for two reasons. A failed asset is not read or logged again; later calls
  // just return null. And when two data assets name each other, the inner load of the first finds
  // tried set and returns null instead of recursing for ever.
  slot.tried = true;
  const BundleEntry& e = toc_.entries[index];
  auto bytes = ReadBytes(e);
  if (!bytes) {
    Debug::LogError("bundle '" + Name() + "': asset '" + e.name + "' cannot be read");
    return nullptr;
  }
  std::unique_ptr<Object> made;
  switch (e.type) {
    case BundleAssetType::Text: made = std::make_unique<TextAsset>(e.name, std::move(*bytes)); break;
    case BundleAssetType::Texture: made = ReadFields<Texture>(*bytes, e.name); break;
    case BundleAssetType::Sprite: made = ReadFields<Sprite>(*bytes, e.name); break;
    case BundleAssetType::AudioClip:
      // A packed WAV or Ogg file, or a clip described by its shape alone.
      if (AudioDecoder::LooksLikeAudio(*bytes)) made = AudioClip::FromEncoded(e.name, std::move(*bytes));
      else made = ReadFields<AudioClip>(*bytes, e.name);
      break;
    case BundleAssetType::Data: {
      // A data asset names other assets of its own bundle by {"bundleAsset": "<name>"}; other
      // references are not resolved by the stand-in.
      ReferenceResolver inBundle = [this, index](const nlohmann::json& ref) -> Object* {
        if (!ref.is_object() || !ref.contains("bundleAsset") || !ref["bundleAsset"].is_string()) return nullptr;
        const std::string wanted = ref["bundleAsset"].get<std::string>();
        if (wanted == toc_.entries[index].name) return nullptr;  // never itself
        return LoadAsset(wanted, AssetTypeQuery::Any());
      };
      made = ReadData(*bytes, e.name, inBundle);
      break;
    }
    case BundleAssetType::Manifest:
      if (auto entries = AssetBundleManifest::Parse(*bytes)) made = std::make_unique<AssetBundleManifest>(std::move(*entries));
      break;
    case BundleAssetType::Template: {
      // A template goes into held only, not owned: the slot does not delete it, and Unload has a
      // separate step for it.
      nlohmann::json doc = nlohmann::json::parse(*bytes, nullptr, false);
      if (!doc.is_discarded()) slot.held = Templates::FromJson(doc, e.name);
      break;
    }
    case BundleAssetType::Scene: break;  // scenes load through the scene manager
  }
  if (made) {
    slot.held = made.get();
    slot.owned = std::move(made);
  } else if (!slot.held && e.type != BundleAssetType::Scene) {
    Debug::LogError("bundle '" + Name() + "': asset '" + e.name + "' is not valid");
  }
  return slot.held.Get();
}

// Entries may share a name, so the search goes on after a type mismatch or a failed load. The
// stored type is compared first so that entries of another kind are not decoded.
Object* AssetBundle::LoadAsset(std::string_view name, const AssetTypeQuery& type) {
  std::string lower = AsciiLower(name);
  for (size_t i = 0; i < toc_.entries.size(); ++i) {
    const BundleEntry& e = toc_.entries[i];
    if (e.name != lower || (type.kind && *type.kind != e.type)) continue;
    Object* o = Materialise(i);
    if (o && type.Accepts(e.type, o)) return o;
  }
  return nullptr;
}

std::vector<Object*> AssetBundle::LoadAllAssets(const AssetTypeQuery& type) {
  std::vector<Object*> out;
  for (size_t i = 0; i < toc_.entries.size(); ++i) {
    const BundleEntry& e = toc_.entries[i];
    if (e.type == BundleAssetType::Scene || (type.kind && *type.kind != e.type)) continue;
    Object* o = Materialise(i);
    if (o && type.Accepts(e.type, o)) out.push_back(o);
  }
  return out;
}

Object* AssetBundle::MainAsset() { return toc_.mainIndex ? Materialise(*toc_.mainIndex) : nullptr; }

// The load runs inside this call, and Finish comes last so that the results are in place by then.
// A failed load still gives a finished request, with a null asset and an empty list.
std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, const AssetTypeQuery& type) {
  auto request = std::make_shared<AssetBundleRequest>();
  request->asset_ = LoadAsset(name, type);
  if (request->asset_) request->all_.push_back(request->asset_);
  request->Finish();
  return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(const AssetTypeQuery& type) {
  auto request = std::make_shared<AssetBundleRequest>();
  for (Object* o : LoadAllAssets(type)) request->all_.emplace_back(o);
  if (!request->all_.empty()) request->asset_ = request->all_.front();
  request->Finish();
  return request;
}

// Looks at names alone: scenes count too, and a true result does not promise that the asset
// decodes.
bool AssetBundle::Contains(std::string_view name) const {
  std::string lower = AsciiLower(name);
  return std::any_of(toc_.entries.begin(), toc_.entries.end(), [&](const BundleEntry& e) { return e.name == lower; });
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& e : toc_.entries)
    if (e.type != BundleAssetType::Scene) names.push_back(e.name);
  return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> names;
  for (const auto& e : toc_.entries)
    if (e.type == BundleAssetType::Scene) names.push_back(e.name);
  return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  BundleStore& store = Store();
  // An owned object is destroyed or moved to the orphans. A held object without an owner is a
  // template, destroyed explicitly on true and left alone on false. Slots never loaded hold
  // nothing and pass through unchanged.
  for (Slot& slot : slots_) {
    if (unloadAllLoadedObjects) {
      if (!slot.owned && slot.held) DestroyImmediate(slot.held.Get());
      slot.owned.reset();
    } else if (slot.owned) {
      store.orphans.push_back(std::move(slot.owned));
    }
  }
  store.open.erase(GetInstanceID());  // this object dies here
}

ENGINE_REGISTER_TYPE(AudioClip);

}  // namespace engine
