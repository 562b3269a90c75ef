/*
 * Adapts the engine's video player to the interface the title menu uses. Prepare stores the
 * caller's two callbacks and subscribes to the player's events, which then forward to them;
 * Unsubscribe undoes this before the next Prepare and on destruction. Without a video player on
 * the object, the calls do nothing.
 */
#include "outgame/title/TitleMoviePlayer.h"

#include "app/IMainCamera.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/rendering/Camera.h"
#include "engine/video/VideoPlayer.h"

namespace OutGame {

engine::VideoPlayer* TitleMoviePlayer::Player() const { return GetSceneObject()->GetComponent<engine::VideoPlayer>(); }

bool TitleMoviePlayer::HasClip() const {
  engine::VideoPlayer* player = Player();
  // Only a clip asset counts; a player set to another kind of source reports no clip.
  return player && player->Source() == engine::VideoSource::VideoClip && player->Clip();
}

void TitleMoviePlayer::Prepare(std::function<void()> prepared, std::function<void()> ended) {
  engine::VideoPlayer* player = Player();
  // Neither callback will ever run in this case, so a caller that waits for the end should ask
  // HasClip first.
  if (!player) return;
  // Drops the handlers of an earlier Prepare, which would otherwise fire alongside the new ones.
  Unsubscribe();
  _prepared = std::move(prepared);
  _ended = std::move(ended);
  // The handlers run from the player of this object, which goes with it.
  _preparedToken = player->prepareCompleted.Add([this](engine::VideoPlayer*) {
    if (_prepared) _prepared();
  });
  _endedToken = player->loopPointReached.Add([this](engine::VideoPlayer*) {
    if (_ended) _ended();
  });
  // Called after both handlers are added, so a quick completion is not missed.
  player->Prepare();
}

void TitleMoviePlayer::Play() {
  if (engine::VideoPlayer* player = Player()) player->Play();
}

void TitleMoviePlayer::Stop() {
  if (engine::VideoPlayer* player = Player()) player->Stop();
}

void TitleMoviePlayer::DirectAtMainCamera() {
  engine::VideoPlayer* player = Player();
  if (!player) return;
  app::IMainCamera* cameras = app::ServiceSlot<app::IMainCamera>::Get();
  engine::SceneObject* main = cameras ? cameras->mainCamera() : nullptr;
  // Without a camera service or main camera the target is set to null.
  player->SetTargetCamera(main ? main->GetComponent<engine::Camera>() : nullptr);
  player->SetRenderMode(engine::VideoRenderMode::CameraNearPlane);
}

void TitleMoviePlayer::ReleaseTargetTexture() {
  if (engine::VideoPlayer* player = Player()) player->SetTargetTexture(nullptr);
}

void TitleMoviePlayer::Unsubscribe() {
  engine::VideoPlayer* player = Player();
  if (player) {
    player->prepareCompleted.Remove(_preparedToken);
    player->loopPointReached.Remove(_endedToken);
  }
  _preparedToken = 0;
  _endedToken = 0;
}

void TitleMoviePlayer::OnDestroy() { Unsubscribe(); }

ENGINE_REGISTER_TYPE(TitleMoviePlayer);

}  // namespace OutGame
