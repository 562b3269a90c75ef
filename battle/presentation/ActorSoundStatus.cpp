/*
 * Decides which character speaks when one ability reaches several. PopPermissionPlayingVoice lets
 * the first in the order speak at once and makes the others reserve their line; Update counts the
 * reservation down and plays it only if nobody has spoken by then. The marks lie on the separate
 * actors and are read together by AnyPlayedOnce, so each character needs a Reset before the next
 * round.
 */
#include "battle/presentation/ActorSoundStatus.h"

#include <algorithm>
#include <vector>

#include "battle/actors/ActorManager.h"
#include "battle/presentation/SoundService.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(ActorSoundStatus);

bool ActorSoundStatus::IsPlayingOnce(Situation situation) {
  return std::find(PlayingOnceSituations.begin(), PlayingOnceSituations.end(), situation) !=
         PlayingOnceSituations.end();
}

ActorSoundStatus* ActorSoundStatus::Of(Actor& actor) {
  auto* status = actor.GetComponent<ActorSoundStatus>();
  if (!status) status = actor.GetSceneObject()->AddComponent<ActorSoundStatus>();
  return status;
}

bool ActorSoundStatus::AnyPlayedOnce() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return false;
  for (Actor* character : manager->Characters()) {
    auto* status = character->GetComponent<ActorSoundStatus>();
    if (status && status->playedOnceVoice_) return true;
  }
  return false;
}

void ActorSoundStatus::Reset() {
  playedOnceVoice_ = false;
  turnOrder_ = engine::Random::Range(0.0f, 1.0f);
}

bool ActorSoundStatus::PopPermissionPlayingVoice(Situation situation, engine::AudioClip* clip) {
  if (!IsPlayingOnce(situation)) return true;
  if (AnyPlayedOnce()) return false;

  // Place in the speaking order; equal orders keep the registry order (stable sort).
  std::vector<std::pair<float, Actor*>> order;
  if (ActorManager* manager = ActorManager::Instance())
    for (Actor* character : manager->Characters()) {
      auto* status = character->GetComponent<ActorSoundStatus>();
      // A character without a status counts as 0, which puts it at or near the front.
      order.emplace_back(status ? status->turnOrder_ : 0.0f, character);
    }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Stays 0 when this actor is not among the characters, so it speaks at once.
  size_t place = 0;
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i].second == actor()) place = i;

  if (place != 0) {
    // Place 2 waits 2 * 0.05 = 0.1 seconds. A new reservation replaces an older one and restarts
    // the wait.
    reserveSound_.Reserve(situation, clip, static_cast<float>(place) * WAIT_TIME_INTERVAL);
    return false;
  }
  playedOnceVoice_ = true;
  return true;
}

void ActorSoundStatus::Update() {
  if (!reserveSound_.reserved) return;
  if (reserveSound_.deltaTime < reserveSound_.waitTime) {
    reserveSound_.deltaTime += engine::Time::DeltaTime();
    return;
  }
  if (IsPlayingOnce(reserveSound_.situation)) {
    // Checked again because someone further ahead may have spoken during the wait; the line is
    // then dropped.
    if (AnyPlayedOnce()) {
      reserveSound_.Reset();
      return;
    }
    playedOnceVoice_ = true;
  }
  engine::AudioClip* clip = reserveSound_.clip.Get();
  const Situation situation = reserveSound_.situation;
  // Clip and situation are read out first, as Reset lets go of the clip.
  reserveSound_.Reset();
  Actor* self = actor();
  if (!clip || !self) return;
  SoundService::CreateVoiceChat(self->Name(), clip->Name(), situation, nullptr);
  SoundService::PlayVoice(*self, clip);
}

}  // namespace Battle::Presentation
