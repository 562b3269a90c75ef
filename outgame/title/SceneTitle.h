/*
 * Declares the title scene's component, with its timings, scene names, template references and
 * run-time state. Public click handlers and static routines form the way in, while the private
 * routines do the waiting. Routines are static and take a Ref instead of using this, so they can
 * notice that the title was destroyed while they were suspended. The small flags at the end
 * coordinate routines, callbacks and Update, which run in different frames.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/RefList.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "outgame/lobby/CommonWebViewPanel.h"

namespace OutGame {

// The title: the alert screen once per process, the title music and version, the start of the
// bundle-held asset load for a returning player, and the start button that decides the first
// road (terms, login, new game or account transfer).
class SceneTitle : public foundation::ComponentSingleton<SceneTitle> {
 public:
  // In seconds. The fade runs even after a skip, so the alert takes a little over 1.5 seconds at
  // the least and about 3.5 when no key is pressed.
  static constexpr float ALERT_SCREEN_TIME = 3.0f;
  static constexpr float ALERT_SCREEN_SKIPPABLE_TIME = 1.0f;
  // AlertScreen's alpha formula has this duration built in as a factor of 2; the two must change
  // together.
  static constexpr float ALERT_SCREEN_FADEOUT_TIME = 0.5f;

  static constexpr const char* SCENE_NAME = "SceneTitle";
  static constexpr const char* TEMPLATE_PATH = "Title/SceneTitle";
  static constexpr const char* BASE_CAMP_SCENE = "SceneBaseCamp";
  static constexpr const char* ASSET_DOWNLOAD_SCENE = "SceneAssetDownloader";
  static constexpr const char* RETURN_TO_TITLE_SCENE = "ReturnToTitle";
  static constexpr const char* TITLE_BGM = "vuq_bgm_out_01";
  static constexpr const char* START_SE = "SE_SYS_START1";

  // Registers the scene "SceneTitle", built from the built-in template.
  static void RegisterScene();
  // Fades the lobby's bars out when they exist, then changes to the restart scene.
  static void ReturnToTitle();

  // Backed by a flag that is shared by the whole process, not by a member, so it outlasts the
  // single title.
  static bool isAlertScreenDisplayed();
  static void SetIsAlertScreenDisplayed(bool shown);

  void OnClickStart();
  // Does nothing unless the start button is live and no window is open, so calling it more than
  // once is harmless.
  void StartGame();
  void OnClickMenuBtn();
  void OnClickMigrationButton();
  void StartMigration();
  void OnTransferCodeFetched(const std::string& transferCode);
  // The back key.
  void SetBackButton();

  static engine::Routine CastMigration(engine::Ref<SceneTitle> self);
  static engine::Routine CastMigrationSettings(engine::Ref<SceneTitle> self);
  // The code is taken by value because the routine outlives the call that starts it; a reference
  // could dangle after the first wait.
  static engine::Routine LoadUserData(engine::Ref<SceneTitle> self, std::string transferCode);

  // The scene this title would leave for now.
  static std::string NextSceneName();

  engine::Button* startButton() const { return _START_BUTTON.Get(); }
  engine::Transform* canvas() const { return _CANVAS.Get(); }
  engine::SceneObject* titleRoot() const { return _TITLE_ROOT.Get(); }
  engine::SceneObject* logo() const { return _TWQ_LOGO.Get(); }
  engine::CanvasGroup* alertScreenGroup() const { return _ALERT_SCREEN_GROUP.Get(); }
  engine::Text* userIdText() const { return _USER_ID_TEXT.Get(); }
  engine::Text* versionText() const { return _VERSION_TEXT.Get(); }
  engine::Text* rightsNoticeText() const { return _RIGHTS_NOTICE_TEXT.Get(); }
  const engine::RefList<engine::SceneObject>& tutorialHideObjects() const { return _TUTORIAL_HIDE_OBJECT; }
  CommonWebViewPanel* migrationWebView() const { return _migrationWebView.Get(); }
  // Covers only a login started by the start button. The one that start-up runs is not tracked
  // here.
  bool isLoginRunning() const { return _loginRoutine.IsRunning(); }
  // The title routine has reported the scene ready.
  bool isTitleReady() const { return _reported; }

  // Describes the references and the id list that come with the template. The run-time members
  // after them are left out and begin at their defaults.
  static void DescribeFields(auto& f) {
    f.Field("_TITLE_ROOT", &SceneTitle::_TITLE_ROOT);
    f.Field("_TWQ_LOGO", &SceneTitle::_TWQ_LOGO);
    f.Field("_ALERT_SCREEN_GROUP", &SceneTitle::_ALERT_SCREEN_GROUP);
    f.Field("_ALERT_TEXTS", &SceneTitle::_ALERT_TEXTS);
    f.Field("_START_BUTTON", &SceneTitle::_START_BUTTON);
    f.Field("_START_BUTTON_TEXT", &SceneTitle::_START_BUTTON_TEXT);
    f.Field("_CANVAS", &SceneTitle::_CANVAS);
    f.Field("_TUTORIAL_HIDE_OBJECT", &SceneTitle::_TUTORIAL_HIDE_OBJECT);
    f.Field("_USER_ID_TEXT", &SceneTitle::_USER_ID_TEXT);
    f.Field("_VERSION_TEXT", &SceneTitle::_VERSION_TEXT);
    f.Field("_RIGHTS_NOTICE_TEXT", &SceneTitle::_RIGHTS_NOTICE_TEXT);
    f.Field("_DEBUG_ROOT", &SceneTitle::_DEBUG_ROOT);
    f.Field("_STATE_TEXT", &SceneTitle::_STATE_TEXT);
    f.Field("_DISABLE_INTERRUPT_DIALOG_ID_ON_LOAD_USER", &SceneTitle::_DISABLE_INTERRUPT_DIALOG_ID_ON_LOAD_USER);
  }

 protected:
  void OnInitialize() override;
  void OnFinalize() override;
  void Start() override;
  void Update() override;

 private:
  static engine::Routine Run(engine::Ref<SceneTitle> self);
  static engine::Routine AlertScreen(engine::Ref<SceneTitle> self);
  static engine::Routine FetchPage(engine::Ref<SceneTitle> self, bool transferPage);
  // Takes its strings by value for the same reason as LoadUserData: it may wait many frames for
  // the player's answer.
  static engine::Routine StoreAccount(engine::Ref<SceneTitle> self, std::string userId, std::string secret);
  void OpenStartDialogue();
  void OpenGraphicDialogue();
  void StartLogin();

  engine::Ref<engine::SceneObject> _TITLE_ROOT;
  engine::Ref<engine::SceneObject> _TWQ_LOGO;
  engine::Ref<engine::CanvasGroup> _ALERT_SCREEN_GROUP;
  engine::Ref<engine::SceneObject> _ALERT_TEXTS;
  engine::Ref<engine::Button> _START_BUTTON;
  engine::Ref<engine::Text> _START_BUTTON_TEXT;
  // Handed to the dialogs and the menu that the title opens.
  engine::Ref<engine::Transform> _CANVAS;
  // Hidden when Run begins and shown again only after a login with the tutorial done.
  engine::RefList<engine::SceneObject> _TUTORIAL_HIDE_OBJECT;
  engine::Ref<engine::Text> _USER_ID_TEXT;
  engine::Ref<engine::Text> _VERSION_TEXT;
  engine::Ref<engine::Text> _RIGHTS_NOTICE_TEXT;
  engine::Ref<engine::SceneObject> _DEBUG_ROOT;
  engine::Ref<engine::Text> _STATE_TEXT;
  // Descriptions to mark as read once an account has been loaded; when empty, that record is
  // neither changed nor saved.
  std::vector<std::int32_t> _DISABLE_INTERRUPT_DIALOG_ID_ON_LOAD_USER;

  // The open transfer page. Update watches it to decide when codes are no longer accepted.
  engine::Ref<CommonWebViewPanel> _migrationWebView;
  engine::RoutineHandle _loginRoutine;
  // Raised from the start of a login until its callback, to hold off further presses.
  bool _loginAsked = false;
  // True while the title's own handler is set in TransferCommand, so that only its owner clears
  // it.
  bool _transferHandlerSet = false;
  // Covers the whole load, including the question about overwriting; codes that arrive meanwhile
  // are dropped.
  bool _loadingUser = false;
  bool _reported = false;
  // Zero until the back key callback is installed.
  uint64_t _escapeVersion = 0;
};

}  // namespace OutGame
