#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"

namespace engine {

// The legacy animation component: named clips of a length, one playing at a time. A clip
// plays for its length of scaled time and then stops; its curves are not modelled.
class Animation : public Behaviour {
 public:
  struct Clip {
    std::string name;
    float length = 0.0f;  // seconds
    bool operator==(const Clip&) const = default;
  };

  // Adds the clip, or replaces the length of the clip of that name.
  void AddClip(std::string name, float length);
  // None for an unknown name.
  std::optional<float> ClipLength(std::string_view name) const;
  const std::vector<Clip>& clips() const { return _clips; }

  // Starts the named clip from its beginning, stopping the one playing; false (nothing
  // changes) for an unknown name.
  bool Play(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const { return _playing.has_value(); }
  void Stop() { _playing.reset(); }

  static void DescribeFields(auto& f) { f.Field("clips", &Animation::_clips); }

 protected:
  void Update() override;

 private:
  std::vector<Clip> _clips;
  std::optional<size_t> _playing;
  float _time = 0.0f;
};

inline void from_json(const nlohmann::json& j, Animation::Clip& clip) {
  clip.name = j.at("name").get<std::string>();
  clip.length = j.value("length", 0.0f);
}
inline void to_json(nlohmann::json& j, const Animation::Clip& clip) {
  j = nlohmann::json{{"name", clip.name}, {"length", clip.length}};
}

}  // namespace engine
