#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Selectable;
class Slider;
class Text;
class VideoPlayer;
}  // namespace engine
namespace AssetBundles {
class AssetBundleUpdateOperation;
}

namespace OutGame {

// The download scene: important bundles, master data and bundle-held assets first, then every
// bundle not cached (a new player: only what the tutorial needs, with the intro movie while it
// downloads), failed ones retried after a message, and a start button at the end.
class AssetDownloader : public engine::Behaviour {
 public:
  static constexpr const char* SCENE_NAME = "SceneAssetDownloader";
  static constexpr const char* TEMPLATE_NAME = "AssetDownloader";
  static constexpr const char* NEXT_SCENE = "SceneBaseCamp";
  static constexpr const char* TEXT_DOWNLOADING = "e_asset_download_downloading";
  static constexpr const char* TEXT_RETRY = "e_assetbundle_download_error_and_retry";
  static constexpr float POLL_INTERVAL = 0.1F;
  // Parallel downloads while the movie plays, and at least this many otherwise.
  static constexpr int MOVIE_CONCURRENCY = 3;
  static constexpr int NORMAL_CONCURRENCY = 10;

  static inline const std::vector<std::string> PREDOWNLOAD_LIST_TUTORIAL{"interruptdescription/tips.bundle",
                                                                         "tutorial.bundle"};
  static inline const std::vector<std::string> PREDOWNLOAD_LIST{"interruptdescription/tips.bundle"};

  // Registers the built-in template and the scene built from it.
  static void RegisterScene();

  void OnPressStartButton();
  void OnClickMovieScreen() { FinishedVideo(); }
  void SetEscapeButton();
  void FinishedVideo();
  void PredownloadImportantAssetsAsync(engine::Behaviour* routineOwner);
  bool IsDownloadedImportantAssets() const;

  bool isVideoPlaying() const { return _isVideoPlaying; }
  bool isButtonPressed() const { return _isButtonPressed; }
  // The start button is shown: the scene has finished.
  bool isFinished() const;
  const std::vector<std::string>& preDownloadedList() const { return _preDownloadedList; }

  engine::VideoPlayer* videoPlayer() const { return _VIDEO_PLAYER.Get(); }
  engine::Slider* progressBar() const { return _PROGRESS_BAR.Get(); }
  engine::Text* stateText() const { return _STATE_TEXT.Get(); }
  engine::Text* percentText() const { return _PERCENT_TEXT.Get(); }
  engine::Text* attentionText() const { return _ATTENTION_TEXT.Get(); }
  engine::Text* numText() const { return _NUM_TEXT.Get(); }
  engine::Selectable* startButton() const { return _START_BUTTON.Get(); }

  void SetReferences(engine::VideoPlayer* video, engine::Slider* progress, engine::Text* state, engine::Text* percent,
                     engine::Text* attention, engine::Text* num, engine::Selectable* start);

  static void DescribeFields(auto& f) {
    f.Field("_VIDEO_PLAYER", &AssetDownloader::_VIDEO_PLAYER);
    f.Field("_PROGRESS_BAR", &AssetDownloader::_PROGRESS_BAR);
    f.Field("_STATE_TEXT", &AssetDownloader::_STATE_TEXT);
    f.Field("_PERCENT_TEXT", &AssetDownloader::_PERCENT_TEXT);
    f.Field("_ATTENTION_TEXT", &AssetDownloader::_ATTENTION_TEXT);
    f.Field("_NUM_TEXT", &AssetDownloader::_NUM_TEXT);
    f.Field("_START_BUTTON", &AssetDownloader::_START_BUTTON);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static engine::Routine Run(engine::Ref<AssetDownloader> self);
  static engine::Routine PredownloadImportantAssets(engine::Ref<AssetDownloader> self);
  // Shows the retry message once no movie is on; ends when the player has answered.
  static engine::Routine ShowRetryMessage(engine::Ref<AssetDownloader> self);
  void OpenMovieNotice();
  void StartVideo();
  void ShowProgress(bool shown);
  void StartTips();
  void SetHidden();

  engine::Ref<engine::VideoPlayer> _VIDEO_PLAYER;
  engine::Ref<engine::Slider> _PROGRESS_BAR;
  engine::Ref<engine::Text> _STATE_TEXT;
  engine::Ref<engine::Text> _PERCENT_TEXT;
  engine::Ref<engine::Text> _ATTENTION_TEXT;
  engine::Ref<engine::Text> _NUM_TEXT;
  engine::Ref<engine::Selectable> _START_BUTTON;
  bool _isVideoPlaying = false;
  bool _isButtonPressed = false;
  std::shared_ptr<AssetBundles::AssetBundleUpdateOperation> _predownloader;
  std::vector<std::string> _preDownloadedList;
  bool _preDownloadListMade = false;
  bool _videoStartFlag = false;
  bool _tipsOpenRequested = false;
  bool _loadingOpenRequested = false;
};

}  // namespace OutGame
