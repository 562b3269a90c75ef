#pragma once
// Plays one action script at a time on an actor: sorts its events once per play, advances its
// time each frame by the battle clock times the script's speed, hands every due event to the
// dispatcher and reports start, finish and cut.
#include <cstdint>

#include "battle/presentation/ActionEventDispatcher.h"
#include "battle/presentation/ActionScript.h"
#include "battle/presentation/PlayScriptInfo.h"
#include "engine/Behaviour.h"

namespace Battle {

class ActionDirector : public engine::Behaviour {
 public:
  // A cut request; it takes effect in the first frame in which the script's time stands still.
  bool activeCut = false;

  // Starts script from that time; nothing (no report, the state kept) for none.
  void Action(ActionScript* script, float time);
  // Reports the cancel of the held script and drops it.
  void Cut();

  PlayScriptInfo& PlayInfo() { return playInfo_; }
  const PlayScriptInfo& PlayInfo() const { return playInfo_; }
  ActionEventDispatcher* dispatcher() const { return dispatcher_.Get(); }
  uint16_t directorID() const { return directorID_; }

  // Directors created so far in the process, wrapping at 65536.
  static uint16_t directorCount();
  static void SetDirectorCount(uint16_t count);
  void SetNextPlayNumber(uint16_t number) { nextPlayNumber_ = number; }

  // By key, then priority, then camera events first; equal events keep their stored order.
  static bool RunsBefore(const IActionEvent* a, const IActionEvent* b);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The first event whose key is at least the time.
  int Seek(float time) const;

  engine::Ref<ActionEventDispatcher> dispatcher_;
  uint16_t directorID_ = 0;
  uint16_t nextPlayNumber_ = 0;
  PlayScriptInfo playInfo_;
};

}  // namespace Battle
