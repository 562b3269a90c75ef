/*
 * Turns battle sound requests into calls on the shared audio manager's players. An effect takes
 * the next player of a rotation, which is set flat or positioned and then played. A person's line
 * goes from person, situation and gender to a drawn clip name, then to the loaded clip, then to a
 * balloon and a player. The rotation, the voice random stream and the result voice are
 * function-local statics, so they outlive a battle; reset hooks put the first two back.
 * ChoiceResultVoice has to run before LoadResultVoiceAsync, and UnloadResultVoice works from the
 * same stored choice.
 */
#include "battle/presentation/SoundService.h"

#include <algorithm>
#include <array>

#include "app/sound/AudioManager.h"
#include "app/sound/AudioPlayer.h"
#include "app/sound/SoundUtility.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorManager.h"
#include "battle/presentation/ActorSoundStatus.h"
#include "battle/resources/BattleResources.h"
#include "chara/animation/ExtensionAnimator.h"
#include "engine/Random.h"
#include "foundation/utility/Random.h"
#include "engine/World.h"
#include "platform/text/CompositeFormat.h"

namespace Battle::Presentation {
namespace {

constexpr int32_t kVoiceSeed = 78;

// Voice lines draw from a stream of their own: the battle's rolls come from the engine's shared
// one, and which lines are spoken must never change them.
Utility::Random& VoiceRandom() {
  // Built and seeded on the first call, which also registers the hook. A reset keeps the object
  // and only sets its seed again, so the same sequence of requests then gives the same picks.
  static Utility::Random random = [] {
    Utility::Random fresh;
    fresh.SetSeed(kVoiceSeed);
    return fresh;
  }();
  static engine::ResetHookRegistration reset([] { random.SetSeed(kVoiceSeed); });
  return random;
}

// A uniform index below `count` (at least 1).
int32_t PickVoice(int32_t count) { return std::clamp(VoiceRandom().Range(0, count), 0, count - 1); }

using BaseSystem::Audio::AudioManager;
using BaseSystem::Audio::AudioPlayer;
using Sound::PlayerID;

// Indexed by the numeric value of SEIndex, so the order must follow that enum: value 0 is
// SE_BTL_MENU, value 22 is SE_NONE. A name inserted in the middle shifts every later effect.
constexpr std::array<std::string_view, 32> kSENames = {
    "SE_BTL_MENU",          "SE_BTL_ENTER",           "SE_BTL_CANCEL",
    "SE_BTL_SELECT",        "SE_BTL_ERROR",           "SE_BTL_WINDOW",
    "SE_BTL_START",         "SE_BTL_MISSION_OK",      "SE_BTL_MISSION_NG",
    "SE_BTL_ICON_SELECT",   "SE_BTL_ABILITY_START",   "SE_BTL_CT_END",
    "SE_BTL_BUFF",          "SE_BTL_DEBUFF",          "SE_BTL_BURST_FULL",
    "SE_BTL_BURST_START",   "SE_BTL_BURST_ABILITY_START", "SE_PLAYER_BURST",
    "SE_BTL_CONTINUE_RETURN", "SE_BTL_BATTLE_START",  "SE_BTL_VORRAK_ACTIVATION",
    "SE_BTL_VORRAK_DOWN",   "SE_NONE",                "SE_BTL_TURN_START",
    "SE_BTL_WAVE_START",    "SE_BTL_BOSS_DEMO",       "SE_PLAYER_DAMAGE_1",
    "SE_ORACLE_HIT_E1",     "SE_ORACLE_HIT_P1",       "SE_BTL_ALL_PREY_CUTIN",
    "SE_BTL_MISSION_OK_CUTIN", "SE_BTL_DIVIDER_START",
};

// Process-wide: the rotation simply continues from one battle to the next.
PlayerID& NextPlayer() {
  static PlayerID next = PlayerID::SE_FIRST;
  static engine::ResetHookRegistration reset([] { next = PlayerID::SE_FIRST; });
  return next;
}

// Gives null when no manager exists, so Player and MoveListener treat a missing audio layer as an
// ordinary case.
AudioManager* Manager() { return AudioManager::IsExist() ? AudioManager::Instance() : nullptr; }

AudioPlayer* Player(PlayerID id) {
  AudioManager* m = Manager();
  return m ? m->GetPlayer(static_cast<int>(id)) : nullptr;
}

// Does nothing when the manager, its listener or the listener's transform is missing.
void MoveListener(const engine::Vector3& position) {
  AudioManager* m = Manager();
  engine::AudioListener* ear = m ? m->audioListener() : nullptr;
  if (engine::Transform* t = ear ? ear->GetTransform() : nullptr) t->SetPosition(position);
}

// Null when the actor, its animation or the extension animator is missing; callers read that as
// having no head voice source.
CharacterModel::ExtensionAnimator* ExtensionOf(Actor* actor) {
  ActorAnimation* anime = actor ? actor->anime() : nullptr;
  return anime ? anime->extensionAnimator() : nullptr;
}

}  // namespace

std::string_view SoundService::SEName(SEIndex se) {
  const auto i = static_cast<int32_t>(se);
  // Both bounds are checked because the enum value is used as an array index: -1 and 32 each give
  // an empty view.
  return i >= 0 && i < static_cast<int32_t>(kSENames.size()) ? kSENames[static_cast<size_t>(i)] : std::string_view();
}

PlayerID SoundService::nextPopPlayerID() { return NextPlayer(); }

PlayerID SoundService::PopPlayerID() {
  PlayerID& next = NextPlayer();
  const PlayerID popped = next;
  // With the range 2 to 9, popping 8 leaves 9 as the next player, and popping 9 leaves 2.
  next = popped == PlayerID::SE_LAST ? PlayerID::SE_FIRST : static_cast<PlayerID>(static_cast<int32_t>(popped) + 1);
  return popped;
}

bool SoundService::PlaySE(SEIndex se, bool canPlayDuplicatedOnFrame) {
  // One pop serves both steps, preparing the player and playing on it. A second pop would prepare
  // one player and sound another.
  const PlayerID id = PopPlayerID();
  if (AudioPlayer* player = Player(id)) {
    // An earlier Play3DSE may have left this player elsewhere and in 3D mode, so both settings are
    // put back before a flat effect.
    player->SetPosition(engine::Vector3{});
    player->Set2DSound();
  }
  return Sound::SoundUtility::PlayBattleSE(std::string(SEName(se)), id, canPlayDuplicatedOnFrame);
}

bool SoundService::PlaySE(engine::AudioClip* clip) {
  // The turn in the rotation is used up even when there is no player and the call returns false.
  AudioPlayer* player = Player(PopPlayerID());
  if (!player) return false;
  player->SetPosition(engine::Vector3{});
  player->Set2DSound();
  return player->Play(clip, AudioPlayer::PlayMode::Default);
}

// The rotation still advances here, but both positions are handed to PlayBattleSE3D instead of
// being set on the player as in the clip overload.
bool SoundService::Play3DSE(SEIndex se, const engine::Vector3& audioSourcePos, const engine::Vector3& audioListenerPos) {
  return Sound::SoundUtility::PlayBattleSE3D(std::string(SEName(se)), PopPlayerID(), audioSourcePos, audioListenerPos);
}

bool SoundService::Play3DSE(engine::AudioClip* clip, const engine::Vector3& audioSourcePos,
                            const engine::Vector3& audioListenerPos) {
  AudioPlayer* player = Player(PopPlayerID());
  if (!player) return false;
  // The players hang under the listener's object: move it first, or the source moves along.
  MoveListener(audioListenerPos);
  player->SetPosition(audioSourcePos);
  player->Set3DSound();
  return player->Play(clip, AudioPlayer::PlayMode::Default);
}

bool SoundService::PlayVoice(engine::AudioClip* clip) {
  AudioPlayer* player = Player(PlayerID::VoiceBattle);
  return player && player->Play(clip, AudioPlayer::PlayMode::Default);
}

bool SoundService::PlayVoice(Actor* actor, engine::AudioClip* clip) {
  // A model without a head voice source leaves the voice to the battle voice player.
  CharacterModel::ExtensionAnimator* animator = ExtensionOf(actor);
  // Once a head source exists the result is final: a clip that is no longer alive or a failed play
  // gives false, and the battle voice player is not tried.
  if (animator && animator->voiceSource()) return engine::IsAlive(clip) && animator->PlayVoice(clip);
  return PlayVoice(clip);
}

// Changes nothing unless both the head source and the battle voice player exist. The group is read
// at the time of the call, so a model that gains its voice source later needs another call.
void SoundService::SetBattleAudioMixerGroup(Actor* actor) {
  CharacterModel::ExtensionAnimator* animator = ExtensionOf(actor);
  engine::AudioSource* voice = animator ? animator->voiceSource() : nullptr;
  AudioPlayer* battleVoice = Player(PlayerID::VoiceBattle);
  if (voice && battleVoice) voice->SetOutputAudioMixerGroup(battleVoice->GetOutputMixerGroup());
}

void SoundService::SetAll2DSound() { MoveListener(engine::Vector3{}); }

namespace {

// The line picked by ChoiceResultVoice. An empty clipName means there is nothing to load or
// unload.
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

// The number is padded to three digits, followed by a gender letter for person 1 and by a 0 for
// the others: person 1 with Male gives 001mNR, person 23 gives 0230NR. For person 1 any value
// other than Male takes the f.
std::string SoundService::PersonVoiceGroup(int32_t personID, GameDefine::GenderType gender) {
  if (personID == 1)
    return platform::text::FormatOrUnchanged("{0:000}{1}NR", personID,
                                             std::string(gender == GameDefine::GenderType::Male ? "m" : "f"));
  return platform::text::FormatOrUnchanged("{0:000}0NR", personID);
}

// The voice number is padded to four digits: group 0230NR with number 7 gives 0230NR-SN0007.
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
  // The empty check is also what PickVoice needs, since its clamp has no valid range for a count
  // of 0.
  if (!info || info->voiceNumbers.empty()) return std::nullopt;
  const int32_t count = static_cast<int32_t>(info->voiceNumbers.size());
  // Each call makes a new pick, so asking twice for the same person and situation can name two
  // different clips.
  const int32_t index = PickVoice(count);
  return PersonVoiceClipName(PersonVoiceGroup(personID, gender), info->voiceNumbers[static_cast<size_t>(index)]);
}

engine::AudioClip* SoundService::PersonVoiceClip(int32_t personID, Situation situation,
                                                 GameDefine::GenderType gender) {
  if (personID == 0) return nullptr;
  // The name is drawn before the store is checked, so a missing store or an unloaded clip still
  // uses up a pick from the voice stream.
  const std::optional<std::string> name = PersonVoiceClipName(personID, situation, gender);
  auto* store = ClipStore();
  if (!name || !store) return nullptr;
  return store->GetLoadedClip(PersonVoiceGroup(personID, gender), *name);
}

bool SoundService::PlayPersonVoice(Actor& actor, Situation situation) {
  if (actor.PersonID() == 0) return false;
  engine::AudioClip* clip = PersonVoiceClip(actor.PersonID(), situation, actor.Gender());
  // Permission is asked only once a clip was found, and a refusal drops the line together with its
  // balloon.
  if (clip && !ActorSoundStatus::Of(actor)->PopPermissionPlayingVoice(situation, clip)) clip = nullptr;
  if (!clip) return false;
  // The balloon takes the name from the clip in hand, because asking for the name again would draw
  // anew. It is launched before the line plays, so it appears even if PlayVoice then returns
  // false.
  CreateVoiceChat(actor.Name(), clip->Name(), situation, nullptr);
  return PlayVoice(actor, clip);
}

// For a speaker given by numbers instead of an Actor: the shown name comes from buddieId, no
// ActorSoundStatus permission is asked, and the line goes straight to the battle voice player.
bool SoundService::PlayPersonVoice(int32_t personID, Situation situation, engine::Sprite* icon,
                                   GameDefine::GenderType gender, int32_t buddieId) {
  if (personID == 0) return false;
  engine::AudioClip* clip = PersonVoiceClip(personID, situation, gender);
  if (!clip) return false;
  CreateVoiceChat(Utility::NameUtility::GetBuddyName(buddieId), clip->Name(), situation, icon);
  return PlayVoice(clip);
}

// A situation not listed here falls to the default and gets no balloon, so a new one has to be
// added by hand.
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

// The clip name doubles as the key of the balloon's text, which ToText looks up; renaming a clip
// therefore affects its text too.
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
    // A null removeActor leaves nobody out.
    if (character == removeActor) continue;
    // With aliveOnly, a character in its dead wait is left out even while IsAlive still holds.
    if (aliveOnly && (!character->IsAlive() || character->IsDeadWait())) continue;
    candidates.push_back(character);
  }
  RandomSituationVoice(candidates, situation);
}

// Makes one pick for the speaker, and PlayPersonVoice then makes another for the line. If the
// chosen one has no line or is refused, nobody else speaks instead.
void SoundService::RandomSituationVoice(const std::vector<Actor*>& candidates, Situation situation) {
  if (candidates.empty()) return;
  const int32_t count = static_cast<int32_t>(candidates.size());
  const int32_t index = PickVoice(count);
  if (Actor* chosen = candidates[static_cast<size_t>(index)]) PlayPersonVoice(*chosen, situation);
}


// Picks among all characters the manager lists, fallen ones included, and stores names only;
// nothing is loaded here. Without a manager or characters the stored choice stays as it was.
void SoundService::ChoiceResultVoice() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  std::vector<Actor*> all;
  for (Actor* character : manager->Characters()) all.push_back(character);
  if (all.empty()) return;
  const int32_t count = static_cast<int32_t>(all.size());
  Actor* chosen = all[static_cast<size_t>(PickVoice(count))];
  Result().groupAsset = PersonVoiceGroupAsset(chosen->PersonID(), chosen->Gender());
  // A person without a Result line stores an empty name, which LoadResultVoiceAsync answers with a
  // null clip.
  Result().clipName = PersonVoiceClipName(chosen->PersonID(), Situation::Result, chosen->Gender()).value_or("");
}

void SoundService::LoadResultVoiceAsync(std::function<void(engine::AudioClip*)> onLoaded) {
  auto* store = ClipStore();
  if (!store || Result().clipName.empty()) {
    // The callback runs before this function returns, so the caller must be ready for it at the
    // time of the call.
    if (onLoaded) onLoaded(nullptr);
    return;
  }
  store->LoadClipAsync(Result().groupAsset, Result().clipName, std::move(onLoaded));
}

void SoundService::UnloadResultVoice() {
  // Only the clip is unloaded; the stored names stay and the accessors below still return them.
  if (auto* store = ClipStore(); store && !Result().clipName.empty()) store->UnloadClip(Result().clipName);
}

const std::string& SoundService::resultVoiceGroupAsset() { return Result().groupAsset; }
const std::string& SoundService::resultVoiceClipName() { return Result().clipName; }

// The seed holds until the next call or the next world reset, which goes back to kVoiceSeed.
void SoundService::SeedVoices(int32_t seed) { VoiceRandom().SetSeed(seed); }

}  // namespace Battle::Presentation
