#include "battle/presentation/SoundService.h"

#include <algorithm>

#include "app/sound/AudioManager.h"
#include "app/sound/SoundUtility.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/presentation/ActorSoundStatus.h"
#include "battle/resources/BattleResources.h"
#include "engine/Random.h"
#include "platform/text/CompositeFormat.h"

namespace Battle::Presentation {

namespace {

struct ResultVoice {
  std::string groupAsset;
  std::string clipName;
};

ResultVoice& Result() {
  static ResultVoice voice;
  return voice;
}

BaseSystem::Audio::AudioClipManager* ClipStore() {
  auto* audio = BaseSystem::Audio::AudioManager::Instance();
  return audio ? audio->audioClipManager() : nullptr;
}

}  // namespace

std::string SoundService::PersonVoiceGroup(int32_t personID, GameDefine::GenderType gender) {
  if (personID == 1)
    return platform::text::FormatOrUnchanged("{0:000}{1}NR", personID,
                                             std::string(gender == GameDefine::GenderType::Male ? "m" : "f"));
  return platform::text::FormatOrUnchanged("{0:000}0NR", personID);
}

std::string SoundService::PersonVoiceClipName(const std::string& groupName, int32_t voiceNumber) {
  return platform::text::FormatOrUnchanged("{0}-SN{1:0000}", groupName, voiceNumber);
}

std::optional<std::string> SoundService::PersonVoiceClipName(int32_t personID, Situation situation,
                                                             GameDefine::GenderType gender) {
  BattleResources* resources = BattleResources::Instance();
  if (!resources || !resources->personVoiceSettings) return std::nullopt;
  auto it = resources->personVoiceSettings->find(personID);
  if (it == resources->personVoiceSettings->end() || !it->second) return std::nullopt;
  const PersonVoiceInfo* info = it->second->Find(situation);
  if (!info || info->voiceNumbers.empty()) return std::nullopt;
  const int32_t count = static_cast<int32_t>(info->voiceNumbers.size());
  const int32_t index = std::clamp(engine::Random::Range(0, count), 0, count - 1);
  return PersonVoiceClipName(PersonVoiceGroup(personID, gender), info->voiceNumbers[static_cast<size_t>(index)]);
}

engine::AudioClip* SoundService::PersonVoiceClip(int32_t personID, Situation situation,
                                                 GameDefine::GenderType gender) {
  if (personID == 0) return nullptr;
  const std::optional<std::string> name = PersonVoiceClipName(personID, situation, gender);
  auto* store = ClipStore();
  if (!name || !store) return nullptr;
  return store->GetLoadedClip(PersonVoiceGroup(personID, gender), *name);
}

bool SoundService::PlayPersonVoice(Actor& actor, Situation situation) {
  if (actor.PersonID() == 0) return false;
  engine::AudioClip* clip = PersonVoiceClip(actor.PersonID(), situation, actor.Gender());
  if (clip && !ActorSoundStatus::Of(actor)->PopPermissionPlayingVoice(situation, clip)) clip = nullptr;
  if (!clip) return false;
  CreateVoiceChat(actor.Name(), clip->Name(), situation, nullptr);
  return PlayVoice(actor, clip);
}

bool SoundService::PlayPersonVoice(int32_t personID, Situation situation, engine::Sprite* icon,
                                   GameDefine::GenderType gender, int32_t buddieId) {
  if (personID == 0) return false;
  engine::AudioClip* clip = PersonVoiceClip(personID, situation, gender);
  if (!clip) return false;
  CreateVoiceChat(Utility::NameUtility::GetBuddyName(buddieId), clip->Name(), situation, icon);
  return PlayVoice(clip);
}

bool SoundService::IsBalloonSituation(Situation situation) {
  switch (situation) {
    case Situation::MissionStart:
    case Situation::AbilityReserve:
    case Situation::AbilityCancel:
    case Situation::BurstAbilityReserve:
    case Situation::BurstAbilityCancel:
    case Situation::DividerReserve:
    case Situation::DividerCancel:
    case Situation::LinkAid:
    case Situation::HitLinkAid:
    case Situation::Warning:
    case Situation::HitHealAbility:
    case Situation::HitBuffAbility:
    case Situation::MyKilledEnemy:
    case Situation::PartyKilledEnemy:
    case Situation::MyDead:
    case Situation::ContinueBonus:
    case Situation::Switch:
      return true;
    default:
      return false;
  }
}

void SoundService::CreateVoiceChat(const std::string& actorName, const std::string& clipName, Situation situation,
                                   engine::Sprite* icon) {
  if (!IsBalloonSituation(situation)) return;
  if (IVoiceChatLauncher* launcher = IVoiceChatLauncher::Get())
    launcher->Launch(actorName, QoTextExtentions::ID2Text::ToText(clipName), icon);
}

void SoundService::RandomSituationVoice(Situation situation, bool aliveOnly, Actor* removeActor) {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  std::vector<Actor*> candidates;
  for (Actor* character : manager->Characters()) {
    if (character == removeActor) continue;
    if (aliveOnly && (!character->IsAlive() || character->IsDeadWait())) continue;
    candidates.push_back(character);
  }
  RandomSituationVoice(candidates, situation);
}

void SoundService::RandomSituationVoice(const std::vector<Actor*>& candidates, Situation situation) {
  if (candidates.empty()) return;
  const int32_t count = static_cast<int32_t>(candidates.size());
  const int32_t index = std::clamp(engine::Random::Range(0, count), 0, count - 1);
  if (Actor* chosen = candidates[static_cast<size_t>(index)]) PlayPersonVoice(*chosen, situation);
}

bool SoundService::PlayVoice(engine::AudioClip* clip) {
  if (!clip) return false;
  Sound::SoundUtility::PlayVoice(clip);
  return true;
}

bool SoundService::PlayVoice(Actor&, engine::AudioClip* clip) { return PlayVoice(clip); }

void SoundService::ChoiceResultVoice() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  std::vector<Actor*> all;
  for (Actor* character : manager->Characters()) all.push_back(character);
  if (all.empty()) return;
  const int32_t count = static_cast<int32_t>(all.size());
  Actor* chosen = all[static_cast<size_t>(std::clamp(engine::Random::Range(0, count), 0, count - 1))];
  Result().groupAsset = PersonVoiceGroupAsset(chosen->PersonID(), chosen->Gender());
  Result().clipName = PersonVoiceClipName(chosen->PersonID(), Situation::Result, chosen->Gender()).value_or("");
}

void SoundService::LoadResultVoiceAsync(std::function<void(engine::AudioClip*)> onLoaded) {
  auto* store = ClipStore();
  if (!store || Result().clipName.empty()) {
    if (onLoaded) onLoaded(nullptr);
    return;
  }
  store->LoadClipAsync(Result().groupAsset, Result().clipName, std::move(onLoaded));
}

void SoundService::UnloadResultVoice() {
  if (auto* store = ClipStore(); store && !Result().clipName.empty()) store->UnloadClip(Result().clipName);
}

const std::string& SoundService::resultVoiceGroupAsset() { return Result().groupAsset; }
const std::string& SoundService::resultVoiceClipName() { return Result().clipName; }

}  // namespace Battle::Presentation
