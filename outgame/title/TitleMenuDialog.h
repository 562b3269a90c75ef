#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/ScrollTextPanel.h"
#include "outgame/title/ITitleMoviePlayer.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// The title's menu before the game starts: cache clearing, the support panel and the movie.
class TitleMenuDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  enum class TitleMenuCategry : int { ClearCache = 0, Support = 1, Movie = 2, Resolution = 3 };
  static constexpr const char* TITLE_BGM = "vuq_bgm_out_01";

  using TransitionMenu = std::function<void(const std::string&)>;

  // Made on the lobby overlay canvas (`parent` is not used) and opened; null without the lobby
  // or its template.
  static TitleMenuDialog* Create(engine::Transform* parent, TransitionMenu transitionMenuCallBack);

  void OnTapMenu(int buttonID);
  void OnClickMovieScreen();
  void OnPressBackKey();

  std::optional<TitleMenuCategry> clickedMenu() const { return _clickedMenu; }
  bool isPreFading() const { return _preFadeingFlg; }
  bool isVideoPlaying() const { return _isVideoPlaying; }
  // The movie routine runs (from the first fade to the last).
  bool isMovieRunning() const { return _movieRunning; }
  engine::Image* videoBack() const { return _VIDEO_BACK.Get(); }
  engine::RawImage* videoRendererTexture() const { return _VIDEO_RENDERER_TEXTURE.Get(); }
  ITitleMoviePlayer* videoPlayer() const;
  const TransitionMenu& TransitionMenuCallBack() const { return _transitionMenuCallBack; }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_FADE_TIME", &TitleMenuDialog::_FADE_TIME);
    f.Field("_VIDEO_PLAYER", &TitleMenuDialog::_VIDEO_PLAYER);
    f.Field("_VIDEO_BACK", &TitleMenuDialog::_VIDEO_BACK);
    f.Field("_VIDEO_RENDERER_TEXTURE", &TitleMenuDialog::_VIDEO_RENDERER_TEXTURE);
    f.Field("_ALPHA_CURVE", &TitleMenuDialog::_ALPHA_CURVE);
  }

 private:
  static engine::Routine PlayMovie(engine::Ref<TitleMenuDialog> self);
  void StartMovie();
  void SetBackAlpha(float alpha);

  float _FADE_TIME = 0.5f;
  engine::Ref<engine::SceneObject> _VIDEO_PLAYER;
  engine::Ref<engine::Image> _VIDEO_BACK;
  engine::Ref<engine::RawImage> _VIDEO_RENDERER_TEXTURE;
  engine::AnimationCurve _ALPHA_CURVE;
  TransitionMenu _transitionMenuCallBack;
  std::optional<TitleMenuCategry> _clickedMenu;
  bool _preFadeingFlg = false;
  bool _videoStartFlag = false;
  bool _isVideoPlaying = false;
  bool _movieRunning = false;
};

// Unloads and deletes every downloaded bundle, then sends the player back to the title.
class ClearCachePanel : public ScrollTextPanel {
 public:
  void OnClickDecide();
  void OnClickCancel();

  static void DescribeFields(auto& f) { ScrollTextPanel::DescribeFields(f); }
};

// The player's public id (copyable) and the support page.
class SupportPanel : public ScrollTextPanel {
 public:
  // The deployment setting that names the support page.
  static constexpr const char* SETTINGS_SECTION = "Support";
  static constexpr const char* SETTINGS_URL = "url";

  void OnClickCopy();
  void OnClickDecide();
  const std::string& userId() const { return _USER_ID; }
  engine::Text* idText() const { return _idText.Get(); }

  static void DescribeFields(auto& f) {
    ScrollTextPanel::DescribeFields(f);
    f.Field("idText", &SupportPanel::_idText);
  }

 protected:
  engine::Routine OnStart() override;

 private:
  static engine::Routine LoadUserId(engine::Ref<SupportPanel> self);

  engine::Ref<engine::Text> _idText;
  std::string _USER_ID;
};

}  // namespace OutGame
