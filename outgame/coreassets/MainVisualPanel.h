/*
 * Keeps what the panel needs between loads: references to its controls, the model now held and the
 * lock changes not yet sent. SetParams starts the load routines, which may outlast the panel and
 * so have to test for it after each wait. DestroyModel removes the models again. LockProcess comes
 * in two forms: the member takes the waiting lists, and the static routine sends them without
 * needing the panel.
 */
#pragma once
// The large picture of a detail view: a character's animated model, a buddy's card or a
// weapon's model, loaded in the background and dropped when the view has moved on; for weapons
// also the lock switch, whose changes are collected and sent in one call later.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "ui/ZoomInPanel.h"

namespace engine {
class Image;
class RawImage;
class Transform;
}  // namespace engine
namespace BaseSystem::UI {
class SinkButton;
class ToggleSwitch;
}  // namespace BaseSystem::UI
namespace Battle {
class SimpleWeapon;
}
namespace OutGame {
class BaseCampCharacter;
class OutGameCharacterCreate;
}  // namespace OutGame

namespace OutGame::CoreAssets {

class CoreAssetCharacterCameraControll;

class MainVisualPanel : public BaseSystem::UI::ZoomInPanel {
 public:
  static constexpr const char* BUDDY_CARD_BUNDLE = "sprite/buddies";
  // Takes the master id padded to four digits: 7 gives dc0007, while 12345 keeps all its digits as
  // dc12345.
  static constexpr const char* BUDDY_CARD_NAME = "dc{0:D4}";
  static constexpr int32_t WAIT_ANIMATION_SET = 1;

  // loadFinish may be empty. It is not called for null content or for a result dropped as stale.
  void SetParams(std::shared_ptr<CoreAssetContent> content, bool isDataBase, std::function<void()> loadFinish);
  void DestroyModel(bool releaseResources);
  void LockProcess();
  static engine::Routine LockProcess(std::vector<std::string> locks, std::vector<std::string> unlocks);
  // The index is ignored. The change applies to the weapon the core-asset scene shows at that
  // moment, and without one nothing happens.
  void OnChangeLockToggle(int index, bool isOn);
  void OnClickPassiveSkillButton();
  void SetSubstituteImage(const CoreAssetContent& content);

  engine::Routine LoadCharacterModelAsync(int32_t id, std::function<void()> loadFinish);
  engine::Routine LoadBuddyCardAsync(int32_t id, std::function<void()> loadFinish);
  engine::Routine SetAnima(std::function<void()> loadFinish);

  engine::RawImage* RenderTexture() const { return _RENDER_TEXTURE.Get(); }
  engine::Transform* modelRoot() const { return _MODEL_ROOT.Get(); }
  engine::Image* cardIllust() const { return _CARD_ILLUST.Get(); }
  BaseSystem::UI::ToggleSwitch* lockToggle() const { return _LOCK_TOGGLE.Get(); }
  BaseSystem::UI::SinkButton* passiveSkillButton() const { return _PASSIVE_SKILL1.Get(); }
  CoreAssetCharacterCameraControll* cameraControll() const { return _CAMERA_CONTROLL.Get(); }
  OutGameCharacterCreate* characterCreate() const { return _Qo_CREATE.Get(); }
  const std::shared_ptr<BaseCampCharacter>& modelCharacter() const { return _modelCharacter; }
  Battle::SimpleWeapon* modelWeapon() const { return _modelWeapon.Get(); }
  const std::vector<std::string>& lockings() const { return _lockings; }
  const std::vector<std::string>& unlockings() const { return _unlockings; }

  // Used to wire the panel from code. SetReferences copies all the fields, so one left null clears
  // the matching reference instead of keeping the old one.
  struct References {
    engine::Transform* modelRoot = nullptr;
    engine::Image* cardIllust = nullptr;
    engine::RawImage* renderTexture = nullptr;
    BaseSystem::UI::ToggleSwitch* lockToggle = nullptr;
    BaseSystem::UI::SinkButton* passiveSkill = nullptr;
    CoreAssetCharacterCameraControll* cameraControll = nullptr;
    OutGameCharacterCreate* characterCreate = nullptr;
  };
  void SetReferences(const References& r);

  // Only the wired controls are described. The models and the lock lists are run-time state and
  // are left out.
  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_MODEL_ROOT", &MainVisualPanel::_MODEL_ROOT);
    f.Field("_CARD_ILLUST", &MainVisualPanel::_CARD_ILLUST);
    f.Field("_RENDER_TEXTURE", &MainVisualPanel::_RENDER_TEXTURE);
    f.Field("_LOCK_TOGGLE", &MainVisualPanel::_LOCK_TOGGLE);
    f.Field("_PASSIVE_SKILL1", &MainVisualPanel::_PASSIVE_SKILL1);
    f.Field("_CAMERA_CONTROLL", &MainVisualPanel::_CAMERA_CONTROLL);
    f.Field("_Qo_CREATE", &MainVisualPanel::_Qo_CREATE);
  }

 protected:
  void OnDestroy() override;

 private:
  // The master id the screen shows now (the core-asset detail view or the encyclopedia's);
  // none when neither shows an entry.
  static std::optional<int32_t> ShownMasterId(bool buddyCard);
  void OnWeaponBuilt(Battle::SimpleWeapon* weapon, int32_t masterId, std::function<void()> loadFinish);
  void SetModelCameraEnabled(bool enabled);

  engine::Ref<engine::Transform> _MODEL_ROOT;
  engine::Ref<engine::Image> _CARD_ILLUST;
  engine::Ref<engine::RawImage> _RENDER_TEXTURE;
  engine::Ref<BaseSystem::UI::ToggleSwitch> _LOCK_TOGGLE;
  engine::Ref<BaseSystem::UI::SinkButton> _PASSIVE_SKILL1;
  // Set by LoadCharacterModelAsync only after the stale check has passed.
  std::shared_ptr<BaseCampCharacter> _modelCharacter;
  // While this is set, SetParams builds no other weapon.
  engine::Ref<Battle::SimpleWeapon> _modelWeapon;
  engine::Ref<CoreAssetCharacterCameraControll> _CAMERA_CONTROLL;
  engine::Ref<OutGameCharacterCreate> _Qo_CREATE;
  // Weapon ids switched since the last send, to be locked here and unlocked in the list below.
  // OnChangeLockToggle keeps an id out of one list while it is in the other.
  std::vector<std::string> _lockings;
  std::vector<std::string> _unlockings;
};

}  // namespace OutGame::CoreAssets
