/*
 * Runs the asset download screen, from the first check of what is not cached to the start button.
 * Start launches the Run routine, which awaits the important bundles, the loading steps and then
 * the remaining bundles in passes, while Update only starts the movie. The two sides meet in
 * _isVideoPlaying: Run sets it before the notice opens, StartVideo or FinishedVideo clears it, and
 * until then Run holds back tips, progress display, retry messages and the start button. The
 * routines hold a Ref to the component and test it after waits, because the component can go away
 * while they are suspended.
 */
#include "outgame/download/AssetDownloader.h"

#include <algorithm>
#include <utility>

#include "app/EscapeButtonObserver.h"
#include "app/GameApp.h"
#include "app/IAssetDownloadSteps.h"
#include "app/IHelpDialogManager.h"
#include "app/ISceneChangeState.h"
#include "app/ISignedInPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/AudioManager.h"
#include "app/sound/SoundUtility.h"
#include "app/text/GameTextManager.h"
#include "data/assetbundles/AssetBundleLoadOperation.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/detail/SceneObjectImpl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "net/services/ICommonDialogue.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "ui/OutOfWindow.h"
#include "ui/QoWindow.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {
namespace {

using AssetBundles::AssetBundleManager;
using Status = LoadingObjectPool::ShowStatus;

// With no signed-in player registered the tutorial counts as done, so the full download and the
// normal scene change are used.
bool IsTutorialDone() {
  const app::ISignedInPlayer* player = app::ServiceSlot<app::ISignedInPlayer>::Get();
  return !player || player->isTutorialDone();
}

// The names of `all`, in its order, that are also in `keep`.
std::vector<std::string> Among(const std::vector<std::string>& all, const std::vector<std::string>& keep) {
  // Names found only in `keep` are ignored: {a, b, c} against {c, x, a} gives {a, c}.
  std::vector<std::string> out;
  for (const std::string& name : all)
    if (std::find(keep.begin(), keep.end(), name) != keep.end()) out.push_back(name);
  return out;
}

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// Before the text manager exists the label itself is returned, so the caller still gets a string.
std::string Text(const char* label) {
  if (foundation::ComponentSingleton<app::GameTextManager>::IsExist())
    return app::GameTextManager::Instance()->GetText(label);
  return label;
}

void OpenLoading() {
  if (LoadingObjectPool::IsExist()) LoadingObjectPool::Instance()->OpenLoading(Status::SHOW_USER);
}

// Only raises the limit: 3 becomes 10, while 10 or a higher value stays. That lets the polling
// loop call it at every poll.
void RaiseConcurrency() {
  if (AssetBundleManager::MaxConcurrency() <= AssetDownloader::NORMAL_CONCURRENCY - 1)
    AssetBundleManager::SetMaxConcurrency(AssetDownloader::NORMAL_CONCURRENCY);
}

// Null components are skipped, and an object already in the wanted state is left alone, so
// repeated calls from the polling loop do not set it again.
void SetShown(engine::Component* c, bool shown) {
  if (c && c->GetSceneObject()->ActiveSelf() != shown) c->GetSceneObject()->SetActive(shown);
}

void BuildTemplate(engine::SceneObject& root) {
  auto* downloader = root.AddComponent<AssetDownloader>();
  engine::SceneObject* movie = engine::SceneObject::CreateTemplate("Movie", &root);
  auto* video = movie->AddComponent<engine::VideoPlayer>();
  // The source must not start by itself: StartVideo connects it to the player later.
  movie->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
  engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root.GetTransform());
  // A screen canvas of its own, so that the start button takes touches.
  canvas->GetSceneObject()->AddComponent<engine::Canvas>();
  canvas->GetSceneObject()->AddComponent<engine::GraphicRaycaster>();
  auto text = [&](const char* name) {
    return engine::RectTransform::Create(name, canvas)->GetSceneObject()->AddComponent<engine::Text>();
  };
  auto* progress = engine::RectTransform::Create("ProgressBar", canvas)->GetSceneObject()->AddComponent<engine::Slider>();
  engine::Text* state = text("StateText");
  engine::Text* percent = text("PercentText");
  engine::Text* attention = text("AttentionText");
  engine::Text* num = text("NumText");
  engine::RectTransform* startRect = engine::RectTransform::Create("StartButton", canvas);
  startRect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
  startRect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
  startRect->SetSizeDelta(engine::Vector2(400, 100));
  startRect->SetAnchoredPosition(engine::Vector2(0, -200));
  auto* startImage = startRect->GetSceneObject()->AddComponent<engine::Image>();
  auto* start = startRect->GetSceneObject()->AddComponent<engine::Button>();
  start->SetTargetGraphic(startImage);
  downloader->SetReferences(video, progress, state, percent, attention, num, start);
}

}  // namespace

void AssetDownloader::RegisterScene() {
  engine::Templates::Register(TEMPLATE_NAME, &BuildTemplate);
  engine::SceneManager::RegisterScene(SCENE_NAME, [](engine::Scene&) {
    // The template is looked up when the scene callback runs, and a copy is made, so the
    // registered original stays as built. With no template nothing is created.
    if (engine::SceneObject* original = engine::Templates::Get(TEMPLATE_NAME)) {
      engine::SceneObject* made = engine::Instantiate(original);
      made->SetName(TEMPLATE_NAME);
    }
  });
}

void AssetDownloader::SetReferences(engine::VideoPlayer* video, engine::Slider* progress, engine::Text* state,
                                    engine::Text* percent, engine::Text* attention, engine::Text* num,
                                    engine::Selectable* start) {
  _VIDEO_PLAYER = video;
  _PROGRESS_BAR = progress;
  _STATE_TEXT = state;
  _PERCENT_TEXT = percent;
  _ATTENTION_TEXT = attention;
  _NUM_TEXT = num;
  _START_BUTTON = start;
}

void AssetDownloader::Awake() {
  // Everything starts hidden, the button included, because isFinished reads a visible start button
  // as the end of the download.
  SetHidden();
  SetShown(_START_BUTTON.Get(), false);
  // The field is a Selectable, so only an actual Button gets the click listener.
  if (auto* button = dynamic_cast<engine::Button*>(_START_BUTTON.Get())) {
    engine::Ref<AssetDownloader> self(this);
    button->onClick().AddListener([self] {
      if (self) self->OnPressStartButton();
    });
  }
}

void AssetDownloader::SetHidden() {
  SetShown(_PROGRESS_BAR.Get(), false);
  SetShown(_STATE_TEXT.Get(), false);
  SetShown(_PERCENT_TEXT.Get(), false);
  SetShown(_ATTENTION_TEXT.Get(), false);
  SetShown(_NUM_TEXT.Get(), false);
}

bool AssetDownloader::isFinished() const {
  // Reads the button object's own active flag, which Run sets as its last step.
  return _START_BUTTON && _START_BUTTON->GetSceneObject()->ActiveSelf();
}

void AssetDownloader::Start() { StartRoutine(Run(engine::Ref<AssetDownloader>(this))); }

void AssetDownloader::ShowProgress(bool shown) {
  SetShown(_PROGRESS_BAR.Get(), shown);
  SetShown(_STATE_TEXT.Get(), shown);
  SetShown(_PERCENT_TEXT.Get(), shown);
  SetShown(_ATTENTION_TEXT.Get(), shown);
  SetShown(_NUM_TEXT.Get(), shown);
  if (shown && _STATE_TEXT) _STATE_TEXT->SetText(Text(TEXT_DOWNLOADING));
}

void AssetDownloader::StartTips() {
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get())
    StartRoutine(help->ShowLoadTips(0));
}

void AssetDownloader::OpenMovieNotice() {
  auto* notice = OutGameManager::InstantiateTemplate<BaseSystem::UI::QoWindow>(TEMPLATE_TYPE::MovieDialogue,
                                                                               OutGameManager::overlayCanvas());
  if (!notice) {
    // Without the notice nobody could close it: the movie starts at once.
    _videoStartFlag = true;
    return;
  }
  engine::Ref<AssetDownloader> self(this);
  // The callback also comes with false, when the notice has not closed; only the closed notice may
  // start the movie. It just raises a flag, and the next Update does the starting.
  notice->SetOnAnimationDone([self](bool closed) {
    if (self && closed) self->_videoStartFlag = true;
  });
}

void AssetDownloader::Update() {
  if (_videoStartFlag) StartVideo();
}

// _isVideoPlaying is already true here, set by Run, so the early returns must clear it. Otherwise
// Run would wait for a movie that never ends.
void AssetDownloader::StartVideo() {
  // Cleared first, so that Update starts the movie once for one raised flag.
  _videoStartFlag = false;
  engine::VideoPlayer* player = _VIDEO_PLAYER.Get();
  // With no player there is no movie to wait for either.
  if (!player) {
    _isVideoPlaying = false;
    return;
  }
  Sound::SoundUtility::StopBgm(0.1F);
  if (player->Source() != engine::VideoSource::VideoClip || !player->Clip()) {
    _isVideoPlaying = false;
    return;
  }
  if (auto* source = player->GetSceneObject()->GetComponent<engine::AudioSource>()) {
    player->SetAudioOutputMode(engine::VideoAudioOutputMode::AudioSource);
    player->SetTargetAudioSource(0, source);
    // A mixer group already set on the source wins. Otherwise the first match is used, and with no
    // audio manager, mixer or match the source stays without a group.
    if (!source->OutputAudioMixerGroup() && BaseSystem::Audio::AudioManager::IsExist())
      if (engine::AudioMixer* mixer = BaseSystem::Audio::AudioManager::Instance()->mixer()) {
        std::vector<engine::AudioMixerGroup*> groups = mixer->FindMatchingGroups("Master/BGM");
        if (!groups.empty()) source->SetOutputAudioMixerGroup(groups.front());
      }
  }
  player->GetSceneObject()->SetActive(true);
  engine::Ref<AssetDownloader> self(this);
  // Both handlers are attached before Prepare, so that neither the prepared event, which starts
  // playback, nor the end of the movie can be missed.
  player->loopPointReached += [self](engine::VideoPlayer*) {
    if (self) self->FinishedVideo();
  };
  player->prepareCompleted += [](engine::VideoPlayer* p) { p->Play(); };
  player->Prepare();
}

void AssetDownloader::FinishedVideo() {
  // The end of the clip, the escape button and a tap on the movie can each lead here. Only the
  // first one acts; a later one must not open the loading display again.
  if (!_isVideoPlaying) return;
  OpenLoading();
  if (_VIDEO_PLAYER) _VIDEO_PLAYER->Stop();
  // Clearing this releases the waits in Run and ShowRetryMessage.
  _isVideoPlaying = false;
}

void AssetDownloader::SetEscapeButton() {
  // An open window takes the press first. The movie can be skipped only while it is really
  // playing, so a press while it is still being prepared does nothing.
  if (BaseSystem::UI::OutOfWindow::IsExist() && BaseSystem::UI::OutOfWindow::Instance()->IsWindowExist()) {
    BaseSystem::UI::OutOfWindow::Instance()->Close();
  } else if (_isVideoPlaying && _VIDEO_PLAYER && _VIDEO_PLAYER->IsPlaying()) {
    FinishedVideo();
  }
}

void AssetDownloader::OnPressStartButton() {
  // The flag is not reset in this class, so a second press cannot start the scenario or the scene
  // change again.
  if (_isButtonPressed) return;
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get()) help->CloseCurrentDialog();
  _isButtonPressed = true;
  if (!IsTutorialDone()) {
    if (auto* steps = app::ServiceSlot<app::IAssetDownloadSteps>::Get()) steps->PlayScenario1();
  } else if (auto* changer = app::ServiceSlot<app::ISceneChangeState>::Get()) {
    changer->ChangeScene(NEXT_SCENE, 1.0F, false);
  }
}

// The routine runs on the given owner, but its list and request are stored in this component,
// where Run finds them.
void AssetDownloader::PredownloadImportantAssetsAsync(engine::Behaviour* routineOwner) {
  if (routineOwner) routineOwner->StartRoutine(PredownloadImportantAssets(engine::Ref<AssetDownloader>(this)));
}

// Stays false until a first request has been made, also when the filtered list is empty. Run then
// calls PredownloadImportantAssets, which ends at once in that case.
bool AssetDownloader::IsDownloadedImportantAssets() const { return _predownloader && _predownloader->IsDone(); }

engine::Routine AssetDownloader::ShowRetryMessage(engine::Ref<AssetDownloader> self) {
  while (self && self->_isVideoPlaying) co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  // Shared with the dialog's callback, which may come after this routine has ended.
  auto answered = std::make_shared<bool>(false);
  auto* dialogs = Ostrel::Network::Services::NetServices::CommonDialogue();
  const bool shown = dialogs && dialogs->Create(Ostrel::Network::Services::CommonDialogueType::OK, "", Text(TEXT_RETRY),
                                                [answered](int) { *answered = true; },
                                                Ostrel::Network::Services::CommonDialogueSoundType::ERROR, {});
  if (!shown) {
    // Nothing to answer: retry after a pause rather than at once.
    co_await engine::WaitForSeconds{1.0F};
    co_return;
  }
  while (self && !*answered) co_await engine::WaitForNextFrame{};
}

engine::Routine AssetDownloader::PredownloadImportantAssets(engine::Ref<AssetDownloader> self) {
  if (!self) co_return;
  // The list is built once and then reused, whichever of PredownloadImportantAssetsAsync and Run
  // comes first.
  if (!self->_preDownloadListMade) {
    self->_preDownloadListMade = true;
    std::vector<std::string> list = IsTutorialDone() ? PREDOWNLOAD_LIST : PREDOWNLOAD_LIST_TUTORIAL;
    for (std::string_view group : Master::MasterData::MasterDataList)
      AddOnce(list, AssetBundleManager::GetFormalAssetBundleName("MasterData/" + std::string(group)));
    // A name the manifest does not list can never download: retrying it would never end.
    engine::AssetBundleManifest* manifest = AssetBundleManager::AssetBundleManifestObject();
    // With no manifest the list becomes empty, and the download loop below is not entered.
    std::erase_if(list, [manifest](const std::string& name) { return !manifest || !manifest->Contains(name); });
    self->_preDownloadedList = std::move(list);
  }
  // A copy that shrinks to the failed names; Run later needs the whole _preDownloadedList.
  std::vector<std::string> working = self->_preDownloadedList;
  while (self && !working.empty()) {
    self->_predownloader = AssetBundleManager::UpdateAssetBundlesAsync(working);
    if (!self->_predownloader) co_return;
    while (self && !self->_predownloader->IsDone()) co_await engine::WaitForNextFrame{};
    if (!self) co_return;
    // Only names of this request are retried: with {a, b} requested and {b, x} reported as failed,
    // {b} goes into the next round.
    working = Among(working, AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear());
    if (working.empty()) co_return;
    co_await ShowRetryMessage(self);
  }
}

engine::Routine AssetDownloader::Run(engine::Ref<AssetDownloader> self) {
  while (!app::GameApp::isReady()) co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  if (auto* changer = app::ServiceSlot<app::ISceneChangeState>::Get()) changer->ReportReady();
  // This snapshot stays unchanged to the end, while `uncached` is cut down to what is still to be
  // fetched. It is taken before the predownload, so it can still name bundles fetched there.
  const std::vector<std::string> uncachedAll = AssetBundleManager::GetUncachedAssetBundleNames();
  std::vector<std::string> uncached = uncachedAll;
  self->_tipsOpenRequested = false;
  app::EscapeButtonObserver::SetCallback([self] {
    if (self) self->SetEscapeButton();
  });
  app::IAssetDownloadSteps* steps = app::ServiceSlot<app::IAssetDownloadSteps>::Get();

  if (!IsTutorialDone()) {
    if (steps) co_await steps->LoadTutorialAssetBundleList();
    if (!self) co_return;
    // The slot is read again after the wait, since the registered object may have changed in the
    // meantime.
    steps = app::ServiceSlot<app::IAssetDownloadSteps>::Get();
    const std::vector<std::string> tutorial = steps ? steps->TutorialDownloadSet() : std::vector<std::string>{};
    const bool missing = std::any_of(tutorial.begin(), tutorial.end(), [&](const std::string& name) {
      return std::find(uncached.begin(), uncached.end(), name) != uncached.end();
    });
    if (missing) {
      // Set before the notice opens, so the rest of the routine already treats the movie as
      // running while the notice is on screen.
      self->_isVideoPlaying = true;
      self->OpenMovieNotice();
    }
    // Limits the download loop below to the tutorial set. With no steps service the set is empty,
    // and so is the list.
    uncached = Among(uncachedAll, tutorial);
  }

  if (!self->IsDownloadedImportantAssets()) {
    co_await PredownloadImportantAssets(self);
    if (!self) co_return;
    const std::vector<std::string>& done = self->_preDownloadedList;
    // These bundles have just been fetched; leaving them in would request them a second time.
    std::erase_if(uncached, [&](const std::string& name) { return std::find(done.begin(), done.end(), name) != done.end(); });
    // Comes after the predownload, whose list includes the master data bundles.
    if ((steps = app::ServiceSlot<app::IAssetDownloadSteps>::Get())) co_await steps->LoadMasterDataOnly();
    if (!self) co_return;
    // During the movie the tips are held back; the polling loop or the end of the routine opens
    // them instead.
    if (!self->_isVideoPlaying) {
      self->StartTips();
      self->_tipsOpenRequested = true;
    }
  }
  if ((steps = app::ServiceSlot<app::IAssetDownloadSteps>::Get())) co_await steps->LoadAssetBundlesAssets();
  if (!self) co_return;

  // Paired with ReferenceCountDownTipsBundle near the end of the routine.
  if (auto* help = app::ServiceSlot<app::IHelpDialogManager>::Get()) help->ReferenceCountUpTipsBundle();
  if (self->_isVideoPlaying) AssetBundleManager::SetMaxConcurrency(MOVIE_CONCURRENCY);
  self->_loadingOpenRequested = false;

  // One pass requests what is left, and the names that failed make up the next pass. The loop ends
  // when a pass has no failures or when no request could be made.
  while (self && !uncached.empty()) {
    std::shared_ptr<AssetBundles::AssetBundleUpdateOperation> request = AssetBundleManager::UpdateAssetBundlesAsync(uncached);
    if (!request) {
      uncached.clear();
      co_await engine::WaitForNextFrame{};
    } else {
      bool shown = false;
      while (self && !request->IsDone()) {
        // The movie may end in the middle of a request, so this is checked at every poll. The two
        // flags make sure that tips and loading display are requested once, not every 0.1 seconds.
        if (!self->_isVideoPlaying) {
          const app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get();
          if (!(help && help->IsDialogOpened()) && !self->_tipsOpenRequested) {
            self->StartTips();
            self->_tipsOpenRequested = true;
          }
          if (!self->_loadingOpenRequested) {
            OpenLoading();
            self->_loadingOpenRequested = true;
          }
          RaiseConcurrency();
        }
        // Remembered for the extra wait after this loop.
        shown = !self->_isVideoPlaying;
        self->ShowProgress(shown);
        co_await engine::WaitForSeconds{POLL_INTERVAL};
        if (!self) co_return;
        const float progress = request->Progress();
        if (self->_PROGRESS_BAR) self->_PROGRESS_BAR->SetValue(progress);
        // Progress is a fraction here: 0.4567 is shown as 45.67%.
        if (self->_PERCENT_TEXT)
          self->_PERCENT_TEXT->SetText(platform::text::FormatOrUnchanged("{0:F2}%", static_cast<double>(progress) * 100.0));
        if (self->_NUM_TEXT)
          self->_NUM_TEXT->SetText(platform::text::FormatOrUnchanged("{0} / {1}", request->DoneCount(), request->Count()));
      }
      if (!self) co_return;
      // Keeps the last values on screen for one more interval. If the movie hid them, there is
      // nothing to hold.
      if (shown) co_await engine::WaitForSeconds{POLL_INTERVAL};
      // Matched against the snapshot, so failures of bundles outside it do not enter the next
      // pass.
      uncached = Among(uncachedAll, AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear());
      if (!uncached.empty()) co_await ShowRetryMessage(self);
      if (!self) co_return;
    }
    // Also reached after a pass with failures, so unused assets are released before the next
    // request.
    co_await engine::Resources::UnloadUnusedAssets();
    co_await engine::WaitForNextFrame{};
    engine::GC::Collect();
  }
  if (!self) co_return;

  // Both this wait and the one for the movie must end before the button appears. With no scene
  // service this one is skipped.
  while (self) {
    const app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get();
    if (!changer || changer->isSceneReady()) break;
    co_await engine::WaitForNextFrame{};
  }
  while (self && self->_isVideoPlaying) co_await engine::WaitForNextFrame{};
  if (!self) co_return;

  // Needed here as well: a movie that outlasts the downloads leaves the limit at 3, because the
  // polling loop never got to its own call.
  RaiseConcurrency();
  if (auto* help = app::ServiceSlot<app::IHelpDialogManager>::Get()) self->StartRoutine(help->ReferenceCountDownTipsBundle());
  if (LoadingObjectPool::IsExist()) LoadingObjectPool::Instance()->CloseLoading(Status::SHOW_USER);
  // The tips are still unopened when, for example, the movie outlasted the downloads.
  if (!self->_tipsOpenRequested) self->StartTips();
  SetShown(self->_PROGRESS_BAR.Get(), false);
  SetShown(self->_STATE_TEXT.Get(), false);
  SetShown(self->_PERCENT_TEXT.Get(), false);
  SetShown(self->_ATTENTION_TEXT.Get(), false);
  // Comes last, since isFinished reports true from here on.
  SetShown(self->_START_BUTTON.Get(), true);
}

ENGINE_REGISTER_TYPE(AssetDownloader);

}  // namespace OutGame
