#pragma once
#include <functional>

namespace OutGame {

// The movie player of the title menu, as the menu drives it: a component on the player's scene
// object that wraps the engine's video playback.
class ITitleMoviePlayer {
 public:
  virtual ~ITitleMoviePlayer() = default;
  // The player's source is a clip and it has one.
  virtual bool HasClip() const = 0;
  // Starts preparing; `prepared` runs once the movie can play, `ended` when it has played out.
  virtual void Prepare(std::function<void()> prepared, std::function<void()> ended) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Plays at the main camera and gives back the target render texture.
  virtual void DirectAtMainCamera() = 0;
  virtual void ReleaseTargetTexture() = 0;
};

}  // namespace OutGame
