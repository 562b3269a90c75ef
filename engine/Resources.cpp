#include "engine/Resources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <sys/stat.h>
#include <time.h>

#include "engine/Debug.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/detail/Assets.h"
#include "engine/detail/Lifecycle.h"
#include "engine/detail/SceneSystem.h"
#include "engine/detail/StepStorage.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

struct AssetStore {
  std::string root;
  // Keyed by kind and path; the store owns the assets it loaded.
  std::map<std::string, std::unique_ptr<Object>> assets;
  std::map<std::string, Ref<SceneObject>> templates;
  int collections = 0;
  // Unloads asked for this frame; decided and finished at its end.
  std::vector<std::shared_ptr<AsyncOperation>> unloads;
  // Always empty: the room of the list finished at the last frame that unloaded, so a frame's
  // unloads allocate no list.
  std::vector<std::shared_ptr<AsyncOperation>> spareUnloads;
};

std::string DefaultRoot() {
  if (const char* env = std::getenv("GAME_RESOURCES_DIR"); env && *env) return env;
#ifdef GAME_DEFAULT_RESOURCES_DIR
  return GAME_DEFAULT_RESOURCES_DIR;
#else
  return "resources";
#endif
}

AssetStore& Store() {
  static AssetStore store{DefaultRoot(), {}, {}, 0, {}, {}};
  // The root stays: it is where the resources are, not part of a world.
  static ResetHookRegistration reset([] {
    store.assets.clear();
    store.templates.clear();
    store.unloads.clear();
    store.collections = 0;
  });
  static const detail::StorageRecord recorded(detail::stepStorage.assetUnloads, store.unloads);
  return store;
}

const char* Suffix(Resources::Kind kind) {
  switch (kind) {
    case Resources::Kind::Template: return ".prefab";
    case Resources::Kind::Data: return ".asset";
    default: return "";
  }
}

bool IsAudioFile(const fs::path& p) {
  auto ext = p.extension().string();
  return ext == ".wav" || ext == ".ogg";
}

bool IsTextFile(const fs::path& p) {
  auto ext = p.extension().string();
  return ext != ".prefab" && ext != ".asset" && !IsAudioFile(p);
}

bool Matches(const fs::path& p, Resources::Kind kind) {
  switch (kind) {
    case Resources::Kind::Text: return IsTextFile(p);
    case Resources::Kind::Audio: return IsAudioFile(p);
    default: return p.extension() == Suffix(kind);
  }
}

// A safe relative path: no absolute paths or parent steps, so a path can never leave the folder.
// Read as the path's own parts would be (separators collapse), without building the path.
bool SafeRelative(std::string_view path) {
  if (!path.empty() && path.front() == '/') return false;
  while (!path.empty()) {
    const size_t end = path.find('/');
    if (path.substr(0, end) == "..") return false;
    if (end == std::string_view::npos) break;
    path.remove_prefix(end + 1);
  }
  return true;
}

// root / path + suffix for a relative path, spelled as the path operators would spell it. In
// one buffer kept for it, read before the next load can begin: a load builds the name anew.
const std::string& Joined(std::string_view path, const char* suffix) {
  const std::string& root = Store().root;
  thread_local std::string name;
  name.clear();
  name.reserve(root.size() + 1 + path.size() + std::strlen(suffix));
  name += root;
  if (!name.empty() && name.back() != '/') name += '/';
  name += path;
  name += suffix;
  return name;
}

// A text or audio file (documents are found by ParsedFile).
std::optional<fs::path> FindFile(std::string_view path, Resources::Kind kind) {
  if (!SafeRelative(path)) return std::nullopt;
  std::error_code ec;
  fs::path base = fs::path(Store().root) / fs::path(path);
  if (kind == Resources::Kind::Audio) {
    for (const char* ext : {".wav", ".ogg"}) {
      fs::path file = base;
      file += ext;
      if (fs::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
  }
  // Text assets: any file whose name without its extension matches.
  fs::path dir = base.parent_path();
  std::string stem = base.filename().string();
  if (!fs::is_directory(dir, ec)) return std::nullopt;
  std::vector<fs::path> matches;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().stem() == stem && IsTextFile(entry.path()))
      matches.push_back(entry.path());
  if (matches.empty()) return std::nullopt;
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

// Read in blocks straight into the string: a stream and a string stream cost more than the
// read of a small asset itself.
uint64_t filesRead = 0;

std::optional<std::string> ReadFile(const char* file) {
  std::FILE* in = std::fopen(file, "rb");
  if (!in) return std::nullopt;
  ++filesRead;
  std::string text;
  char block[16384];
  for (size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;) text.append(block, got);
  std::fclose(in);
  return text;
}

// What a file's status says of its content: the same file (device and inode), size, and change
// and modification times.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec changed{};
  timespec modified{};

  explicit FileStamp(const struct stat& st)
      : device(st.st_dev), inode(st.st_ino), size(st.st_size), changed(st.st_ctim), modified(st.st_mtim) {}
  FileStamp() = default;
  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && Same(changed, o.changed) &&
           Same(modified, o.modified);
  }
  static bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
};

// A file's stamp vouches for its content only once the file is older than what its times can
// tell apart: a file rewritten within the same tick of the file system's clock (coarse, and a
// second or two on some file systems) can keep its times and size. A file changed or last
// written less than this before it was read is read again each time.
time_t trustedAge = 3;  // seconds

bool Earlier(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool Trusted(const struct stat& st, timespec before) {
  before.tv_sec -= trustedAge;
  return Earlier(st.st_ctim, before) && Earlier(st.st_mtim, before);
}

// The parse of every JSON file read, kept across world resets with the text it came from: a
// file read again with the same bytes needs no second parse, one that changed is parsed anew.
// A discarded value stands for text that is not valid JSON. Each parse has its own number, so
// what was built from it can tell whether it is still current. A file whose stamp is trusted
// and unchanged is not read again: after a world reset the same documents are asked for anew.
struct Parsed {
  std::string text;
  nlohmann::json doc;
  uint64_t parse = 0;
  bool trusted = false;
  FileStamp stamp;
};

// The document of a data or template file (`name` as Joined spells it), or null when there is
// no such file or it cannot be read.
const Parsed* ParsedFile(const std::string& name) {
  static std::map<std::string, Parsed, std::less<>> parsed;
  static uint64_t parses = 0;
  // Taken before the status: whatever changes the file after it gets a later change time.
  timespec before{};
  clock_gettime(CLOCK_REALTIME, &before);
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  auto found = parsed.find(name);
  if (found != parsed.end() && found->second.trusted && found->second.stamp == FileStamp(st)) return &found->second;
  auto text = ReadFile(name.c_str());
  if (!text) return nullptr;
  Parsed& entry = found != parsed.end() ? found->second : parsed[name];
  if (entry.text != *text || entry.doc.is_null()) {
    entry.doc = nlohmann::json::parse(*text, nullptr, false);
    entry.text = std::move(*text);
    entry.parse = ++parses;
  }
  entry.stamp = FileStamp(st);
  entry.trusted = Trusted(st, before);
  return &entry;
}

// "<kind>:<path>#<type>"; the kinds are single digits.
std::string CacheKey(std::string_view path, Resources::Kind kind, const TypeInfo* type) {
  std::string key;
  key.reserve(2 + path.size() + (type ? 1 + type->fullName.size() : 0));
  key += static_cast<char>('0' + static_cast<int>(kind));
  key += ':';
  key += path;
  if (type) {
    key += '#';
    key += type->fullName;
  }
  return key;
}

// Data assets whose load is under way; a reference back to one of them finds nothing.
std::set<std::string>& DataLoadsUnderWay() {
  static std::set<std::string> keys;
  return keys;
}

// A data asset as its document builds it, kept across world resets: a world reset must give
// fresh assets (the game changes their fields), but reading the same document again gives the
// same fields. Kept only for types whose fields are all values and owned data (no reference
// can go stale, none can lead back), before the type's after-read step, with the fields the
// document set in the order it set them.
struct Built {
  uint64_t parse = 0;
  const TypeInfo* requested = nullptr;
  const TypeInfo* actual = nullptr;
  std::string name;
  std::vector<const FieldDesc*> fields;
  std::unique_ptr<Object> pattern;
};

// Never destroyed: a pattern's memory comes from the engine's pool, which may go first at exit.
std::map<std::string, Built>& BuiltAssets() {
  static auto* built = new std::map<std::string, Built>;
  return *built;
}

bool CanKeepBuilt(const TypeInfo& type) {
  return std::none_of(type.fields.begin(), type.fields.end(), [](const FieldDesc& f) { return bool(f.remap); });
}

// A fresh asset made as the document made it: the same steps, the fields copied from the pattern.
Object* LoadBuilt(const Built& built, std::string key) {
  std::unique_ptr<Object> asset = built.actual->createAsset();
  asset->SetName(built.name);
  for (const FieldDesc* field : built.fields) field->copy(*asset, *built.pattern);
  if (built.actual->afterRead) built.actual->afterRead(*asset);
  Object* raw = asset.get();
  Store().assets[std::move(key)] = std::move(asset);
  return raw;
}

Object* LoadData(const Parsed& parsed, std::string_view path, const TypeInfo& type, std::string key) {
  const nlohmann::json& doc = parsed.doc;
  if (!doc.is_object() || !type.createAsset) {
    Debug::LogError("data asset '" + std::string(path) + "' is not valid JSON of a known type");
    return nullptr;
  }
  if (auto it = BuiltAssets().find(key);
      it != BuiltAssets().end() && it->second.parse == parsed.parse && it->second.requested == &type)
    return LoadBuilt(it->second, std::move(key));
  if (!DataLoadsUnderWay().insert(key).second) {
    Debug::LogError("data asset '" + std::string(path) + "' refers to itself");
    return nullptr;
  }
  struct UnderWay {
    const std::string& key;
    ~UnderWay() { DataLoadsUnderWay().erase(key); }
  } underWay{key};
  // A member of the wrong JSON type, in the asset or in one of its references, makes it
  // malformed: no asset, as for templates.
  try {
    std::string stored = doc.value("type", type.fullName);
    const TypeInfo* actual = TypeRegistry::Find(stored);
    if (!actual || !actual->createAsset) actual = &type;
    std::unique_ptr<Object> asset = actual->createAsset();
    asset->SetName(fs::path(path).filename().string());
    ReferenceResolver resolve = [](const nlohmann::json& ref) -> Object* {
      if (!ref.is_object() || !ref.contains("asset")) return nullptr;
      std::string kind = ref.value("kind", "text");
      std::string assetPath = ref["asset"].is_string() ? ref["asset"].get<std::string>() : "";
      if (kind == "template") return Resources::LoadAs(assetPath, Resources::Kind::Template, nullptr);
      if (kind == "audio") return Resources::LoadAs(assetPath, Resources::Kind::Audio, nullptr);
      if (kind == "data") {
        const TypeInfo* t = TypeRegistry::Find(ref.value("type", ""));
        return t ? Resources::LoadAs(assetPath, Resources::Kind::Data, t) : nullptr;
      }
      return Resources::LoadAs(assetPath, Resources::Kind::Text, nullptr);
    };
    const bool keep = CanKeepBuilt(*actual);
    std::vector<const FieldDesc*> set;
    if (auto fields = doc.find("fields"); fields != doc.end() && fields->is_object())
      for (const auto& [name, value] : fields->items())
        if (const FieldDesc* field = actual->FindField(name))
          if (field->read(*asset, value, resolve) && keep) set.push_back(field);
    if (keep) {
      Built& built = BuiltAssets()[key];
      built = Built{parsed.parse, &type, actual, asset->Name(), std::move(set), actual->createAsset()};
      for (const FieldDesc* field : built.fields) field->copy(*built.pattern, *asset);
      // The pattern is the engine's own: the world numbers its objects as if it were not there.
      detail::ReturnInstanceId(built.pattern->GetInstanceID());
    }
    if (actual->afterRead) actual->afterRead(*asset);
    Object* raw = asset.get();
    Store().assets[key] = std::move(asset);
    return raw;
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError("data asset '" + std::string(path) + "' is malformed: " + e.what());
    return nullptr;
  }
}

}  // namespace

const std::string& Resources::Root() { return Store().root; }
void Resources::SetRoot(std::string root) { Store().root = std::move(root); }

Object* Resources::LoadAs(std::string_view path, Kind kind, const TypeInfo* type) {
  AssetStore& store = Store();
  std::string key = CacheKey(path, kind, type);
  if (kind == Kind::Template) {
    if (auto it = store.templates.find(key); it != store.templates.end() && it->second) return it->second.Get();
  } else if (auto it = store.assets.find(key); it != store.assets.end() && it->second->IsAlive()) {
    return it->second.get();
  }
  if (kind == Kind::Template || kind == Kind::Data) {
    if (kind == Kind::Data && !type) return nullptr;
    if (!SafeRelative(path)) return nullptr;
    const Parsed* parsed = ParsedFile(Joined(path, Suffix(kind)));
    if (!parsed) return nullptr;
    if (kind == Kind::Data) return LoadData(*parsed, path, *type, std::move(key));
    if (parsed->doc.is_discarded()) {
      Debug::LogError("template '" + std::string(path) + "' is not valid JSON");
      return nullptr;
    }
    SceneObject* root = Templates::FromJson(parsed->doc, path);
    if (root) store.templates[key] = root;
    return root;
  }
  auto file = FindFile(path, kind);
  if (!file) return nullptr;
  auto text = ReadFile(file->c_str());
  if (!text) return nullptr;
  switch (kind) {
    case Kind::Text: {
      auto asset = std::make_unique<TextAsset>(file->stem().string(), std::move(*text));
      Object* raw = asset.get();
      store.assets[key] = std::move(asset);
      return raw;
    }
    case Kind::Template:
    case Kind::Data:
      break;  // above
    case Kind::Audio: {
      std::string error;
      auto clip = AudioClip::FromEncoded(file->stem().string(), std::move(*text), &error);
      if (!clip) {
        Debug::LogError("audio clip '" + std::string(path) + "': " + error);
        return nullptr;
      }
      Object* raw = clip.get();
      store.assets[key] = std::move(clip);
      return raw;
    }
  }
  return nullptr;
}

std::vector<std::string> Resources::ListPaths(std::string_view folder, Kind kind) {
  std::vector<std::string> paths;
  if (!SafeRelative(folder)) return paths;
  fs::path root = fs::path(Store().root);
  fs::path dir = root / fs::path(folder);
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return paths;
  for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    const fs::path& p = it->path();
    if (!Matches(p, kind)) continue;
    fs::path rel = fs::relative(p, root, ec);
    rel.replace_extension();
    paths.push_back(rel.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  auto op = std::make_shared<AsyncOperation>();
  Store().unloads.push_back(op);
  detail::stepPending.assetUnloads = true;
  return op;
}

size_t Resources::CachedAssetCount() { return Store().assets.size() + Store().templates.size(); }

void GC::Collect() { ++Store().collections; }
int GC::CollectionCount() { return Store().collections; }

namespace detail {

uint64_t Assets::FilesRead() { return filesRead; }
int Assets::SetTrustedAge(int seconds) {
  const int previous = static_cast<int>(trustedAge);
  trustedAge = seconds;
  return previous;
}

uint32_t Assets::Holders(const Object& asset) { return asset.link_->refs - 1; }  // less its own

void Assets::Destroy(Object& asset) {
  AssetStore& store = Store();
  for (auto it = store.assets.begin(); it != store.assets.end(); ++it)
    if (it->second.get() == &asset) {
      Lifecycle::MarkDead(asset);
      Lifecycle::Get().Bury(std::move(it->second));
      store.assets.erase(it);
      return;
    }
  Lifecycle::MarkDead(asset);
}

void Assets::EndOfFrame() {
  AssetStore& store = Store();
  if (store.unloads.empty()) return;
  // The unloads asked for from here on go to the spare's room; these keep theirs for later.
  std::vector<std::shared_ptr<AsyncOperation>> unloads = std::move(store.spareUnloads);
  store.spareUnloads.clear();
  unloads.swap(store.unloads);
  for (bool freed = true; freed;) {
    freed = false;
    for (auto it = store.assets.begin(); it != store.assets.end();) {
      if (Holders(*it->second) != 0) {
        ++it;
        continue;
      }
      Lifecycle::MarkDead(*it->second);
      Lifecycle::Get().Bury(std::move(it->second));
      it = store.assets.erase(it);
      freed = true;
    }
    // Freeing them drops what they held, which may leave more unused.
    Lifecycle::Get().CollectGraveyard();
  }
  for (auto& op : unloads) op->Finish();
  unloads.clear();
  if (unloads.capacity() > store.spareUnloads.capacity()) store.spareUnloads.swap(unloads);
}

}  // namespace detail

}  // namespace engine
