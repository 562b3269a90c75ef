#pragma once
// The battle's sound front end over the game-wide audio layer: battle effects spread over the
// eight effect players in turn, flat (2D) or positioned (3D), and battle voices. Voice group
// names of persons: the player's own character (person 1) speaks in the voice of its gender,
// every other person in its one voice. Situations become clips through the person's voice
// settings, and the lines of many situations come with a balloon.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameDefine.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "engine/AudioClip.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
}

namespace Battle {
class Actor;
}

namespace Battle::Presentation {

// Shows one voice balloon under the window registry's voice-chat root; installed by the battle
// interface. Without it lines play without a balloon.
class IVoiceChatLauncher {
 public:
  virtual ~IVoiceChatLauncher() = default;
  virtual void Launch(const std::string& name, const std::string& comment, engine::Sprite* icon) = 0;
  static IVoiceChatLauncher* Get() { return app::ServiceSlot<IVoiceChatLauncher>::Get(); }
};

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
  static std::string PersonVoiceClipName(const std::string& groupName, int32_t voiceNumber);
  // One of the situation's numbers, drawn uniformly; none without settings, entry or numbers.
  static std::optional<std::string> PersonVoiceClipName(int32_t personID, Situation situation,
                                                        GameDefine::GenderType gender);
  // The loaded clip; none for person 0 or a clip not loaded.
  static engine::AudioClip* PersonVoiceClip(int32_t personID, Situation situation, GameDefine::GenderType gender);

  static bool PlayPersonVoice(Actor& actor, Situation situation);
  static bool PlayPersonVoice(int32_t personID, Situation situation, engine::Sprite* icon,
                              GameDefine::GenderType gender, int32_t buddieId);
  static bool IsBalloonSituation(Situation situation);
  static void CreateVoiceChat(const std::string& actorName, const std::string& clipName, Situation situation,
                              engine::Sprite* icon);
  static void RandomSituationVoice(Situation situation, bool aliveOnly, Actor* removeActor);
  // The same over the given candidates.
  static void RandomSituationVoice(const std::vector<Actor*>& candidates, Situation situation);
  static bool PlayVoice(Actor& actor, engine::AudioClip* clip) { return PlayVoice(&actor, clip); }

  // The result screen's voice: chosen at the win, loaded and unloaded by the result screen.
  static void ChoiceResultVoice();
  // Voice picks draw from a seeded stream of their own, apart from the battle's rolls; a world
  // reset starts it again.
  static void SeedVoices(int32_t seed);
  static void LoadResultVoiceAsync(std::function<void(engine::AudioClip*)> onLoaded);
  static void UnloadResultVoice();
  static const std::string& resultVoiceGroupAsset();
  static const std::string& resultVoiceClipName();
};

}  // namespace Battle::Presentation
