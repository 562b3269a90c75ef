#pragma once
// The command table of the scenario stage: runs one prepared line for the run loop. Each
// command checks its fields (a malformed line ends at once and the script goes on) and ends
// either at once or when what it started reports back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "outgame/scenario/ScenarioAudio.h"
#include "outgame/scenario/ScenarioBoard.h"
#include "outgame/scenario/ScenarioSpecialObjectManager.h"

namespace OutGame {

class ScenarioScriptManager;

class ScenarioScript : public engine::Behaviour {
 public:
  using Fields = std::vector<std::string_view>;

  void Execute(const std::string& line);
  void ErrorCommand(const Fields& fields);
  // The end presentation: the text window goes, music and stage fade to black over 1 second.
  void EndScript(std::function<void()> callback);
  void ClearObjects();
  void UnloadData();
  void FadeOutBGM();

  // Whether a command name is in the table.
  static bool IsCommand(std::string_view name);

  // --- scene settings ---------------------------------------------------------------------------
  void SetBoard(ScenarioBoard* board) { _SCENARIO_BOARD = board; }
  // Found through the manager's instance when not set.
  void SetScriptManager(ScenarioScriptManager* manager);
  void SetAudio(OutGame::ScenarioAudio* audio) { _SCENARIO_AUDIO = audio; }
  void SetSpecialObjectManager(ScenarioSpecialObjectManager* manager) { _SCENARIO_SPECIAL_OBJECT_MANAGER = manager; }
  void SetBlackBack(engine::Transform* back) { _SCENARIO_BLACK_BACK = back; }
  void SetUiRoot(engine::Transform* root) { _UI_ROOT = root; }
  void SetTextWindow(engine::SceneObject* window) { _SCENARIO_TEXT = window; }
  ScenarioBoard* board() const { return _SCENARIO_BOARD.Get(); }
  engine::SceneObject* textWindow() const { return _SCENARIO_TEXT.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_SCENARIO_BLACK_BACK", &ScenarioScript::_SCENARIO_BLACK_BACK);
    f.Field("_SCENARIO_BOARD", &ScenarioScript::_SCENARIO_BOARD);
    f.Field("_SCENARIO_TEXT", &ScenarioScript::_SCENARIO_TEXT);
    f.Field("_SCENARIO_AUDIO", &ScenarioScript::_SCENARIO_AUDIO);
    f.Field("_SCENARIO_SPECIAL_OBJECT_MANAGER", &ScenarioScript::_SCENARIO_SPECIAL_OBJECT_MANAGER);
    f.Field("_UI_ROOT", &ScenarioScript::_UI_ROOT);
  }

  // --- the commands -----------------------------------------------------------------------------
  void bg(const Fields& f);
  void bg_move(const Fields& f);
  void text(const Fields& f);
  void text_choice(const Fields& f);
  void chara_in(const Fields& f);
  void chara_change(const Fields& f);
  void chara_out(const Fields& f);
  void chara_target(const Fields& f);
  void chara_move(const Fields& f);
  void chara_scale(const Fields& f);
  void chara_color(const Fields& f);
  void text_color(const Fields& f);
  void text_speed(const Fields& f);
  void text_bg(const Fields& f);
  void message_bg(const Fields& f);
  void name_bg(const Fields& f);
  void text_position(const Fields& f);
  void text_length(const Fields& f);
  void text_tap_enable(const Fields& f);
  void text_tap_disable(const Fields& f);
  void still_in(const Fields& f);
  void still_change(const Fields& f);
  void still_out(const Fields& f);
  void fade(const Fields& f);
  void emote_in(const Fields& f);
  void emote_out(const Fields& f);
  void wait(const Fields& f);
  void tap_wait(const Fields& f);
  void point(const Fields& f);
  void jump(const Fields& f);
  void choice(const Fields& f);
  void effect(const Fields& f);
  void effect_end(const Fields& f);
  void show_blackbar(const Fields& f);
  void hide_blackbar(const Fields& f);
  void open_object(const Fields& f);
  void bgm(const Fields& f);
  void bgm_fade(const Fields& f);
  void sound(const Fields& f);
  void sound_loop(const Fields& f);
  void sound_loop_volume(const Fields& f);
  void sound_stop(const Fields& f);
  void voice(const Fields& f);

  engine::Routine WaitRoutine(float seconds);
  engine::Routine TapWaitRoutine();

 private:
  ScenarioScriptManager* Manager() const;
  void End();
  // Ends the command; malformed lines and lines whose stage part is not on this stage alike.
  void EndIf(bool wellFormed);
  engine::Routine EndPresentation(std::function<void()> callback);

  engine::Ref<engine::Transform> _SCENARIO_BLACK_BACK;
  engine::Ref<ScenarioBoard> _SCENARIO_BOARD;
  engine::Ref<engine::SceneObject> _SCENARIO_TEXT;
  engine::Ref<ScenarioScriptManager> _SCENARIO_SCRIPT_MANAGER;
  engine::Ref<OutGame::ScenarioAudio> _SCENARIO_AUDIO;
  engine::Ref<ScenarioSpecialObjectManager> _SCENARIO_SPECIAL_OBJECT_MANAGER;
  engine::Ref<engine::Transform> _UI_ROOT;
};

}  // namespace OutGame
