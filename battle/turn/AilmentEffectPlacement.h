#pragma once
// The one rule by which the commands and the effect players lay an ailment effect on an actor.
#include "battle/turn/IPerformancePresentation.h"

namespace Battle {

// How an ailment effect is laid on an actor from the settings lists.
class AilmentEffectPlacement {
 public:
  enum class Entry { First, Last };
  enum class Side { Auto, Character, Enemy, Single };
  // Plays the effect; a list too short for the entry skips the effect and logs it.
  static bool Place(const AilmentEffectSettings& set, Side side, Actor* actor, Entry entry, bool isLoop,
                    StatusAilments ailment, bool isHeadPos);
  // Looped, lasting from the actor's script time to the finish time (or the default duration).
  static bool PlaceScriptRelative(const AilmentEffectSettings& set, Side side, Actor* actor, Entry entry,
                                  StatusAilments ailment);
};

}  // namespace Battle
