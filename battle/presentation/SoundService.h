#pragma once
// Voice group names of persons: the player's own character (person 1) speaks in the voice of
// its gender, every other person in its one voice. Situations become clips through the person's
// voice settings, and the lines of many situations come with a balloon.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "app/ServiceSlot.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "engine/AudioClip.h"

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
  static std::string PersonVoiceGroup(int32_t personID, GameDefine::GenderType gender);
  // The bundle path of the group.
  static std::string PersonVoiceGroupAsset(int32_t personID, GameDefine::GenderType gender) {
    return "sound/voice/" + PersonVoiceGroup(personID, gender);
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
  static bool PlayVoice(engine::AudioClip* clip);
  static bool PlayVoice(Actor& actor, engine::AudioClip* clip);

  // The result screen's voice: chosen at the win, loaded and unloaded by the result screen.
  static void ChoiceResultVoice();
  static void LoadResultVoiceAsync(std::function<void(engine::AudioClip*)> onLoaded);
  static void UnloadResultVoice();
  static const std::string& resultVoiceGroupAsset();
  static const std::string& resultVoiceClipName();
};

}  // namespace Battle::Presentation
