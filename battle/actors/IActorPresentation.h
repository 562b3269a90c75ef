#pragma once
// The presentation services an actor calls (sound, hiding, target lines, the opening banner,
// the action scripts, the battle camera's cut scenes), installed by the presentation.
#include <cstdint>
#include <functional>
#include <span>

#include "app/ServiceSlot.h"
#include "engine/Event.h"

namespace Battle {

class Actor;

enum class SEIndex : int32_t {
  SE_BTL_MENU = 0,
  SE_BTL_ENTER = 1,
  SE_BTL_CANCEL = 2,
  SE_BTL_SELECT = 3,
  SE_BTL_ERROR = 4,
  SE_BTL_WINDOW = 5,
  SE_BTL_START = 6,
  SE_BTL_MISSION_OK = 7,
  SE_BTL_MISSION_NG = 8,
  SE_BTL_ICON_SELECT = 9,
  SE_BTL_ABILITY_START = 10,
  SE_BTL_CT_END = 11,
  SE_BTL_BUFF = 12,
  SE_BTL_DEBUFF = 13,
  SE_BTL_BURST_FULL = 14,
  SE_BTL_BURST_START = 15,
  SE_BTL_BURST_ABILITY_START = 16,
  SE_PLAYER_BURST = 17,
  SE_BTL_CONTINUE_RETURN = 18,
  SE_BTL_BATTLE_START = 19,
  SE_BTL_VORRAK_ACTIVATION = 20,
  SE_BTL_VORRAK_DOWN = 21,
  SE_NONE = 22,
  SE_BTL_TURN_START = 23,
  SE_BTL_WAVE_START = 24,
  SE_BTL_BOSS_DEMO = 25,
  SE_PLAYER_DAMAGE_1 = 26,
  SE_KESTRA_HIT_E1 = 27,
  // The same sound under the name the skill effects use.
  SE_ORACLE_HIT_E1 = 27,
  SE_ORACLE_HIT_P1 = 28,
  SE_BTL_ALL_PREY_CUTIN = 29,
  SE_BTL_MISSION_OK_CUTIN = 30,
  SE_BTL_DIVIDER_START = 31,
};

class IActorPresentation {
 public:
  virtual ~IActorPresentation() = default;
  virtual void PlaySE(SEIndex index, bool canPlayDuplicatedOnFrame) = 0;
  virtual void HideActors(std::span<Actor* const> actors) = 0;
  virtual void ShowActors(std::span<Actor* const> actors) = 0;
  // Back on the default layer when the actor lives or `isAlive` is set.
  virtual void ShowActor(Actor* actor, bool isAlive) = 0;
  virtual void UpdateTargetLines() = 0;
  // `onFinish` may be empty.
  virtual void PlayOpeningAnnouncer(std::function<void()> onFinish) = 0;
  // Starts the boss's appear script; its end comes as the actor's `onFinishScript`.
  virtual void Appear(Actor* actor) = 0;
  virtual void StopAction(Actor* actor) = 0;
  virtual int32_t ActiveSkillCount(Actor* actor) = 0;
  // The battle camera's cut-scene start.
  virtual engine::Event<>& onPlayCutScene() = 0;

  static IActorPresentation* Get() { return app::ServiceSlot<IActorPresentation>::Get(); }
};

}  // namespace Battle
