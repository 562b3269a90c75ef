#pragma once
// An audio mixer: a tree of groups under one root group ("Master"). As a data asset:
//   {"type": "engine.AudioMixer", "fields": {"groups": [{"path": "Master"},
//                                                      {"path": "Master/BGM", "volume": 0.8}]}}
// A group's parent path must come before it; an entry that breaks that is not read.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/TypeRegistry.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public Object {
 public:
  AudioMixer() { groups_.owner = this; }
  explicit AudioMixer(std::string name) : Object(std::move(name)) { groups_.owner = this; }

  // Adds the group of that path, and the groups above it that are missing; the existing group
  // when the path is already there. Null for an empty path or a second root.
  AudioMixerGroup* AddGroup(std::string_view path);
  AudioMixerGroup* FindGroup(std::string_view path) const;
  // The groups whose path is `subPath` or lies below it, in the order they were added; every
  // group for an empty path.
  std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
  AudioMixerGroup* OutputAudioMixerGroup() const { return groups_.Empty() ? nullptr : groups_.items.front().get(); }
  size_t GroupCount() const { return groups_.items.size(); }

  // The serialized list of groups; reading it replaces the mixer's groups.
  class GroupList {
   public:
    GroupList() = default;
    GroupList(const GroupList&) = delete;
    // Copies the groups into this list's own mixer.
    GroupList& operator=(const GroupList& src) {
      if (this != &src) CopyField(src);
      return *this;
    }
    bool ReadField(const nlohmann::json& value, const ReferenceResolver& resolve);
    void CopyField(const GroupList& src);
    void RemapField(const ReferenceRemap&) {}
    bool Empty() const { return items.empty(); }

   private:
    friend class AudioMixer;
    AudioMixer* owner = nullptr;
    std::vector<std::unique_ptr<AudioMixerGroup>> items;
  };

  static void DescribeFields(auto& f) { f.Field("groups", &AudioMixer::groups_); }

 private:
  GroupList groups_;
};

}  // namespace engine
