#pragma once
// The battle's big announcements: the round banner with its count when a round starts, the turn
// banner when the player's turn begins, and the mission-cleared or -failed banner with its jingle,
// each an instance of the battle bundle's announcement template on the interface camera. Round
// and turn banners go after their battle seconds; a mission-end banner stays until
// DestroyAnnounce. Also holds the picture corrections the cut-ins use.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/ListenerEvent.h"
#include "battle/presentation/ImagePositionCorrection.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class BattleOpeningAnnouncer : public foundation::SingletonBehaviour<BattleOpeningAnnouncer> {
 public:
  static constexpr const char* kTypeName = "Battle.BattleOpeningAnnouncer";

  enum class AnnounceType : int32_t { First = 0, Repeat = 1, Boss = 2, MissionFailed = 3, MissionClearCutin = 4, _Length = 5 };

  engine::Ref<ImagePositionCorrection> corrections;
  // Battle seconds each announcement type stays, by type.
  std::vector<float> _DURATION = std::vector<float>(static_cast<size_t>(AnnounceType::_Length), 0.0f);
  // Called when the turn banner has gone.
  ListenerEvent<> onEndPlayTurnAnnounce;
  // The mission-end banner, until DestroyAnnounce.
  engine::Ref<engine::SceneObject> manualDestroyAnnounce;

  // The round banner; a boss round plays only the final-wave voice and never calls back.
  void Play(std::function<void()> onFinish);
  // The turn banner with the turn manager's count.
  void PlayTurn();
  void PlayTurn(int32_t turnCount);
  void PlayMissionEnd(AnnounceType type, std::function<void()> onFinish);
  void DestroyAnnounce();
  void AllPlayerSituationVoice(PersonVoiceSituation situation);

  static void DescribeFields(auto& f) {
    f.Field("corrections", &BattleOpeningAnnouncer::corrections);
    f.Field("_DURATION", &BattleOpeningAnnouncer::_DURATION);
  }

 protected:
  void Awake() override;

 private:
  engine::SceneObject* MakeBanner(AnnounceType type);
  float Duration(AnnounceType type) const;
  static void SetText(engine::SceneObject* banner, const std::string& child, const std::string& text);
  static engine::Routine FinishWait(engine::Ref<BattleOpeningAnnouncer> self, engine::Ref<engine::SceneObject> banner,
                                    float seconds, std::function<void()> callback, bool destroy);
};

}  // namespace Battle
