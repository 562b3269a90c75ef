#pragma once
// What the round states need of the battle camera, the actors' movers, the battle interface,
// the message box, the help dialogs and the one-off tutorials while those live elsewhere;
// installed by the presentation.
#include <cstdint>
#include <functional>
#include <string>

#include "app/ServiceSlot.h"
#include "battle/actors/ListenerEvent.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Battle {

class Actor;

class IRoundPresentation {
 public:
  virtual ~IRoundPresentation() = default;

  // --- battle camera --------------------------------------------------------------------------
  // The transform carrying the battle camera: the camera set goes under it.
  virtual engine::Transform* cameraParent() = 0;
  // The controller collects its cameras again and the main camera's cut-scene director resets.
  virtual void RefreshCameras() = 0;
  // Plays the named cut scene for no actor.
  virtual void PlayCutScene(const std::string& cutScene) = 0;
  // Seconds; 0 for an unknown cut scene.
  virtual float CutSceneLength(const std::string& cutScene) const = 0;
  virtual void SetKeepCamera(bool keep) = 0;
  virtual std::string battleStartCutScene() const = 0;
  virtual std::string waveStartCutScene() const = 0;

  // --- actors ---------------------------------------------------------------------------------
  // The actor's swing turns at once toward the point.
  virtual void LookatImmediate(Actor* actor, const engine::Vector3& point) = 0;
  // Tweens the actor from start to end over `moveTime` seconds; `onFinished` at the end.
  virtual void CommonMove(Actor* actor, const engine::Vector3& start, const engine::Vector3& end, bool easing,
                          std::function<void()> onFinished, float moveTime) = 0;
  virtual void AllInvokePassiveSkill(Actor* actor) = 0;
  // Every actor back to its first position, shown, facing its default look-at point, with its
  // weapon's default form.
  virtual void RefleshActors() = 0;

  // --- announcer ------------------------------------------------------------------------------
  // Raised when the announcement shown at a turn's start has finished.
  virtual ListenerEvent<>& onEndPlayTurnAnnounce() = 0;

  // --- battle interface -----------------------------------------------------------------------
  virtual void CreateEnemyUI(Actor* enemy, int32_t index) = 0;
  virtual void InitializeEnemyDetailUI() = 0;
  virtual void ClearEnemyUI() = 0;
  // Each closes its window when it is open; the retire confirmation through its cancel action.
  virtual void CloseRetireConfirmWindow() = 0;
  virtual void CloseOptionWindow() = 0;
  // A one-button message box.
  virtual void OpenMessage(const std::string& text) = 0;
  // The help dialog on screen, if any.
  virtual void CloseCurrentDialog() = 0;
  // The one-off battle tutorials the player has not read yet.
  virtual void StartLimitedTutorials() = 0;

  static IRoundPresentation* Get() { return app::ServiceSlot<IRoundPresentation>::Get(); }
};

}  // namespace Battle
