#pragma once
// What the action event receiver needs of the battle camera, the effect manager, the bullets
// and the transform pusher while those live elsewhere. Installed by the battle scene's
// presentation object; without it camera, effect and bullet events show nothing.
#include "app/ServiceSlot.h"
#include "engine/RecordList.h"

namespace sequencer {
class CutScene;
}

namespace Battle {

class Actor;
class ActionScript;
class EffectEventArgs;
class PlayScriptInfo;
struct BulletData;
struct TransformPushTrack;

class IActionEventServices {
 public:
  virtual ~IActionEventServices() = default;

  // --- battle camera: a cut-scene start clears the keep-camera flag and raises the camera's
  // cut-scene event
  virtual void PlayCutScene(sequencer::CutScene* cutScene, Actor* actor) = 0;
  // The actor of the cut scene playing now; null before the first.
  virtual Actor* cutSceneActor() = 0;

  // --- effects ---------------------------------------------------------------------------
  // Places the effect for `playTime` seconds; nothing without a template.
  virtual void MakeEffect(const EffectEventArgs& e, ActionScript* script, Actor* owner, Actor* target,
                          float playTime) = 0;
  // The weapon trail until the script time `finishTime`.
  virtual void ActivateTrail(Actor* actor, const EffectEventArgs& e, ActionScript* script, float finishTime) = 0;
  // Held while a skill event applies its effect: the fly texts wait for the unlock.
  virtual void SetEffectsLocked(bool locked) = 0;

  // --- bullets and pushes --------------------------------------------------------------------
  virtual void CreateBullet(Actor* owner, Actor* target, const BulletData& data) = 0;
  // Pushes the actor by the tracks as the script time moves, until its script ends.
  virtual void ActivatePusher(Actor& actor, const engine::RecordList<TransformPushTrack>& tracks,
                              PlayScriptInfo& playInfo) = 0;

  static IActionEventServices* Get() { return app::ServiceSlot<IActionEventServices>::Get(); }
};

}  // namespace Battle
