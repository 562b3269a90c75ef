/*
 * Loads a character's recipe and then its animation table, one after the other, and builds the
 * lobby character from both. The routines poll a shared result once a frame and stop when the
 * component is gone. The finished character is kept in _bc_character and passed to the callback.
 */
#include "outgame/basecamp/OutGameCharacterCreate.h"

#include <memory>

#include "battle/resources/ActorModelRecipe.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "engine/SceneObject.h"
#include "net/player/User.h"

namespace OutGame {
namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::string Format(const char* pattern, const std::string& value) { return ReplaceAll(pattern, "{0}", value); }

void LoadFromBundle(const std::string& bundle, const std::string& asset, std::function<void(engine::Object*)> done) {
  AssetBundles::AssetBundleManager::LoadAssetAsync<engine::Object>(bundle, asset, [bundle, done](engine::Object* o) {
    done(o);
    AssetBundles::AssetBundleManager::UnloadAssetBundle(bundle, true);
  });
}

}  // namespace

// Both parts of the name change: "0001_Male" becomes "0002_Female". The match is case-sensitive,
// so a "Female" already there is left alone.
std::string OutGameCharacterCreate::RecipeNameFor(int32_t character_id, const std::string& actorRecipe, bool femalePlayer) {
  if (character_id != 1 || !femalePlayer) return actorRecipe;
  return ReplaceAll(ReplaceAll(actorRecipe, MALE_CORD, FEMALE_CORD), "Male", "Female");
}

engine::Routine OutGameCharacterCreate::SingleCharacterCreate(int32_t chara_id, Callback callback) {
  BaseCampCharacter::Destroy(_bc_character);
  co_await CharacterCreate(chara_id, true, std::move(callback));
}

engine::Routine OutGameCharacterCreate::CharacterCreate(int32_t character_id, bool isSingle, Callback callback) {
  engine::Ref<OutGameCharacterCreate> self(this);
  auto rows = Master::MasterData::Characters();
  auto row = rows ? rows->Get(character_id) : nullptr;
  // An unknown character or one without a recipe ends the routine without running the callback, so
  // a caller must not depend on being called.
  if (!row || row->actor_recipe.empty()) co_return;
  const bool female = Ostrel::Network::User::gender() == GameDefine::GenderType::Female;
  const std::string recipeName = RecipeNameFor(character_id, row->actor_recipe, female);
  const AssetLoader load = _loader ? _loader : AssetLoader(&LoadFromBundle);

  struct Loaded {
    bool done = false;
    engine::Ref<Battle::ActorModelRecipe> recipe;
    engine::Ref<CharacterModel::AnimationSetTable> table;
  };
  // Shared with the load callbacks, which may still write to it after this routine has ended.
  auto loaded = std::make_shared<Loaded>();
  load(Format(RECIP_PASS, recipeName), recipeName, [loaded](engine::Object* o) {
    loaded->recipe = dynamic_cast<Battle::ActorModelRecipe*>(o);
    loaded->done = true;
  });
  while (self && !loaded->done) co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  // Reset before the second load starts, because a loader may call back immediately.
  loaded->done = false;
  load(Format(ANIMATION_TABLE_PASS, recipeName), ANIMATION_TABLE_NAME, [loaded](engine::Object* o) {
    loaded->table = dynamic_cast<CharacterModel::AnimationSetTable*>(o);
    loaded->done = true;
  });
  while (self && !loaded->done) co_await engine::WaitForNextFrame{};
  if (!self) co_return;

  // Another call may have built a character while this one was waiting for its loads.
  if (isSingle) BaseCampCharacter::Destroy(_bc_character);
  _bc_character = BaseCampCharacter::Create(loaded->recipe.Get(), &ANIM_SET, loaded->table.Get());
  if (callback) callback(_bc_character);
}

ENGINE_REGISTER_TYPE(OutGameCharacterCreate);

}  // namespace OutGame
