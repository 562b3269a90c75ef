/*
 * Prepares a round in one routine started on entry: assets are loaded first, then BuildRound makes
 * the scene in a single step without waits, and after unused assets are released the machine moves
 * on to Start. Without a round entry it shows a message and heads for Quit instead. Services are
 * looked up again after waits, because they may have changed or gone by the time the routine
 * resumes. BuildRound leaves the screen black, and the Start state fades it back in.
 */
#include "battle/flow/RoundStateInit.h"

#include <cstddef>
#include <string>
#include <vector>

#include "app/IUserLoading.h"
#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorFactory.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/SpareList.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/flow/IRoundResources.h"
#include "battle/resources/MapFactory.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "platform/text/CompositeFormat.h"
#include "ui/FadeManager.h"

namespace Battle {

void RoundStateInit::OnStateEnter() {
  IBattleManager* manager = IBattleManager::Current();
  if (!manager) return;
  Battle::RoundInfo* roundInfo = manager->RoundInfo();
  if (!roundInfo) {
    if (IRoundPresentation* presentation = IRoundPresentation::Get())
      presentation->OpenMessage(platform::text::FormatOrUnchanged(kInvalidRound, manager->CurrentRound()));
    // In a later round this enter runs inside the machine's Reset, which still records Quit and
    // so refuses the switch: take it once the reset is over instead of idling in Init.
    if (!SetState(RoundState::Quit)) SetStateDelay(RoundState::Quit, 0.0f);
    return;
  }
  StartRoutine(Initialize(roundInfo));
}

engine::Routine RoundStateInit::Initialize(Battle::RoundInfo* roundInfo) {
  if (app::IUserLoading* loading = app::ServiceSlot<app::IUserLoading>::Get()) loading->OpenUserLoading();
  Sound::SoundUtility::LoadBgmAsyncAndPlay(roundInfo->bgm);
  // Waits for the whole load, since BuildRound creates the enemies from the assets stored in the
  // round's entries.
  co_await StartRoutine(LoadResources(roundInfo));

  BuildRound(*roundInfo);

  co_await engine::WaitForNextFrame{};
  co_await engine::WaitForNextFrame{};
  // Comes after BuildRound, which in later rounds has destroyed the previous map and camera set,
  // so assets that only they used can be released here too.
  co_await engine::Resources::UnloadUnusedAssets();
  co_await engine::WaitForNextFrame{};
  if (app::IUserLoading* loading = app::ServiceSlot<app::IUserLoading>::Get()) loading->CloseUserLoading();
  while (BaseSystem::UI::FadeManager::instance()->IsActive()) co_await engine::WaitForNextFrame{};
  // Reached only when no fade is active any more, so the fade-in begun by the Start state does not
  // meet one still running.
  SetState(RoundState::Start);
}

// Takes one of two paths: a registered loader handles the whole round by itself, otherwise the
// enemies are loaded here one after another. With neither service it ends at once and the round is
// built from whatever the entries already hold.
engine::Routine RoundStateInit::LoadResources(Battle::RoundInfo* roundInfo) {
  if (IBattleResourceLoader* loader = IBattleResourceLoader::Get()) {
    co_await StartRoutine(loader->LoadRound(roundInfo));
    co_return;
  }
  IRoundResources* resources = IRoundResources::Get();
  if (!resources) co_return;
  // Raises the count on the common bundles for the length of the loop; the matching count down is
  // the last step of this routine.
  resources->ReferenceCountUpCommonAssetBundles_RoundStateInit();
  // Goes by index and reads the size anew on each pass, because an iterator would not survive the
  // enemy list growing during a wait.
  for (size_t i = 0; i < roundInfo->enemies.size(); ++i) {
    // An entry that already has its assets skips this load, but its performance assets are still
    // requested below.
    if (!roundInfo->enemies[i].assets) {
      co_await StartRoutine(resources->LoadActorAssetsAsync(roundInfo->enemies[i].data));
      // The service may have gone during the wait, so the pointer is renewed before it is used
      // again.
      if ((resources = IRoundResources::Get()) == nullptr) co_return;
      roundInfo->enemies[i].assets = resources->GetActorAssets(roundInfo->enemies[i].data);
    }
    co_await resources->LoadActorPerformanceAssetsAsync(roundInfo->enemies[i].assets, roundInfo->enemies[i].data);
    if ((resources = IRoundResources::Get()) == nullptr) co_return;
  }
  co_await resources->ReferenceCountDownCommonAssetBundles_RoundStateInit();
}

void RoundStateInit::BuildRound(Battle::RoundInfo& roundInfo) {
  IBattleManager* manager = IBattleManager::Current();
  if (!manager) return;
  IRoundPresentation* presentation = IRoundPresentation::Get();
  engine::Transform* actorParent = manager->ActorParent();
  const Battle::MapInfo* mapInfo = manager->MapInfo();

  // Round 1 plays on the map the battle's start-up built.
  if (manager->CurrentRound() > 1) {
    if (MapField* map = manager->MapObject()) engine::DestroyImmediate(map->GetSceneObject());
    if (engine::SceneObject* cameraSet = manager->CameraSetObject()) engine::DestroyImmediate(cameraSet);
    // Cleared before the new ones are made: with no map factory or no map info, the manager is
    // left with null and not with pointers to destroyed objects.
    manager->SetMapObject(nullptr);
    manager->SetCameraSetObject(nullptr);
    MapFactory* maps = MapFactory::Instance();
    if (maps && mapInfo) {
      manager->SetMapObject(maps->Create(*mapInfo, manager->MapParent()));
      manager->SetCameraSetObject(maps->CreateCameraSet(*mapInfo, presentation ? presentation->cameraParent() : nullptr));
    }
    if (presentation) presentation->RefreshCameras();
  }

  std::vector<engine::Vector3> positions;
  if (IBattlePositionFactory* factory = manager->battlePositionFactory())
    positions = factory->MakeEnemy(roundInfo.enemies, false);
  ActorManager* actors = ActorManager::Instance();
  Actor* mainAttacker = actors ? actors->MainAttacker() : nullptr;

  if (ActorFactory* factory = ActorFactory::Instance()) {
    for (size_t i = 0; i < roundInfo.enemies.size(); ++i) {
      Actor* enemy = factory->Create(roundInfo.enemies[i], actorParent);
      if (!enemy) continue;
      // An enemy beyond the end of the position list stands at the default vector; with no
      // position factory that holds for all of them.
      const engine::Vector3 position = i < positions.size() ? positions[i] : engine::Vector3();
      // The index is the entry's place in the round, not a count of enemies made: if entry 1 of
      // three cannot be created, the other two get 0 and 2.
      enemy->MemberIndex = static_cast<int32_t>(i);
      engine::Transform* transform = enemy->GetSceneObject()->GetTransform();
      transform->SetLocalPosition(position);
      transform->SetLocalRotation(engine::Quaternion::identity);  // the rotation of no angles, without the sines
      transform->SetLocalScale(engine::Vector3(1, 1, 1));
      enemy->firstPosition = position;
      enemy->SetTarget(mainAttacker, false);
      if (presentation) presentation->LookatImmediate(enemy, enemy->EnemysLookat());
    }
  }

  if (actors && presentation) {
    // A copy, as the panels made may ask for the order again; its room is kept between rounds.
    SpareList<std::vector<Actor*>, struct EnemyPanelOrder> ordered;
    const std::vector<Actor*>& order = actors->UIOrderEnemies();
    ordered->assign(order.begin(), order.end());
    for (size_t k = 0; k < ordered->size(); ++k) presentation->CreateEnemyUI((*ordered)[k], static_cast<int32_t>(k));
    presentation->InitializeEnemyDetailUI();
  }

  // A fade of zero seconds, asked for before the loading canvas is hidden, so the freshly built
  // scene is covered when the canvas goes.
  BaseSystem::UI::FadeManager::instance()->FadeOut(engine::Color::black, 0.0f, false);

  if (engine::SceneObject* loadingCanvas = engine::SceneObject::Find("LoadingCanvas")) {
    loadingCanvas->SetActive(false);
    if (presentation) presentation->CloseCurrentDialog();
  }
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::RoundStateInit> stateType;
}  // namespace
