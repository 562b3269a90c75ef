#include "engine/animation/Animation.h"

#include "engine/Time.h"
#include "engine/SceneObject.h"

namespace engine {

void Animation::AddClip(std::string name, float length) {
  for (Clip& clip : _clips)
    if (clip.name == name) {
      clip.length = length;
      return;
    }
  _clips.push_back({std::move(name), length});
}

std::optional<float> Animation::ClipLength(std::string_view name) const {
  for (const Clip& clip : _clips)
    if (clip.name == name) return clip.length;
  return std::nullopt;
}

bool Animation::Play(std::string_view name) {
  for (size_t i = 0; i < _clips.size(); ++i)
    if (_clips[i].name == name) {
      _playing = i;
      _time = 0.0f;
      return true;
    }
  return false;
}

bool Animation::IsPlaying(std::string_view name) const { return _playing && _clips[*_playing].name == name; }

void Animation::Update() {
  if (!_playing) return;
  // A clip edited away while playing ends with it.
  if (*_playing >= _clips.size()) {
    _playing.reset();
    return;
  }
  _time += Time::DeltaTime();
  if (_time >= _clips[*_playing].length) _playing.reset();
}

ENGINE_REGISTER_TYPE(Animation);

}  // namespace engine
