#pragma once
// A clip loader that answers when the test says so, and a fixture with the audio manager made
// from the built-in audio settings.
#include <memory>
#include <string>
#include <vector>

#include "app/sound/AudioManager.h"
#include "app/sound/IAudioClipLoader.h"
#include "engine/AudioClip.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace sound_test {

class ScriptedClipLoader : public BaseSystem::Audio::IAudioClipLoader {
 public:
  struct Request {
    std::string kind;  // "clip" or "clips"
    std::string target;
    std::string name;
    BaseSystem::Audio::RegisterCallback registerer;
  };

  void LoadClipAsync(const std::string& target, const std::string& name,
                     BaseSystem::Audio::RegisterCallback r) override {
    requests.push_back({"clip", target, name, std::move(r)});
  }
  void LoadClipsAsync(const std::string& target, const std::string& name,
                      BaseSystem::Audio::RegisterCallback r) override {
    requests.push_back({"clips", target, name, std::move(r)});
  }
  void UnloadClip(const std::string& target) override { released.push_back(target); }

  // Answers the request of that position.
  void Deliver(size_t index, std::vector<engine::AudioClip*> clips) {
    auto r = requests.at(index).registerer;
    r(std::move(clips));
  }

  std::vector<Request> requests;
  std::vector<std::string> released;
};

class SoundTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host_ = engine::SceneObject::Create("GameApp");
    manager_ = host_->AddComponent<BaseSystem::Audio::AudioManager>();
    loader_ = std::make_shared<ScriptedClipLoader>();
    manager_->SetAudioClipLoader(loader_);
  }

  // A silent clip of that many seconds at 100 Hz, owned by the test.
  engine::AudioClip* Clip(const std::string& name, float seconds) {
    clips_.push_back(std::make_unique<engine::AudioClip>(name, static_cast<int>(seconds * 100), 1, 100));
    return clips_.back().get();
  }
  BaseSystem::Audio::AudioPlayer* Player(int index) const { return manager_->GetPlayer(index); }

  engine::SceneObject* host_ = nullptr;
  BaseSystem::Audio::AudioManager* manager_ = nullptr;
  std::shared_ptr<ScriptedClipLoader> loader_;
  std::vector<std::unique_ptr<engine::AudioClip>> clips_;
};

}  // namespace sound_test
