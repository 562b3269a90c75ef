/*
 * Builds and searches a mixer's groups, kept in one flat list where parents precede their children
 * and the first entry is the root. AddGroup is the one place that creates groups, and both reading
 * from JSON and copying go through it, so they keep that order and the single root.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/SceneObject.h"
#include "engine/detail/SceneObjectImpl.h"

namespace engine {
namespace {

// Keeps empty parts so that AddGroup can refuse them: "Master//BGM" gives "Master", "" and "BGM",
// and a trailing slash gives an empty last part. The views point into the given path.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

}  // namespace

AudioMixerGroup* AudioMixer::FindGroup(std::string_view path) const {
  for (const auto& g : groups_.items)
    if (g->Path() == path) return g.get();
  return nullptr;
}

AudioMixerGroup* AudioMixer::AddGroup(std::string_view path) {
  if (path.empty()) return nullptr;
  auto parts = SplitPath(path);
  for (std::string_view part : parts)
    if (part.empty()) return nullptr;
  // Checked before anything is added, so a refused path leaves no groups behind: with root
  // "Master", "Music/BGM" gives null.
  if (!groups_.items.empty() && groups_.items.front()->Name() != parts.front()) return nullptr;
  AudioMixerGroup* parent = nullptr;
  std::string sofar;
  for (std::string_view part : parts) {
    if (!sofar.empty()) sofar += '/';
    sofar += part;
    AudioMixerGroup* found = FindGroup(sofar);
    if (!found) {
      groups_.items.push_back(std::make_unique<AudioMixerGroup>(this, parent, std::string(part)));
      found = groups_.items.back().get();
    }
    parent = found;
  }
  return parent;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (const auto& g : groups_.items) {
    std::string_view p = g->Path();
    // The slash test keeps siblings out: "Master/BGM" matches "Master/BGM/Boss" but not
    // "Master/BGM2".
    bool below = subPath.empty() || p == subPath ||
                 (p.size() > subPath.size() && p.substr(0, subPath.size()) == subPath && p[subPath.size()] == '/');
    if (below) out.push_back(g.get());
  }
  return out;
}

// A value that is not an array leaves the groups untouched. Otherwise they are replaced, and bad
// entries are skipped while the rest are still read; false then means a partial result.
bool AudioMixer::GroupList::ReadField(const nlohmann::json& value, const ReferenceResolver&) {
  if (!value.is_array() || !owner) return false;
  items.clear();
  bool allRead = true;
  for (const auto& entry : value) {
    auto path = entry.is_object() ? entry.find("path") : entry.end();
    if (path == entry.end() || !path->is_string()) {
      allRead = false;
      continue;
    }
    std::string text = path->get<std::string>();
    size_t slash = text.rfind('/');
    // Parents first: a group whose parent is not there yet is refused, not invented.
    if ((slash != std::string::npos && !owner->FindGroup(std::string_view(text).substr(0, slash))) ||
        owner->FindGroup(text)) {
      allRead = false;
      continue;
    }
    AudioMixerGroup* group = owner->AddGroup(text);
    if (!group) {
      allRead = false;
      continue;
    }
    // A missing volume leaves the default of 1; one that is not a number does too, but is
    // reported.
    if (auto v = entry.find("volume"); v != entry.end()) {
      if (v->is_number())
        group->SetVolume(v->get<float>());
      else
        allRead = false;
    }
  }
  return allRead;
}

// Groups are rebuilt from their paths, so the copies point at this mixer and its own parents, not
// the source's.
void AudioMixer::GroupList::CopyField(const GroupList& src) {
  if (!owner) return;
  items.clear();
  for (const auto& g : src.items)
    if (AudioMixerGroup* copy = owner->AddGroup(g->Path())) copy->SetVolume(g->Volume());
}

ENGINE_REGISTER_TYPE(AudioMixer);

}  // namespace engine
