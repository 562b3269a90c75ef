/*
 * Changes scenes behind a picture of the old one and routes display ids to scenes or panels.
 * ToNextScene blocks touches, resets the state and starts CaptureAndLoad, which captures the
 * screen, moves to a blank scene, releases memory and begins a load that is held back from
 * activation. From then on Update drives the change: it activates the loaded scene, waits for the
 * ready flag and the transition time, and calls EndChange. The enabled flag doubles as the "change
 * in progress" mark, so it must be altered together with the touch block.
 */
#include "flow/SceneChanger.h"

#include "flow/GameManager.h"
#include "app/IDisplayRouteTargets.h"
#include "app/ILobbyServices.h"
#include "app/EngineMainCamera.h"
#include "app/IMainCamera.h"
#include "flow/ScreenCapture.h"
#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "app/TouchBlocker.h"
#include "app/sound/SoundUtility.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/services/CrashReporter.h"
#include "ui/TEMPLATE_TYPE.h"
#include "ui/QoWindow.h"
#include "ui/SceneTransitionEffect.h"
#include "ui/ZoomInPanel.h"

namespace app {

using GameDefine::AreaType;
using GameDefine::DisplayID;

void SceneChanger::OnInitialize() {
  _renderTexture = std::make_unique<engine::Texture>("SceneChangerCapture", RENDER_TEXTURE_W, RENDER_TEXTURE_H);
  // Disabled means idle; ToNextScene enables the component for the length of one change.
  SetEnabled(false);
  ServiceSlot<ISceneChangeState>::Set(this, this);
  EngineMainCamera::Install();
}

void SceneChanger::OnFinalize() {
  if (ServiceSlot<ISceneChangeState>::Get() == this) ServiceSlot<ISceneChangeState>::Clear();
}

// Reuses an existing changer, so calling this again adds no second component and just sets the two
// options anew.
SceneChanger* SceneChanger::CreateOnStartup(engine::SceneObject* startupObject) {
  SceneChanger* changer = IsExist() ? Instance() : startupObject->AddComponent<SceneChanger>();
  changer->SetUseMainCameraCapture(true);
  changer->SetTransitionAction(&BaseSystem::UI::SceneTransitionEffect::OnChangeScene);
  return changer;
}

// With immediately true the change ends on its own after the load and the time. With false it
// stays open, touches blocked, until someone calls Ready().
void SceneChanger::Next(const std::string& sceneName, float time, bool immediately) {
  Instance()->ToNextScene(sceneName, time, true, immediately);
}

void SceneChanger::Ready() {
  if (IsExist()) Instance()->_isReady = true;
}

// The flag alone is not enough: it can be set while the load or the transition time is still
// running, and Enabled() stays true until EndChange.
bool SceneChanger::isReady() { return IsExist() && Instance()->_isReady && !Instance()->Enabled(); }

engine::Routine SceneChanger::ReleaseResources() {
  co_await engine::WaitForNextFrame{};
  co_await engine::Resources::UnloadUnusedAssets();
  co_await engine::WaitForNextFrame{};
  // Memory is the engine's to collect; nothing more to wait for here.
}

// Prefers the lobby's routine host and falls back to this component when there is no lobby or it
// offers none.
void SceneChanger::StartReleaseResources() {
  app::ILobbyServices* lobby = ServiceSlot<app::ILobbyServices>::Get();
  engine::Behaviour* host = lobby ? lobby->RoutineHost() : nullptr;
  (host ? host : static_cast<engine::Behaviour*>(this))->StartRoutine(ReleaseResources());
}

void SceneChanger::ToNextScene(const std::string& sceneName, float time, bool capture, bool immediately) {
  if (!Enabled()) {
    // Taken once per chain of changes. If B is requested while A is running, the else branch skips
    // this call, so the single Enable in EndChange still balances it.
    if (TouchBlocker::IsExist()) TouchBlocker::Disable();
  } else {
    // A change asked for during another replaces it: one routine, one load at a time.
    StopRoutine(_changeRoutine);
    // The replaced load is let go here, because the handle is dropped below and nothing could
    // release it afterwards.
    if (_asyncOperationHandle) _asyncOperationHandle->SetAllowSceneActivation(true);
  }
  SetEnabled(true);
  _lastSceneName = _nextSceneName;
  _nextSceneName = sceneName;
  _useReadPixels = capture;
  _isReadPixelsDone = false;
  _isNextSceneLoaded = false;
  _transitionTime = time;
  _elapsedTime = 0;
  _asyncOperationHandle.reset();
  _isReady = immediately;
  _lastError.reset();
  // Started last, since the routine reads the name and the options set above.
  _changeRoutine = StartRoutine(CaptureAndLoad(engine::Ref<SceneChanger>(this)));
}

void SceneChanger::EnterBlankScene() {
  // Looked up by name first, so a blank scene that still exists is used again.
  engine::Scene* blank = engine::SceneManager::GetSceneByName(BLANK_SCENE_NAME);
  if (!blank) blank = engine::SceneManager::CreateScene(BLANK_SCENE_NAME);
  engine::SceneManager::SetActiveScene(blank);
}

// Static and holding a Ref, because the changer can be destroyed while the routine is suspended;
// self is tested again after each wait.
engine::Routine SceneChanger::CaptureAndLoad(engine::Ref<SceneChanger> self) {
  IMainCamera* cameras = ServiceSlot<IMainCamera>::Get();
  engine::SceneObject* camera = cameras ? cameras->mainCamera() : nullptr;
  // Decided once, so the halves before and after the wait take the same path even if the option
  // changes in between.
  const bool cameraPath = self->_useMainCameraCapture && camera;
  if (cameraPath) {
    ScreenCapture* capture = camera->GetComponent<ScreenCapture>();
    if (!capture) capture = camera->AddComponent<ScreenCapture>();
    capture->SetRenderTexture(self->_renderTexture.get());
    capture->SetCaptureFlag(true);
    capture->SetOneShot(true);
  }
  // By the end of the frame the cameras have rendered, so the picture of the old scene exists
  // before that scene is left.
  co_await engine::WaitForEndOfFrame{};
  if (!self) co_return;

  if (cameraPath) {
    if (self->_transitionAction) {
      // Called through a copy, as the action may replace _transitionAction or destroy the changer
      // while it runs.
      auto action = self->_transitionAction;
      action(self->_nextSceneName);
      if (!self) co_return;
    }
  } else {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // The texture is kept between changes and rebuilt when the screen size differs, for example
    // after 1920x1080 becomes 1080x1920.
    if (!self->_lastSceneTexture || self->_lastSceneTexture->Width() != width || self->_lastSceneTexture->Height() != height)
      self->_lastSceneTexture = std::make_unique<engine::Texture>("LastSceneTexture", width, height);
    // Reading the screen back is a copy the headless engine has nothing to give; the texture
    // stands for it at the screen's size.
    self->_isReadPixelsDone = true;
  }
  // The blank scene and the release come before the load, so that unused assets are dropped before
  // new ones arrive.
  EnterBlankScene();
  co_await ReleaseResources();
  if (!self) co_return;

  self->_asyncOperationHandle = engine::SceneManager::LoadSceneAsync(self->_nextSceneName, engine::LoadSceneMode::Single);
  // Keeps the loaded scene from appearing on its own; Update decides when it may.
  self->_asyncOperationHandle->SetAllowSceneActivation(false);
  platform::CrashReporter::LeaveBreadcrumb(self->_nextSceneName);
}

void SceneChanger::Update() {
  // There is no operation until the capture and the release are over, so the first frames of a
  // change end here.
  if (!_asyncOperationHandle || _pending) return;
  if (_asyncOperationHandle->Error()) {
    // A scene that cannot load would otherwise hold the touch block for ever.
    _lastError = "scene \"" + _nextSceneName + "\" could not be loaded: " + *_asyncOperationHandle->Error();
    engine::Debug::LogError(*_lastError);
    // Marks the failed change as ready, so that a loop waiting on isReady() ends too.
    _isReady = true;
    EndChange();
    return;
  }
  if (!_isNextSceneLoaded) {
    // 0.9 counts as loaded, not 1, because activation is still held back at this point.
    if (_asyncOperationHandle->Progress() < 0.9F) return;
    _asyncOperationHandle->SetAllowSceneActivation(true);
    _isNextSceneLoaded = true;
  }
  if (!_isReady) return;
  // Time counts from the first frame that is both loaded and ready. With a time of 0.5 and frames
  // of 0.25 the change ends on the second such frame; with 0 it ends on the first.
  _elapsedTime += engine::Time::DeltaTime();
  if (_elapsedTime >= _transitionTime) EndChange();
}

void SceneChanger::EndChange() {
  SetEnabled(false);
  _asyncOperationHandle.reset();
  _isReadPixelsDone = false;
  StartRoutine(ReleaseResources());
  if (TouchBlocker::IsExist()) TouchBlocker::Enable();
}

// --- display ids ------------------------------------------------------------------------------

void SceneChanger::Next(DisplayID sceneID, int sceneSubID, float time, bool immediately) {
  Next(static_cast<int>(sceneID), sceneSubID, time, immediately);
}

namespace {

// Falls back to a plain IDisplayRouteTargets when no targets are installed, so callers use the
// result without a null test.
IDisplayRouteTargets& Targets() {
  static IDisplayRouteTargets none;
  IDisplayRouteTargets* targets = ServiceSlot<IDisplayRouteTargets>::Get();
  return targets ? *targets : none;
}

constexpr const char* kMissionBgm = "vuq_bgm_out_02";
// Passed on to InitShopMenu and also used by OpenShop to choose which visit time to update.
constexpr int kShopTypeCoin = 2;
constexpr int kShopTypeExchange = 3;
constexpr int kBadgeCoinShop = 1001;
constexpr int kBadgeExchangeShop = 1002;
constexpr int kListTypeAchievement = 2;

// The visit time is saved even if the panel could not be created. Callers refresh the badge icons
// afterwards, when the new time is already stored.
void OpenShop(int shopType, int shopID) {
  auto* panel = OutGame::OutGameManager::InstantiateTemplate<BaseSystem::UI::QoWindow>(
      OutGame::TEMPLATE_TYPE::ShopMainPanel, OutGame::OutGameManager::dialogParent());
  if (panel) Targets().InitShopMenu(panel, shopType, shopID);
  if (!data::record::RecordBanker::IsExist()) return;
  data::record::RecordBanker* banker = data::record::RecordBanker::Instance();
  data::record::BadgeRecord* badge = banker->badgeRecord();
  if (!badge) return;
  if (shopType == kShopTypeCoin) badge->UpdateCoinShopTime(TimeManager::Now());
  else badge->UpdateExchangeShopTime(TimeManager::Now());
  banker->Save(badge);
}

// The order flag is set before the change is requested, so it is in place when the mission scene
// starts.
void ToMissionScene(bool isOrder, float time, bool immediately) {
  Targets().SetMissionIsOrder(isOrder);
  Sound::SoundUtility::LoadBgmAsyncAndPlay(kMissionBgm);
  SceneChanger::Next("SceneMission", time, immediately);
}

// A true result means that the targets handled the jump themselves, and no scene is loaded.
void JumpByAreaType(AreaType type, bool isOrder, float time, bool immediately) {
  if (Targets().JumpToMissionSelect(type)) return;
  ToMissionScene(isOrder, time, immediately);
}

void JumpByAreaID(int areaID, bool isOrder, float time, bool immediately) {
  // Area 0 means no particular area and goes straight to the mission scene.
  if (areaID != 0 && Targets().JumpToMissionSelect(areaID)) return;
  ToMissionScene(isOrder, time, immediately);
}

void OpenPlayerProfile() {
  engine::Transform* parent = OutGame::OutGameManager::dialogParent();
  BaseSystem::UI::QoWindow* menu = Targets().CreateOtherMenuDialog(parent, nullptr);
  if (!menu) return;
  // The menu's own callback stays first: it is what lets the list scroll once open.
  menu->SetOnAnimationDone([own = menu->onAnimationDone()](bool closing) {
    if (own) own(closing);
    if (closing) return;
    // The parent is asked for again here, since the one read earlier may have been replaced by the
    // time the animation ends.
    auto* profile = OutGame::OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>(
        OutGame::TEMPLATE_TYPE::UserProfilePanel, OutGame::OutGameManager::dialogParent());
    if (profile) profile->Open();
  });
  menu->Open();
}

}  // namespace

// Some ids change the scene, others open a panel over the present one and ignore time and
// immediately. An id without a case does nothing.
void SceneChanger::Next(int sceneID, int sceneSubID, float time, bool immediately) {
  switch (static_cast<DisplayID>(sceneID)) {
    case DisplayID::BaseBefore:
    case DisplayID::BaseAfter: Next("SceneBaseCamp", time, immediately); break;
    case DisplayID::Achievement:
      // The tab is set first, so the panel finds it when it is created.
      Targets().SetAchievementStartTab(sceneSubID);
      Targets().CreateCommonListPanel(OutGame::OutGameManager::overlayCanvas(), kListTypeAchievement);
      break;
    case DisplayID::ShopNormal:
    case DisplayID::ShopLimited:
    case DisplayID::ShopSpecial:
      // The shop number is the distance from ShopNormal plus 1: ShopNormal gives 1, and an id two
      // above it gives 3. Reordering these enum values would open other shops.
      OpenShop(kShopTypeCoin, sceneID - static_cast<int>(DisplayID::ShopNormal) + 1);
      Targets().RefreshBadgeIcons(kBadgeCoinShop);
      break;
    case DisplayID::ExchangeShop:
      OpenShop(kShopTypeExchange, sceneSubID);
      Targets().RefreshBadgeIcons(kBadgeExchangeShop);
      break;
    case DisplayID::FavoriteCharacterSelect:
      if (auto* selector = OutGame::OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>(
              OutGame::TEMPLATE_TYPE::FavoriteSelectorKpScroll, OutGame::OutGameManager::dialogParent()))
        selector->Open();
      break;
    case DisplayID::PlayerProfile: OpenPlayerProfile(); break;
    case DisplayID::DateBase:
      Targets().SetDataBaseIsPictureBook(true);
      Next("SceneDataBase", time, immediately);
      break;
    case DisplayID::Dictionary:
      Targets().SetDataBaseIsPictureBook(false);
      Next("SceneDataBase", time, immediately);
      break;
    case DisplayID::DeckEdit:
    case DisplayID::DeckEditCharacter:
    case DisplayID::DeckEditMainSoulbrand:
    case DisplayID::DeckEditDivider:
    case DisplayID::DeckEditSubSoulbrandEdit: Next("SceneDeckEditor", time, immediately); break;
    case DisplayID::CharacterList:
    case DisplayID::DividerList:
    case DisplayID::SoulbrandList:
    case DisplayID::SoulbrandStorage:
      // CharacterList gives tab 0 and the id after it tab 1, so the order of these enum values
      // decides the tab.
      Targets().SetCoreAssetsStartTabKind(sceneID - static_cast<int>(DisplayID::CharacterList));
      Next("SceneCoreAssets", time, immediately);
      break;
    case DisplayID::Gasha:
      if (sceneSubID != 0 && GameManager::IsExist()) GameManager::Instance()->SetBannerDetailId(sceneSubID);
      Next("SceneGasha", time, immediately);
      break;
    case DisplayID::StoryAreaNormal:
    case DisplayID::StoryAreaEpisode: JumpByAreaType(AreaType::ScenarioMission, false, time, immediately); break;
    case DisplayID::StoryAreaLimited: JumpByAreaType(AreaType::EventMission, false, time, immediately); break;
    case DisplayID::OrderAreaNormal: JumpByAreaType(AreaType::OrdinaryOrder, true, time, immediately); break;
    case DisplayID::OrderAreaLimited: JumpByAreaType(AreaType::LimitedOrder, true, time, immediately); break;
    case DisplayID::StorySelect: JumpByAreaID(sceneSubID, false, time, immediately); break;
    case DisplayID::OrderSelect:
      // Written out instead of using JumpByAreaID, because the order list has to be refreshed
      // between a refused jump and the scene change.
      if (sceneSubID != 0 && Targets().JumpToMissionSelect(sceneSubID)) break;
      Targets().RefreshOrderList();
      ToMissionScene(true, time, immediately);
      break;
    default: break;
  }
}

ENGINE_REGISTER_TYPE(SceneChanger);

}  // namespace app
