// The headers played around an actor, persons' voices and buddies' link-support sets.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/sound/AudioManager.h"
#include "battle/actors/ActorExtension.h"
#include "data/battle/ActorData.h"
#include "battle/flow/BuddyData.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "battle/presentation/SoundService.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/ResourceValueNames.h"
#include "battle/resources/SkillAssets.h"
#include "battle/skill/SkillRecipe.h"
#include "data/master/MistressParameter.h"
#include "data/master/MistressParameterUtility.h"
#include "engine/TextAsset.h"
#include "platform/text/CompositeFormat.h"
#include "sequencer/CutScene.h"

namespace Battle {

namespace {

using platform::text::FormatArg;

// The shared path of the enemy headers: the label is filled with the actor's modelId, so actors
// with the same model ask for the same asset. It is a plain function that hands back
// LoadAssetAsync's routine, so it adds no coroutine frame that would hold on to the references
// label and actor.
engine::Routine LoadEnemyHeader(const BattleResources::Label& label, const ActorData& actor,
                                BattleResources::HeaderCallback onLoad) {
  return BattleResources::LoadAssetAsync<ActionHeader>(label, actor.modelId, std::move(onLoad), BattleResources::Instance());
}

}  // namespace

engine::Routine BattleResources::LoadBossAppearActionHeaderAsync(ActorData actor, HeaderCallback onLoad) {
  return LoadEnemyHeader(AppearBossActionHeader, actor, std::move(onLoad));
}
engine::Routine BattleResources::LoadEnemyDeadActionHeaderAsync(ActorData actor, HeaderCallback onLoad) {
  return LoadEnemyHeader(DeadEnemyActionHeader, actor, std::move(onLoad));
}
engine::Routine BattleResources::LoadEnemyFastDeadActionHeaderAsync(ActorData actor, HeaderCallback onLoad) {
  return LoadEnemyHeader(FastDeadEnemyActionHeader, actor, std::move(onLoad));
}
engine::Routine BattleResources::LoadActivationActionHeaderAsync(ActorData actor, HeaderCallback onLoad) {
  return LoadEnemyHeader(ActivationActionHeader, actor, std::move(onLoad));
}
engine::Routine BattleResources::LoadDownRecoveryActionHeaderAsync(ActorData actor, HeaderCallback onLoad) {
  return LoadEnemyHeader(DownRecoveryActionHeader, actor, std::move(onLoad));
}
engine::Routine BattleResources::LoadDownActionHeaderAsync(ActorData actor, HeaderCallback onLoad) {
  return LoadEnemyHeader(DownActionHeader, actor, std::move(onLoad));
}
engine::Routine BattleResources::LoadAppearFromInvokeActionHeaderAsync(ActorData actor, HeaderCallback onLoad) {
  return LoadEnemyHeader(AppearFromInvokeActionHeader, actor, std::move(onLoad));
}
// Cut scenes are keyed by modelId as the headers are, but their callback takes another type, so
// they call LoadAssetAsync directly and not through LoadEnemyHeader.
engine::Routine BattleResources::LoadEnemyAppearCutSceneAsync(ActorData actor, CutSceneCallback onLoad) {
  return LoadAssetAsync<sequencer::CutScene>(AppearEnemyCutScene, actor.modelId, std::move(onLoad), Instance());
}
engine::Routine BattleResources::LoadEnemyDeadCutSceneAsync(ActorData actor, CutSceneCallback onLoad) {
  return LoadAssetAsync<sequencer::CutScene>(DeadEnemyCutScene, actor.modelId, std::move(onLoad), Instance());
}

// A player's win header is chosen by form, weapon kind and gender, so players alike in these three
// share one; other actors' headers are named by their own resourceId.
engine::Routine BattleResources::LoadWinActionHeader(ActorData actor, HeaderCallback onLoad) {
  if (ActorExtension::IsPlayer(actor.type)) {
    const std::string form = ResourceValueNames::Of(actor.defaultForm);
    const std::string kind = ResourceValueNames::WeaponKindWord(actor.weaponShort);
    const std::string gender = ResourceValueNames::Of(actor.gender);
    // The order gives the placeholder numbers: 0 is the form, 1 the weapon kind, 2 the gender. The
    // strings and the array are locals of the coroutine, so they live until the awaited load has
    // ended.
    const std::array<FormatArg, 3> args{FormatArg(form), FormatArg(kind), FormatArg(gender)};
    co_await LoadAssetAsync<ActionHeader>(PlayerWinActionHeader, std::span<const FormatArg>(args), std::move(onLoad),
                                          Instance());
    co_return;
  }
  // Without a resourceId no name can be built; the routine ends and onLoad is not called, so the
  // caller's field keeps what it had.
  if (actor.resourceId.empty()) co_return;
  co_await LoadAssetAsync<ActionHeader>(NonPlayerWinActionHeader, actor.resourceId, std::move(onLoad), Instance());
}

// Loads run one after another, each callback writing one field of the set. The set is entered in
// loadedPerformanceAssets only after the last of them, so being listed there means that a whole
// pass has finished.
engine::Routine BattleResources::LoadActorPerformanceAssetsAsync(std::shared_ptr<ActorAssets> assets, ActorData actor) {
  BattleResources* self = Instance();
  if (!self || !assets) co_return;
  // The callbacks capture this raw pointer. It stays valid because the routine's own assets
  // parameter keeps the set alive across each co_await.
  ActorAssets* a = assets.get();
  auto& loaded = self->loadedPerformanceAssets;
  // The list holds weak references, so it does not keep sets alive; entries whose set has gone are
  // dropped here to stop it growing.
  std::erase_if(loaded, [](const std::weak_ptr<ActorAssets>& set) { return set.expired(); });
  // Neither reference ordering before the other means that both share one owner, that is, the same
  // set. This compares ownership without locking the weak reference.
  if (std::any_of(loaded.begin(), loaded.end(), [&](const std::weak_ptr<ActorAssets>& set) {
        return !set.owner_before(assets) && !assets.owner_before(set);
      }))
    co_return;
  const bool character = ActorExtension::IsCharacter(actor.type);
  if (character) co_await LoadWinActionHeader(actor, [a](ActionHeader* h) { a->winActionHeader = h; });
  if (ActorExtension::IsEnemy(actor.type)) {
    if (ActorExtension::IsBoss(actor.type))
      co_await LoadBossAppearActionHeaderAsync(actor, [a](ActionHeader* h) { a->appearBossActionHeader = h; });
    co_await LoadEnemyDeadActionHeaderAsync(actor, [a](ActionHeader* h) { a->deadEnemyActionHeader = h; });
    co_await LoadEnemyFastDeadActionHeaderAsync(actor, [a](ActionHeader* h) { a->fastDeadEnemyActionHeader = h; });
    co_await LoadActivationActionHeaderAsync(actor, [a](ActionHeader* h) { a->activationActionHeader = h; });
    // An enemy that never changes state by its hp is never downed either.
    if (actor.burstChangeHpRate != 0.0f) {
      // With a rate of 0.5 both down headers load; with 0 both are skipped and their two fields
      // stay untouched.
      co_await LoadDownRecoveryActionHeaderAsync(actor, [a](ActionHeader* h) { a->downRecoveryActionHeader = h; });
      co_await LoadDownActionHeaderAsync(actor, [a](ActionHeader* h) { a->downActionHeader = h; });
    }
    co_await LoadAppearFromInvokeActionHeaderAsync(actor, [a](ActionHeader* h) { a->appearFromInvoke = h; });
  }
  if (character) co_await LoadPersonVoiceAsync(actor.personId, actor.gender);
  // The store may have gone while the loads ran.
  if (BattleResources* now = Instance()) now->loadedPerformanceAssets.push_back(assets);
}

// The settings are awaited, but the clips are only started, so this routine can end before the
// clips have arrived.
engine::Routine BattleResources::LoadPersonVoiceAsync(int32_t personID, GameDefine::GenderType gender) {
  const std::string group = Presentation::SoundService::PersonVoiceGroup(personID, gender);
  const std::string bundlePath = Presentation::SoundService::PersonVoiceGroupAsset(personID, gender);
  co_await LoadAssetAsync<Presentation::PersonVoiceSettings>(
      PersonVoiceSettings, group,
      [personID](Presentation::PersonVoiceSettings* settings) {
        // The store is looked up when the callback runs, not captured, because it may have gone
        // during the load. The key is personID alone, so loading the same person with another
        // gender replaces the earlier settings.
        BattleResources* self = Instance();
        if (self && self->personVoiceSettings) (*self->personVoiceSettings)[personID] = settings;
      },
      Instance());
  using BaseSystem::Audio::AudioManager;
  BaseSystem::Audio::AudioClipManager* clipStore =
      AudioManager::IsExist() ? AudioManager::Instance()->audioClipManager() : nullptr;
  // Without an audio manager or its clip store the routine ends here, with the settings kept and
  // no clips held.
  if (!clipStore) co_return;
  clipStore->LoadClipsAsync(bundlePath, group, [group](std::vector<engine::AudioClip*> clips) {
    BattleResources* self = Instance();
    if (!self) return;
    // Clips are held under the group name, unlike the settings. Assigning replaces the earlier
    // list, so loading a group twice does not double its clips.
    auto& held = self->personVoiceClips[group];
    held.assign(clips.begin(), clips.end());
  });
}

engine::Routine BattleResources::LoadLargeBuddySprite(int32_t spriteId, std::function<void(engine::Sprite*)> onLoad) {
  return LoadAssetAsync<engine::Sprite>(LargeBuddySprite, spriteId, std::move(onLoad), Instance());
}

// Below the limit the suffix is "min", at or above it "max": with a limit of 5, level 4 gives
// "min" and level 5 "max". When no parameter record is there, the limit is that of a
// default-constructed one.
std::string BattleResources::DividerHeaderSuffix(int32_t level) {
  const auto* param = Ostrel::Param::MistressParameterUtility::param();
  const int32_t limit = param ? param->buddySkillLevelLimit : Ostrel::Param::MistressParameter{}.buddySkillLevelLimit;
  return level < limit ? "min" : "max";
}

// Fills one set step by step and caches it last, so GetBuddyAssets does not hand out a set that is
// still loading. It ends at once when there is no store or the buddy is already cached.
engine::Routine BattleResources::LoadBuddyAssetsAsync(BuddyData buddy) {
  if (!Instance() || GetBuddyAssets(buddy)) co_return;
  const SkillData skill = buddy.linkSupport;
  // Owned by the routine until cached, so that a set whose store goes mid-load is freed with it.
  auto assets = std::make_unique<SkillAssets>();
  SkillAssets* s = assets.get();
  s->personID = buddy.personID;
  s->buddyID = buddy.id;

  co_await LoadAssetAsync<engine::Sprite>(BuddyIcon, buddy.id, [s](engine::Sprite* sprite) { s->icon = sprite; },
                                          Instance());
  // The casts keep the low 32 bits of the id, as the sprite loader takes an int32_t: an id of
  // 4294967298 would become 2.
  co_await LoadLargeBuddySprite(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(buddy.id))),
                                [s](engine::Sprite* sprite) { s->fullBodySprite = sprite; });

  std::optional<std::string> bundle, asset;
  CharacterSkillLevelRecipe.GetName(bundle, asset, ResourceValueNames::Of(SkillType::Divider), skill.recipeId, skill.level);
  co_await LoadSkillRecipeTextAsync(bundle.value_or(""), asset.value_or(""),
                          [s](std::shared_ptr<const Skill::SkillRecipe> r) { s->recipe = std::move(r); });

  // Keeps what stands before the first underscore: "12_3" gives "12". With no underscore, find
  // returns npos and substr keeps the whole id.
  const std::string headerId = skill.actionHeaderId.substr(0, skill.actionHeaderId.find('_'));
  // Pads the skill id to at least five digits, so 42 becomes "00042".
  const std::string skillId = platform::text::FormatOrUnchanged("{0:00000}", skill.id);
  const std::string suffix = DividerHeaderSuffix(skill.level);
  const std::array<FormatArg, 3> args{FormatArg(skillId), FormatArg(headerId), FormatArg(suffix)};
  // Overwrites the bundle and asset names left from the recipe step; the arguments must stay in
  // the order skill id, header id, suffix.
  DividerSkillActionHeader.GetName(bundle, asset, std::span<const FormatArg>(args));
  co_await LoadAssetAsync<ActionHeader>(bundle.value_or(""), asset.value_or(""),
                                        [s](ActionHeader* header) { s->actionHeader = header; }, Instance());

  // Buddies use the voice group named with the Unknown gender. Its clips are not waited for, so
  // the set can be cached while they are still loading.
  co_await LoadPersonVoiceAsync(buddy.personID, GameDefine::GenderType::Unknown);

  BattleResources* self = Instance();
  if (!self) co_return;
  // Ownership passes to the store here; the raw pointer used by the callbacks is not needed after
  // this.
  self->SetBuddyAssets(buddy, std::move(assets));
}

}  // namespace Battle
