#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "outgame/title/ITitleMoviePlayer.h"

namespace engine {
class VideoPlayer;
}

namespace OutGame {

// The title menu's movie on the engine's video player of the same object.
class TitleMoviePlayer : public engine::Behaviour, public ITitleMoviePlayer {
 public:
  bool HasClip() const override;
  void Prepare(std::function<void()> prepared, std::function<void()> ended) override;
  void Play() override;
  void Stop() override;
  // Plays on the main camera's near plane.
  void DirectAtMainCamera() override;
  void ReleaseTargetTexture() override;

  static void DescribeFields(auto&) {}

 protected:
  void OnDestroy() override;

 private:
  engine::VideoPlayer* Player() const;
  void Unsubscribe();

  std::function<void()> _prepared;
  std::function<void()> _ended;
  engine::Event<engine::VideoPlayer*>::Token _preparedToken = 0;
  engine::Event<engine::VideoPlayer*>::Token _endedToken = 0;
};

}  // namespace OutGame
