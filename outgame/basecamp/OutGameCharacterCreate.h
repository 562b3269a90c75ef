#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "outgame/basecamp/BaseCampCharacter.h"

namespace OutGame {

// Builds a lobby character from a master character id: its model recipe and base-camp
// animation table come from asset bundles.
class OutGameCharacterCreate : public engine::Behaviour {
 public:
  using Callback = std::function<void(std::shared_ptr<BaseCampCharacter>)>;
  // Loads one asset of a bundle and calls back with it (null when absent); the bundle's reference
  // is given back by the loader once the callback has run.
  using AssetLoader = std::function<void(const std::string& bundle, const std::string& asset,
                                         std::function<void(engine::Object*)> done)>;

  static constexpr const char* ANIMATION_TABLE_NAME = "basecampanimationsettable";
  static constexpr const char* ANIMATION_TABLE_PASS = "character/model/{0}";
  static constexpr const char* RECIP_PASS = "Character/Recipe/{0}";
  static constexpr const char* MALE_CORD = "0001_";
  static constexpr const char* FEMALE_CORD = "0002_";
  static constexpr const char* COSTMUE_CORD = "0001R";
  static constexpr int32_t NOMAR_COSTUEM = 1;

  BaseCampCharacter::AnimatorSetting ANIM_SET;

  engine::Routine SingleCharacterCreate(int32_t chara_id, Callback callback);
  engine::Routine CharacterCreate(int32_t character_id, bool isSingle, Callback callback);
  const std::shared_ptr<BaseCampCharacter>& bc_character() const { return _bc_character; }

  // The recipe name after the female player's swap (character 1 only).
  static std::string RecipeNameFor(int32_t character_id, const std::string& actorRecipe, bool femalePlayer);

  // The asset-bundle manager by default.
  void SetAssetLoader(AssetLoader loader) { _loader = std::move(loader); }

 private:
  std::shared_ptr<BaseCampCharacter> _bc_character;
  AssetLoader _loader;
};

}  // namespace OutGame
