/*
 * Keeps the state of a running script: the command list, the position in it, the run state and the
 * flag by which a command reports its end. The scene sets the references and calls BeginScript;
 * commands then act on the run through EndCommand, JumpPoint and GetNextCommand, and Update picks
 * up what they left on its next turn. The text work is done by the ScenarioScriptText functions,
 * to which the replace, point and audio methods pass the data held here.
 */
#pragma once
// The scenario player's entry and run loop: loads and prepares a script, then runs it one
// command line at a time through the command table, waiting for each command to report its
// end. It owns the skip and back-log buttons and the back key while a script runs.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "outgame/scenario/ScenarioAudio.h"
#include "outgame/scenario/ScenarioScript.h"
#include "outgame/scenario/ScenarioScriptText.h"
#include "ui/SinkButton.h"

namespace OutGame {

class ScenarioScriptManager : public foundation::ComponentSingleton<ScenarioScriptManager> {
 public:
  // BeginScript sets Execute; Update and ExecuteCommand then alternate Execute and Wait until
  // EndScript sets End. Init and End are idle: Update does nothing in them.
  enum class ScenarioState : int32_t { Init = 0, Execute = 1, Wait = 2, End = 3 };
  static constexpr const char* DEFAULT_END_SCENE = "SceneTitle";
  static constexpr const char* SCREEN_SKIP_SOUND = "SE_SCENARIO_SYS_SCREEN_SKIP";

  // --- the scenario scene's calls ---------------------------------------------------------------
  engine::Routine BeginScript(std::string fileName, std::function<void()> endCallback, bool skipEnable);
  void FadeOutBlack(std::function<void()> callback);
  void FadeOutBGM();
  void UnloadData();

  // --- preparation ------------------------------------------------------------------------------
  engine::Routine LoadText(std::string fileName);
  // Consumes the loaded lines, so LoadText has to come first; with no list it prepares an empty
  // script.
  engine::Routine PrepareText();
  void ReplaceWords();
  // One kind; the positions of the lines it changed.
  std::vector<size_t> ReplaceWords(ScenarioReplaceSpecialID special);
  void AddPoint(std::string_view name, std::string_view line);
  static void CheckLoadAudio(const std::vector<std::string_view>& fields, ScenarioPreloadLists& lists);

  // --- the commands' calls ----------------------------------------------------------------------
  void EndCommand() { _commandEnd = true; }
  bool JumpPoint(const std::vector<std::string_view>& fields);
  // Only moves the index and does not end the command; the overload that takes fields does both.
  // An unknown name leaves the index alone.
  void JumpPoint(std::string_view name);
  std::optional<std::string> GetNextCommand() const;
  void AddBackLogMessageData(const std::string& name, const std::string& message, const std::string& group);
  void AddBackLogChoiceData(const std::string& message);
  void ShowBackLog() {}
  void OnClickSkipButton();
  void SetSkipButtonActive(bool flag);
  void SetLogButtonActive(bool flag);
  void ClearBackKeyAction();
  void SetTapFlg(bool flag) { _tapFlg = flag; }
  void EndScript();

  // --- views ------------------------------------------------------------------------------------
  ScenarioState state() const { return _state; }
  int32_t commandIndex() const { return _commandIndex; }
  const std::optional<std::vector<std::string>>& commandList() const { return _commandList; }
  const ScenarioPointList& pointDictionary() const { return _pointDictionary; }
  // The preload lists of the last preparation.
  const ScenarioPreloadLists& preloadLists() const { return _preload; }
  bool TapFlg() const { return _tapFlg; }
  bool commandEnd() const { return _commandEnd; }
  bool endEffectFlg() const { return _endEffectFlg; }
  // Inside the class this method's name hides the type of the same name, which is why the members
  // here write OutGame::ScenarioAudio in full.
  OutGame::ScenarioAudio* ScenarioAudio() const { return _scenarioAudio.Get(); }
  engine::RectTransform* CanvasTransform() const { return _CANVAS_TRANSFORM.Get(); }
  ScenarioScript* scenarioScript() const { return _scenarioScript.Get(); }

  // --- scene settings ---------------------------------------------------------------------------
  const std::string& textAssetPath() const { return _TEXT_ASSET_PATH; }
  void SetTextAssetPath(std::string path) { _TEXT_ASSET_PATH = std::move(path); }
  void SetScenarioScript(ScenarioScript* script) { _scenarioScript = script; }
  void SetSkipButton(BaseSystem::UI::SinkButton* button) { _SKIP_BUTTON = button; }
  void SetLogButton(BaseSystem::UI::SinkButton* button) { _LOG_BUTTON = button; }
  BaseSystem::UI::SinkButton* skipButton() const { return _SKIP_BUTTON.Get(); }
  BaseSystem::UI::SinkButton* logButton() const { return _LOG_BUTTON.Get(); }
  void SetCanvasTransform(engine::RectTransform* rect) { _CANVAS_TRANSFORM = rect; }

  // Who reads the script now: the signed-in player's name and gender.
  static ScenarioReader CurrentReader();
  // The replacement table in table order.
  static std::vector<ScenarioReplaceRow> ReplaceRows();

  // Lists the members that are set from the scene. Run state is left out, as is _scenarioAudio,
  // which Start finds on the same scene object.
  static void DescribeFields(auto& f) {
    f.Field("_TEXT_ASSET_PATH", &ScenarioScriptManager::_TEXT_ASSET_PATH);
    f.Field("_scenarioScript", &ScenarioScriptManager::_scenarioScript);
    f.Field("_SKIP_BUTTON", &ScenarioScriptManager::_SKIP_BUTTON);
    f.Field("_LOG_BUTTON", &ScenarioScriptManager::_LOG_BUTTON);
    f.Field("_CANVAS_TRANSFORM", &ScenarioScriptManager::_CANVAS_TRANSFORM);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ExecuteCommand(const std::string& line);
  static bool IsShown(BaseSystem::UI::SinkButton* button);

  // No value means no script was loaded, while an empty list is a script without commands;
  // BeginScript ends at once in both cases.
  std::optional<std::vector<std::string>> _commandList;
  int32_t _commandIndex = 0;
  ScenarioState _state = ScenarioState::Init;
  // Pairs of a label and its full point line, not positions; JumpPoint searches the command list
  // for that line.
  ScenarioPointList _pointDictionary;
  std::string _TEXT_ASSET_PATH;
  engine::Ref<ScenarioScript> _scenarioScript;
  engine::Ref<BaseSystem::UI::SinkButton> _SKIP_BUTTON;
  engine::Ref<BaseSystem::UI::SinkButton> _LOG_BUTTON;
  engine::Ref<engine::RectTransform> _CANVAS_TRANSFORM;
  // Set by a command or a jump, read by Update only in Wait, and cleared when it moves on to the
  // next line.
  bool _commandEnd = false;
  bool _endEffectFlg = false;
  // Empty until BeginScript has prepared a script; from then on it holds the caller's function or
  // the default scene change.
  std::function<void()> _endCallback;
  engine::Ref<OutGame::ScenarioAudio> _scenarioAudio;
  bool _tapFlg = false;
  ScenarioPreloadLists _preload;
};

}  // namespace OutGame
