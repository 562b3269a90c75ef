/*
 * Tears the running session down inside a scene of its own and then starts over. ReturnToTitle
 * requests that scene with immediately false, so SceneChanger keeps the change open until Run
 * calls Ready. The order matters: start-up must have settled before its data is reset, references
 * must go before memory is released, and the first change must end before the title is requested.
 */
#include "flow/ReturnToTitleScript.h"

#include "app/IBattleStaticState.h"
#include "app/IWindowStack.h"
#include "flow/SceneChanger.h"
#include "app/ServiceSlot.h"
#include "flow/StartupInitializer.h"
#include "app/TouchBlocker.h"
#include "app/sound/AudioManager.h"
#include "app/sound/SoundUtility.h"
#include "battle/flow/SharedObject.h"
#include "data/master/MasterDataLoader.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"

namespace app {

void ReturnToTitleScript::RegisterScenes() {
  engine::SceneManager::RegisterScene(SCENE_NAME, [](engine::Scene&) {
    engine::SceneObject::Create("ReturnToTitle")->AddComponent<ReturnToTitleScript>();
  });
  if (!engine::SceneManager::IsRegistered(TITLE_SCENE_NAME))
    engine::SceneManager::RegisterScene(TITLE_SCENE_NAME, [](engine::Scene&) {});
}

void ReturnToTitleScript::ReturnToTitle() {
  if (SceneChanger::IsExist()) SceneChanger::Next(SCENE_NAME, 1.0f, false);
}

void ReturnToTitleScript::Start() { StartRoutine(Run(engine::Ref<ReturnToTitleScript>(this))); }

// Works on statics and singletons; self is used just once, near the end and behind a test.
engine::Routine ReturnToTitleScript::Run(engine::Ref<ReturnToTitleScript> self) {
  // A run that ended without being ready has failed as far as the title is concerned.
  auto settled = [] {
    if (GameApp::isReady() || GameApp::isErrorOccured) return true;
    StartupInitializer* startup = StartupInitializer::IsExist() ? StartupInitializer::Instance() : nullptr;
    // No start-up object counts as settled, since waiting for one would not end.
    return !startup || startup->IsRunFinished();
  };
  while (!settled()) co_await engine::WaitForNextFrame{};

  if (Sound::SoundUtility::IsPlayingBgm()) Sound::SoundUtility::StopBgm(kMusicFadeSeconds);
  Sound::SoundUtility::StopVoice();
  const double noted = engine::Time::RealtimeSinceStartup();
  // Bounded wait in real time, independent of any time scale. Noted at 10.0 s, it ends when the
  // music stops or once the clock passes 11.5 s, which leaves 0.5 s beyond the fade.
  while (Sound::SoundUtility::IsPlayingBgm() && engine::Time::RealtimeSinceStartup() - noted <= kMusicWaitSeconds)
    co_await engine::WaitForNextFrame{};

  if (BaseSystem::Audio::AudioManager::IsExist())
    if (auto* clips = BaseSystem::Audio::AudioManager::Instance()->audioClipManager()) clips->UnloadClipsAll();
  if (IWindowStack* windows = ServiceSlot<IWindowStack>::Get(); windows && windows->IsWindowExist()) {
    windows->CloseAll();
    // Gives the closing windows a second before their dialog parent is replaced below.
    co_await engine::WaitForSeconds{1.0f};
  }
  if (OutGame::OutGameManager::dialogParent()) {
    OutGame::OutGameManager::OverlayCanvasDialogParentDestroy();
    OutGame::OutGameManager::OverlayCanvasDialogParentCreate();
  }

  Master::MasterDataLoader::Reset();
  Ostrel::Network::User::Logout();
  if (IBattleStaticState* battle = ServiceSlot<IBattleStaticState>::Get()) {
    battle->ResetWinAnimationStatic();
    battle->ResetConfirmWindowStatic();
  }
  Battle::SharedObject::ResetStatic();

  // The frames let destroyed objects go first; assets they still refer to would not count as
  // unused.
  co_await engine::WaitForNextFrame{};
  co_await engine::WaitForNextFrame{};
  co_await engine::Resources::UnloadUnusedAssets();
  co_await engine::WaitForNextFrame{};

  // Ready only opens the gate. isReady() turns true after the transition time has also run out, so
  // the title request below does not replace a change still under way.
  SceneChanger::Ready();
  while (!SceneChanger::isReady()) co_await engine::WaitForNextFrame{};

  StartupInitializer::Restartup();
  if (TouchBlocker::IsExist()) TouchBlocker::CounterReset();
  co_await engine::WaitForNextFrame{};
  if (self) self->_finished = true;
  // immediately is true because nobody calls Ready for the title.
  SceneChanger::Next(TITLE_SCENE_NAME, 0.0f, true);
}

}  // namespace app
