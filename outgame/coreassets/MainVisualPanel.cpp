/*
 * Puts one entry's picture on screen as a character model, a buddy card or a weapon model, and
 * gathers changes of the weapon lock. SetParams sets the substitute image and the small controls
 * at once, then starts the load that fits the entry. When a load finishes, its result is checked
 * against ShownMasterId, because the user may have moved on, and a late one is thrown away. The
 * loads share _modelCharacter, _modelWeapon and _MODEL_ROOT. Lock changes wait in two lists until
 * LockProcess sends them, which OnDestroy also triggers.
 */
#include "outgame/coreassets/MainVisualPanel.h"

#include <algorithm>

#include "app/GameDefine.h"
#include "app/ILobbyServices.h"
#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "battle/resources/BattleResourcesUtility.h"
#include "battle/resources/SimpleWeapon.h"
#include "battle/resources/WeaponBuildUtility.h"
#include "chara/animation/ExtensionAnimator.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "net/gameserver/api/Weapons.h"
#include "net/player/User.h"
#include "outgame/basecamp/BaseCampCharacter.h"
#include "outgame/basecamp/OutGameCharacterCreate.h"
#include "outgame/coreassets/CoreAssetCharacterCameraControll.h"
#include "outgame/coreassets/ICoreAssetViews.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "ui/QoUICommonResources.h"
#include "ui/SinkButton.h"
#include "ui/TEMPLATE_TYPE.h"
#include "ui/ToggleSwitch.h"

namespace OutGame::CoreAssets {

namespace {

// The fallback is used only when there is no lobby manager and the lobby service is absent or has
// no host.
engine::Behaviour* LobbyHost(engine::Behaviour* fallback) {
  if (OutGameManager::IsExist()) return OutGameManager::Instance();
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  engine::Behaviour* host = lobby ? lobby->RoutineHost() : nullptr;
  return host ? host : fallback;
}

// Takes out the first match only. The result lets OnChangeLockToggle tell a cancelled change from
// a new one.
bool Remove(std::vector<std::string>& ids, const std::string& id) {
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return false;
  ids.erase(it);
  return true;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SetShown(engine::Component* component, bool shown) {
  if (component) component->GetSceneObject()->SetActive(shown);
}

}  // namespace

void MainVisualPanel::SetReferences(const References& r) {
  _MODEL_ROOT = r.modelRoot;
  _CARD_ILLUST = r.cardIllust;
  _RENDER_TEXTURE = r.renderTexture;
  _LOCK_TOGGLE = r.lockToggle;
  _PASSIVE_SKILL1 = r.passiveSkill;
  _CAMERA_CONTROLL = r.cameraControll;
  _Qo_CREATE = r.characterCreate;
}

// An empty result means either a screen without an entry or no screen at all, so callers test the
// services themselves before they call a mismatch stale.
std::optional<int32_t> MainVisualPanel::ShownMasterId(bool buddyCard) {
  if (const ICoreAssetsScene* scene = app::ServiceSlot<ICoreAssetsScene>::Get()) {
    const auto content = scene->currentContent();
    return content ? std::optional<int32_t>(content->masterID()) : std::nullopt;
  }
  if (const IDataBaseScene* dataBase = app::ServiceSlot<IDataBaseScene>::Get()) {
    // Outside the picture book a buddy card is matched by its terms image id, not by the entry's
    // master id.
    if (buddyCard && !dataBase->isPictureBook()) return dataBase->currentTermsImageId();
    const auto content = dataBase->currentContent();
    return content ? std::optional<int32_t>(content->masterID()) : std::nullopt;
  }
  // Shown by neither screen: whatever arrives is what was asked for.
  return std::nullopt;
}

void MainVisualPanel::SetModelCameraEnabled(bool enabled) {
  if (_CAMERA_CONTROLL && _CAMERA_CONTROLL->ModelCamera()) _CAMERA_CONTROLL->ModelCamera()->SetEnabled(enabled);
}

void MainVisualPanel::SetParams(std::shared_ptr<CoreAssetContent> content, bool isDataBase,
                                std::function<void()> loadFinish) {
  if (!content) return;
  SetShown(_LOCK_TOGGLE.Get(), content->isSoulbrand() && !isDataBase);
  bool passive = false;
  // One slot with an id above 0 is enough: 0 and 25 show the button, 0 and 0 hide it. It also
  // stays hidden when the table or row is missing, and for master id 1, which is not looked up.
  if (content->isCharacter() && content->masterID() != 1)
    if (const auto sets = Master::MasterData::CharacterPassiveSkillSets())
      if (const auto row = sets->Get(content->masterID()))
        passive = row->mst_character_skill_id_slot1 > 0 || row->mst_character_skill_id_slot2 > 0;
  SetShown(_PASSIVE_SKILL1.Get(), passive);
  SetSubstituteImage(*content);

  if (content->isCharacter()) {
    StartRoutine(LoadCharacterModelAsync(content->masterID(), std::move(loadFinish)));
  } else if (content->isBuddy()) {
    StartRoutine(LoadBuddyCardAsync(content->masterID(), std::move(loadFinish)));
  } else if (content->isSoulbrand()) {
    // A weapon model already held is kept and only loadFinish runs. Another one is built only once
    // _modelWeapon is empty, as DestroyModel leaves it.
    if (!_modelWeapon) {
      // The build can finish after the panel is gone, so the callback tests this Ref. A weapon
      // arriving then has no owner and is destroyed at once.
      engine::Ref<MainVisualPanel> self(this);
      const int32_t masterId = content->masterID();
      StartRoutine(Battle::WeaponBuildUtility::CreateSimpleWeaponAsync(
          this, masterId, [self, masterId, loadFinish](Battle::SimpleWeapon* weapon) {
            if (self) self->OnWeaponBuilt(weapon, masterId, loadFinish);
            else if (weapon) engine::Destroy(weapon->GetSceneObject());
          }));
    } else if (loadFinish) {
      loadFinish();
    }
    // A lock change not yet sent outranks the record. If the id is in _lockings and the record
    // says false, the switch still shows locked and the record is brought into line.
    if (_LOCK_TOGGLE && content->soulbrand()) {
      const std::string& id = content->soulbrand()->id;
      bool locked = content->soulbrand()->locked_flg;
      if (Contains(_lockings, id)) locked = true;
      else if (Contains(_unlockings, id)) locked = false;
      content->soulbrand()->locked_flg = locked;
      _LOCK_TOGGLE->SetFlag(locked);
    }
  }
}

// Also undoes what LoadBuddyCardAsync did to the same image: offset, scale, size, override sprite
// and full opacity. Without this the next entry would inherit the last card's layout.
void MainVisualPanel::SetSubstituteImage(const CoreAssetContent& content) {
  engine::Image* card = _CARD_ILLUST.Get();
  if (!card) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(card->GetTransform())) {
    rect->SetSizeDelta(engine::Vector2(512, 512));
    rect->SetAnchoredPosition(engine::Vector2(0, 0));
  }
  card->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  card->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
  card->SetOverrideSprite(nullptr);
  // An alpha of 0.0625 is one sixteenth, so the icon is only a faint hint until the loaded card
  // sets alpha 1.
  card->SetColor(engine::Color(1, 1, 1, 0.0625F));
  QoUI::QoUICommonResources* resources = QoUI::QoUICommonResources::IfExists();
  if (content.isSoulbrand()) {
    if (resources && content.masterSoulbrand())
      card->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->iconSoulbrands, content.masterSoulbrand()->resource_id4()));
    card->SetEnabled(false);
  } else if (content.isBuddy()) {
    if (resources) card->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->iconBuddies, content.masterID()));
    card->SetEnabled(true);
  } else if (content.isCharacter()) {
    if (resources) card->SetSprite(QoUI::QoUICommonResources::SpriteAt(resources->iconCharacters, content.masterID()));
    card->SetEnabled(false);
  }
}

// Builds the model, then hands over to SetAnima, which calls loadFinish. The callback therefore
// means that the picture is ready, not merely that the load has ended.
engine::Routine MainVisualPanel::LoadCharacterModelAsync(int32_t id, std::function<void()> loadFinish) {
  engine::Ref<MainVisualPanel> self(this);
  if (_MODEL_ROOT) {
    // OnWeaponBuilt leaves the shared root tilted and shifted, so it is put back to neutral first.
    _MODEL_ROOT->SetLocalRotation(engine::Quaternion::identity);
    _MODEL_ROOT->SetLocalPosition(engine::Vector3(0, 0, 0));
  }
  std::string bundle, asset;
  Battle::BattleResourcesUtility::GetActorModelRecipeName(id, bundle, asset);
  if (!_Qo_CREATE) co_return;
  std::shared_ptr<BaseCampCharacter> built;
  bool arrived = false;
  co_await _Qo_CREATE->SingleCharacterCreate(id, [&built, &arrived](std::shared_ptr<BaseCampCharacter> character) {
    built = std::move(character);
    arrived = true;
  });
  if (!self || !arrived || !built) co_return;
  const std::optional<int32_t> shown = ShownMasterId(false);
  // An empty optional differs from every id, so a screen without an entry counts as stale too. If
  // 12 was asked for and the screen now shows 15, model 12 is dropped. With neither screen present
  // the model is accepted.
  if ((app::ServiceSlot<ICoreAssetsScene>::Get() || app::ServiceSlot<IDataBaseScene>::Get()) && shown != id) {
    AssetBundles::AssetBundleManager::UnloadAssetBundle(bundle, true);
    BaseCampCharacter::Destroy(built);
    // The builder keeps the model it built last; it is this stale one.
    _modelCharacter.reset();
    co_return;
  }
  _modelCharacter = built;
  if (_MODEL_ROOT && built->transform()) {
    built->transform()->SetParent(_MODEL_ROOT.Get(), false);
    _MODEL_ROOT->SetLocalPosition(engine::Vector3(0, -1.5F, 2));
    _MODEL_ROOT->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  }
  StartRoutine(SetAnima(std::move(loadFinish)));
}

// Two frames pass between starting the animation set and placing the camera, which is switched on
// only after it has been placed.
engine::Routine MainVisualPanel::SetAnima(std::function<void()> loadFinish) {
  engine::Ref<MainVisualPanel> self(this);
  if (_modelCharacter && _modelCharacter->extensionAnimator())
    _modelCharacter->extensionAnimator()->PlayAnimationSet(static_cast<CharacterModel::AnimationSetId>(WAIT_ANIMATION_SET));
  co_await engine::WaitForNextFrame{};
  co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  // The model is tested again because it may have been removed during the wait. Without one the
  // camera is left alone, but loadFinish still runs.
  if (_modelCharacter && _modelCharacter->transform()) {
    if (_CAMERA_CONTROLL) _CAMERA_CONTROLL->SetCameraPosition(_modelCharacter->transform());
    SetModelCameraEnabled(true);
  }
  if (loadFinish) loadFinish();
}

engine::Routine MainVisualPanel::LoadBuddyCardAsync(int32_t id, std::function<void()> loadFinish) {
  const auto buddies = Master::MasterData::Buddies();
  const auto row = buddies ? buddies->Get(id) : nullptr;
  if (!row) co_return;
  engine::Ref<MainVisualPanel> self(this);
  const std::string name = platform::text::FormatOrUnchanged(BUDDY_CARD_NAME, id);
  AssetBundles::AssetBundleManager::LoadAssetAsync<engine::Sprite>(
      BUDDY_CARD_BUNDLE, name, [self, id, row, loadFinish](engine::Sprite* sprite) {
        const bool inScreen = app::ServiceSlot<ICoreAssetsScene>::Get() || app::ServiceSlot<IDataBaseScene>::Get();
        const bool stale = inScreen && ShownMasterId(true) != id;
        if (self && !stale && sprite) {
          // The old models go only once the card is accepted, so a stale or missing sprite leaves
          // the present picture standing.
          BaseCampCharacter::Destroy(self->_modelCharacter);
          if (self->_modelWeapon) engine::Destroy(self->_modelWeapon->GetSceneObject());
          self->_modelWeapon = nullptr;
          if (engine::Image* card = self->_CARD_ILLUST.Get()) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(card->GetTransform()))
              rect->SetAnchoredPosition(engine::Vector2(static_cast<float>(row->offset_x), static_cast<float>(row->offset_y)));
            card->GetTransform()->SetLocalScale(engine::Vector3(row->scale, row->scale, 1));
            card->SetColor(engine::Color(1, 1, 1, 1));
            card->SetOverrideSprite(sprite);
            card->SetNativeSize();
          }
          if (loadFinish) loadFinish();
        }
        // Reached for every outcome of the load, whether the card was shown, was stale, had no
        // sprite or found the panel gone.
        AssetBundles::AssetBundleManager::UnloadAssetBundle(BUDDY_CARD_BUNDLE, false);
      });
  co_await engine::WaitForNextFrame{};
}

void MainVisualPanel::OnWeaponBuilt(Battle::SimpleWeapon* weapon, int32_t masterId, std::function<void()> loadFinish) {
  if (!weapon) return;
  // A weapon for an entry no longer shown goes, as late models and cards do.
  const bool inScreen = app::ServiceSlot<ICoreAssetsScene>::Get() || app::ServiceSlot<IDataBaseScene>::Get();
  if (inScreen && ShownMasterId(false) != masterId) {
    engine::Destroy(weapon->GetSceneObject());
    return;
  }
  SetModelCameraEnabled(false);
  BaseCampCharacter::Destroy(_modelCharacter);
  // If the weapon handed in is the one already held, it must survive, or _modelWeapon would refer
  // to a destroyed object.
  if (_modelWeapon && _modelWeapon.Get() != weapon) engine::Destroy(_modelWeapon->GetSceneObject());
  _modelWeapon = weapon;
  if (_MODEL_ROOT) {
    // Form 0 is used when the table or the row is missing. The form's offset is added to a common
    // base position.
    int32_t form = 0;
    if (const auto weapons = Master::MasterData::Weapons())
      if (const auto row = weapons->Get(masterId)) form = row->form_type();
    _MODEL_ROOT->SetLocalPosition(engine::Vector3(-0.37F, -0.55F, 4.5F) +
                                  GameDefine::SYSTEM::OffsetPosBySoulbrandType(static_cast<GameDefine::SoulbrandType>(form)));
    _MODEL_ROOT->SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
    weapon->GetTransform()->SetParent(_MODEL_ROOT.Get(), false);
  }
  if (_CAMERA_CONTROLL) _CAMERA_CONTROLL->ResetCamera();
  SetModelCameraEnabled(true);
  if (loadFinish) loadFinish();
}

void MainVisualPanel::DestroyModel(bool releaseResources) {
  BaseCampCharacter::Destroy(_modelCharacter);
  if (_modelWeapon) {
    engine::Destroy(_modelWeapon->GetSceneObject());
    _modelWeapon = nullptr;
  }
  if (releaseResources)
    if (app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get()) changer->StartReleaseResources();
}

// Opposite changes cancel out, so an id is never in both lists. Switching on adds it to _lockings;
// switching off again finds it there, removes it and adds nothing to _unlockings, so nothing is
// left to send.
void MainVisualPanel::OnChangeLockToggle(int, bool isOn) {
  const ICoreAssetsScene* scene = app::ServiceSlot<ICoreAssetsScene>::Get();
  const auto content = scene ? scene->currentContent() : nullptr;
  if (!content || !content->soulbrand()) return;
  const std::string id = content->soulbrand()->id;
  if (isOn) {
    if (!Remove(_unlockings, id)) _lockings.push_back(id);
  } else {
    if (!Remove(_lockings, id)) _unlockings.push_back(id);
  }
  // Lists built from now on see the new state before the server learns it.
  if (const auto& weapons = Ostrel::Network::User::weapons())
    if (const auto record = weapons->Get(id)) record->locked_flg = isOn;
  content->soulbrand()->locked_flg = isOn;
}

void MainVisualPanel::LockProcess() {
  if (engine::Application::IsQuitting()) return;
  if (_lockings.empty() && _unlockings.empty()) return;
  // On the lobby manager, so that the call outlives the scene.
  LobbyHost(this)->StartRoutine(LockProcess(_lockings, _unlockings));
  // The routine received its own copies, so clearing does not touch the request, and a second call
  // finds nothing to send.
  _lockings.clear();
  _unlockings.clear();
}

// Static and fed by value: it uses no panel member and can go on after the panel is destroyed.
engine::Routine MainVisualPanel::LockProcess(std::vector<std::string> locks, std::vector<std::string> unlocks) {
  using Ostrel::Network::Api::Weapons::Lock;
  Lock::Request request;
  request.lock_ids = std::move(locks);
  request.unlock_ids = std::move(unlocks);
  Lock call(std::move(request));
  co_await call;
  call.Dispose();
}

// The pop-up becomes a sibling of this panel and looks up the character itself when it wakes, so
// nothing is passed on.
void MainVisualPanel::OnClickPassiveSkillButton() {
  OutGameManager::InstantiateTemplateObject(TEMPLATE_TYPE::PersonalAbilityPanel, GetTransform()->Parent());
}

void MainVisualPanel::OnDestroy() {
  ZoomInPanel::OnDestroy();
  LockProcess();
  DestroyModel(false);
}

ENGINE_REGISTER_TYPE(MainVisualPanel);

}  // namespace OutGame::CoreAssets
