#pragma once
// The battle's sound front end over the game-wide audio layer: battle effects spread over the
// eight effect players in turn, flat (2D) or positioned (3D), and battle voices. Voice group
// names of persons: the player's own character (person 1) speaks in the voice of its gender,
// every other person in its one voice.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/GameDefine.h"
#include "app/sound/PlayerID.h"
#include "battle/actors/IActorPresentation.h"
#include "engine/AudioClip.h"
#include "engine/math/Vector3.h"

namespace Battle {
class Actor;
}

namespace Battle::Presentation {

class SoundService {
 public:
  static constexpr const char* VoiceClipParent = "sound/voice/";

  // The clip name of a battle effect in the "BattleSE" group; empty for a value outside the set.
  static std::string_view SEName(SEIndex se);

  // The effect player the next play takes; the rotation runs 2..9 and wraps, whether or not a
  // player is still sounding.
  static Sound::PlayerID nextPopPlayerID();
  static Sound::PlayerID PopPlayerID();

  // 2D at the origin, as a one-shot; with `canPlayDuplicatedOnFrame` false a clip already played
  // this frame is skipped and reports false.
  static bool PlaySE(SEIndex se, bool canPlayDuplicatedOnFrame);
  // 2D at the origin, in the default mode (restarts the player), no duplicate check.
  static bool PlaySE(engine::AudioClip* clip);
  // 3D at `audioSourcePos`, the listener moved to `audioListenerPos` (it stays there until
  // SetAll2DSound). The named effect plays as a one-shot, a clip in the default mode.
  static bool Play3DSE(SEIndex se, const engine::Vector3& audioSourcePos, const engine::Vector3& audioListenerPos);
  static bool Play3DSE(engine::AudioClip* clip, const engine::Vector3& audioSourcePos,
                       const engine::Vector3& audioListenerPos);

  static bool PlayVoice(engine::AudioClip* clip);
  // Through the character's head voice source when its model has one, else the battle voice
  // player.
  static bool PlayVoice(Actor* actor, engine::AudioClip* clip);
  // Routes the character's own voice source to the battle voice player's mixer group.
  static void SetBattleAudioMixerGroup(Actor* actor);
  // The listener back at the origin.
  static void SetAll2DSound();

  static std::string PersonVoiceGroup(int32_t personID, GameDefine::GenderType gender);
  // The bundle path of the group.
  static std::string PersonVoiceGroupAsset(int32_t personID, GameDefine::GenderType gender) {
    return VoiceClipParent + PersonVoiceGroup(personID, gender);
  }
};

}  // namespace Battle::Presentation
