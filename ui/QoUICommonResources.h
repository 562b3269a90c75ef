#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/Sprite.h"
#include "foundation/ComponentSingleton.h"
#include "foundation/SafeArray.h"
#include "ui/SafeArrayBegin1.h"

namespace BaseSystem::UI {

// The shared sprite sheets of the lobby, loaded from the built-in resources once when the
// holder starts, one sheet per frame, and the completion rule of its bundle sprite loads.
// Screens that read the sheets wait for isLoadDone.
class QoUICommonResources : public foundation::ComponentSingleton<QoUICommonResources> {
 public:
  using Sprite = engine::Ref<engine::Sprite>;
  using Sheet = foundation::SafeArray<Sprite>;
  using Sheet1 = SafeArrayBegin1<Sprite>;

  // The sprite names of the actor parameters' buff and debuff icons, by parameter name.
  static const std::vector<std::pair<std::string, std::string>>& ParameterSpriteNames();
  static constexpr const char* PARAMETER_ICON_PATH = "sprite/BuffDebuffIcon/";

  bool isLoadDone() const { return _isLoadDone; }

  Sheet qoIconBases, qoIconItemBase, qoIconFrames;
  Sheet1 rarityTags;
  Sheet attackTypeIcons, skillTypeIcons, assetTypeIcons;
  Sheet1 motifIcons;
  Sheet relationshipIcons;
  Sprite iconRemoveEquipment, iconBlank;
  Sheet characterCardFrames, characterCardBases, elementIcons, genderIcons, costIcons, playerFaces;
  Sheet EffectAmountIcons, EffectTargetIcons, WeaponPassiveSkillIcons;
  Sheet1 profileImages, GashaRarityTags;
  // Sprite name to sprite; a sprite that is missing is kept as none.
  std::map<std::string, Sprite> parameterIcons;

  // Loads the built-in sprite "sprite/BuffDebuffIcon/<name>" into the map unless the name is
  // already there.
  static void AddSprite(const std::string& name, std::map<std::string, Sprite>& map);

  // The end of a bundle sprite load: the callback gets the sprite (none when the load failed),
  // then one reference of the bundle and its dependencies is given back through `release`,
  // also when the callback throws; the callback's exception is passed on after the release.
  static void CompleteSpriteLoad(engine::Sprite* sprite, const std::function<void(engine::Sprite*)>& callback,
                                 const std::function<void()>& release);
  // Loads one sprite from a bundle and completes it by the rule above.
  static void LoadBundleSprite(const std::string& bundleName, const std::string& assetName,
                               std::function<void(engine::Sprite*)> callback);

  static void DescribeFields(auto&) {}

 protected:
  engine::Routine StartAsync() override;

 private:
  static engine::Routine LoadSheets(engine::Ref<QoUICommonResources> self);

  bool _isLoadDone = false;
};

}  // namespace BaseSystem::UI
