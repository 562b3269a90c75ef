/*
 * Turns a script line into an action: Execute splits it, looks its first field up in a table and
 * calls the member function of that name. A command finishes through End, at once or later from a
 * routine or callback, which tells the manager that the line is done. Malformed and unknown lines
 * end too, so they do not hold up the script. EndScript closes the show by fading music and screen
 * before it runs its callback.
 */
#include "outgame/scenario/ScenarioScript.h"

#include <memory>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/ColorUtility.h"
#include "outgame/scenario/ScenarioAudio.h"
#include "outgame/scenario/ScenarioBoard.h"
#include "outgame/scenario/ScenarioDefine.h"
#include "outgame/scenario/ScenarioScriptManager.h"
#include "outgame/scenario/ScenarioScriptText.h"
#include "outgame/scenario/ScenarioSpecialObjectManager.h"

namespace OutGame {
namespace {

namespace Text = ScenarioScriptText;
using Fields = ScenarioScript::Fields;
using Operation = void (ScenarioScript::*)(const Fields&);

struct Command {
  std::string_view name;
  Operation operation;
};

// One word gives both the script name and the member: `wait` becomes the text "wait" with the
// address of ScenarioScript::wait. Renaming a method therefore also changes the word that scripts
// must use.
#define SCENARIO_COMMAND(name) Command{#name, &ScenarioScript::name}
constexpr Command COMMANDS[] = {
    SCENARIO_COMMAND(bg),           SCENARIO_COMMAND(bg_move),          SCENARIO_COMMAND(text),
    SCENARIO_COMMAND(text_choice),  SCENARIO_COMMAND(chara_in),         SCENARIO_COMMAND(chara_change),
    SCENARIO_COMMAND(chara_out),    SCENARIO_COMMAND(chara_target),     SCENARIO_COMMAND(chara_move),
    SCENARIO_COMMAND(chara_scale),  SCENARIO_COMMAND(chara_color),      SCENARIO_COMMAND(text_color),
    SCENARIO_COMMAND(text_speed),   SCENARIO_COMMAND(text_bg),          SCENARIO_COMMAND(message_bg),
    SCENARIO_COMMAND(name_bg),      SCENARIO_COMMAND(text_position),    SCENARIO_COMMAND(text_length),
    SCENARIO_COMMAND(text_tap_enable), SCENARIO_COMMAND(text_tap_disable), SCENARIO_COMMAND(still_in),
    SCENARIO_COMMAND(still_change), SCENARIO_COMMAND(still_out),        SCENARIO_COMMAND(fade),
    SCENARIO_COMMAND(emote_in),     SCENARIO_COMMAND(emote_out),        SCENARIO_COMMAND(wait),
    SCENARIO_COMMAND(tap_wait),     SCENARIO_COMMAND(point),            SCENARIO_COMMAND(jump),
    SCENARIO_COMMAND(choice),       SCENARIO_COMMAND(effect),           SCENARIO_COMMAND(effect_end),
    SCENARIO_COMMAND(show_blackbar), SCENARIO_COMMAND(hide_blackbar),   SCENARIO_COMMAND(open_object),
    SCENARIO_COMMAND(bgm),          SCENARIO_COMMAND(bgm_fade),         SCENARIO_COMMAND(sound),
    SCENARIO_COMMAND(sound_loop),   SCENARIO_COMMAND(sound_loop_volume), SCENARIO_COMMAND(sound_stop),
    SCENARIO_COMMAND(voice),
};
#undef SCENARIO_COMMAND
// Stops the build when an entry is added or lost unnoticed; change the number together with the
// table.
static_assert(std::size(COMMANDS) == 43);

bool IsInt(std::string_view field) { return Text::ParseInt(field).has_value(); }
bool IsNumber(std::string_view field) { return Text::ParseFloat(field).has_value(); }
bool IsColor(std::string_view field) {
  engine::Color color;
  return engine::ColorUtility::TryParseHtmlString(field, color);
}
// One of three named places or a plain number, such as "left" or "120".
bool IsPlace(std::string_view field) {
  return field == "left" || field == "center" || field == "right" || IsNumber(field);
}

bool FirstTouchBegan() {
  // Only the first touch counts, and only in its Began phase, so a finger held down is not taken
  // for a new tap.
  return engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
}

}  // namespace

bool ScenarioScript::IsCommand(std::string_view name) {
  for (const Command& command : COMMANDS)
    if (command.name == name) return true;
  return false;
}

void ScenarioScript::SetScriptManager(ScenarioScriptManager* manager) { _SCENARIO_SCRIPT_MANAGER = manager; }

ScenarioScriptManager* ScenarioScript::Manager() const {
  // An assigned manager goes before the shared instance. The result is null when there is neither,
  // so callers test it.
  if (_SCENARIO_SCRIPT_MANAGER) return _SCENARIO_SCRIPT_MANAGER.Get();
  return ScenarioScriptManager::IsExist() ? ScenarioScriptManager::Instance() : nullptr;
}

void ScenarioScript::End() {
  if (ScenarioScriptManager* manager = Manager()) manager->EndCommand();
}

// For commands that are complete once checked. Either branch ends the command exactly once.
void ScenarioScript::EndIf(bool wellFormed) {
  if (!wellFormed) {
    ErrorCommand({});
    return;
  }
  End();
}

void ScenarioScript::Execute(const std::string& line) {
  // The fields are views into `line` and the first is the command name, so a command with two
  // arguments has size 3. Work that goes on after Execute returns has to copy what it needs.
  const Fields fields = Text::Split(line);
  for (const Command& command : COMMANDS) {
    // The match is exact, including case and spaces.
    if (command.name == fields[0]) {
      (this->*command.operation)(fields);
      return;
    }
  }
  ErrorCommand(fields);
}

// Ends the command like a good one, so the script moves on past the line.
void ScenarioScript::ErrorCommand(const Fields&) { End(); }

// --- stage parts this stage does not carry: the lines are checked and end at once ------------

void ScenarioScript::bg(const Fields& f) { EndIf((f.size() == 3 || f.size() == 4) && (f.size() == 3 || IsPlace(f[3]))); }
void ScenarioScript::bg_move(const Fields& f) {
  // The last field is optional. The size test stands before the access to f[3], so a line with
  // three fields is not read past its end.
  EndIf((f.size() == 3 || f.size() == 4) && IsPlace(f[1]) && IsInt(f[2]) && (f.size() == 3 || IsInt(f[3])));
}
void ScenarioScript::text(const Fields& f) { EndIf(f.size() == 4); }
void ScenarioScript::text_choice(const Fields& f) { EndIf(f.size() == 4); }
void ScenarioScript::chara_in(const Fields& f) {
  // Six to eight fields; the colour is checked only if the eighth is there.
  EndIf(f.size() >= 6 && f.size() <= 8 && IsInt(f[4]) && (f.size() < 8 || IsColor(f[7])));
}
void ScenarioScript::chara_change(const Fields& f) { EndIf(f.size() == 4); }
void ScenarioScript::chara_out(const Fields& f) { EndIf(f.size() == 3); }
void ScenarioScript::chara_target(const Fields& f) { EndIf(f.size() >= 2); }
void ScenarioScript::chara_move(const Fields& f) {
  EndIf(f.size() == 5 && IsNumber(f[2]) && IsInt(f[3]) && IsInt(f[4]));
}
void ScenarioScript::chara_scale(const Fields& f) { EndIf(f.size() == 2 && IsNumber(f[1])); }
void ScenarioScript::chara_color(const Fields& f) { EndIf(f.size() == 4 && IsColor(f[2]) && IsInt(f[3])); }
void ScenarioScript::text_color(const Fields& f) { EndIf(f.size() == 2 && IsColor(f[1])); }
void ScenarioScript::text_speed(const Fields& f) { EndIf(f.size() == 2 && IsInt(f[1])); }
void ScenarioScript::text_bg(const Fields& f) { EndIf(f.size() == 2); }
void ScenarioScript::message_bg(const Fields& f) { EndIf(f.size() == 2); }
void ScenarioScript::name_bg(const Fields& f) { EndIf(f.size() == 2); }
void ScenarioScript::text_position(const Fields& f) { EndIf(f.size() == 2 && IsNumber(f[1])); }
void ScenarioScript::text_length(const Fields& f) { EndIf(f.size() == 2 && IsInt(f[1])); }
void ScenarioScript::text_tap_enable(const Fields& f) { EndIf(f.size() == 1); }
void ScenarioScript::text_tap_disable(const Fields& f) { EndIf(f.size() == 1); }
void ScenarioScript::still_in(const Fields& f) { EndIf(f.size() == 3); }
void ScenarioScript::still_change(const Fields& f) { EndIf(f.size() == 3); }
void ScenarioScript::still_out(const Fields& f) { EndIf(f.size() == 2); }
void ScenarioScript::emote_in(const Fields& f) { EndIf(f.size() == 4 && IsInt(f[3])); }
void ScenarioScript::emote_out(const Fields& f) { EndIf(f.size() >= 2); }
// The name is followed by pairs, which makes the size odd: 3 fields are one pair, 5 are two, and 4
// are refused.
void ScenarioScript::choice(const Fields& f) { EndIf(f.size() >= 3 && f.size() % 2 == 1); }
void ScenarioScript::effect(const Fields& f) { EndIf(f.size() >= 4 && IsInt(f[2]) && IsNumber(f[3])); }
void ScenarioScript::effect_end(const Fields&) { End(); }
void ScenarioScript::show_blackbar(const Fields&) { End(); }
void ScenarioScript::hide_blackbar(const Fields&) { End(); }

// --- the commands of this stage ----------------------------------------------------------------

void ScenarioScript::fade(const Fields& f) {
  if (!_SCENARIO_BOARD) {
    // The same checks as the board's own, so a line is judged alike with or without a board; here
    // it ends without waiting.
    EndIf(f.size() == 4 && IsNumber(f[2]) && IsInt(f[3]));
    return;
  }
  engine::Ref<ScenarioScript> self(this);
  // Fade returns false before it takes on the callback, so either the callback or ErrorCommand
  // ends the line, not both. The reference covers the case that this object is gone when the fade
  // ends.
  if (!_SCENARIO_BOARD->Fade(f, [self] {
        if (self) self->End();
      }))
    ErrorCommand(f);
}

void ScenarioScript::wait(const Fields& f) {
  // A missing duration and one that does not parse are treated alike, as malformed.
  std::optional<int32_t> millis = f.size() >= 2 ? Text::ParseInt(f[1]) : std::nullopt;
  if (!millis) {
    ErrorCommand(f);
    return;
  }
  // Milliseconds become seconds: 1500 gives 1.5.
  StartRoutine(WaitRoutine(static_cast<float>(*millis) * ScenarioDefine::SEC_TO_MILLI));
}

void ScenarioScript::tap_wait(const Fields&) { StartRoutine(TapWaitRoutine()); }

engine::Routine ScenarioScript::WaitRoutine(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  End();
}

engine::Routine ScenarioScript::TapWaitRoutine() {
  // The first check a frame later: the tap that ended the previous command does not count.
  co_await engine::WaitForNextFrame{};
  while (!FirstTouchBegan()) co_await engine::WaitForNextFrame{};
  // Lets the frame of the tap pass, so the next command does not see the same touch begin.
  co_await engine::WaitForNextFrame{};
  End();
}

void ScenarioScript::point(const Fields&) { End(); }

void ScenarioScript::jump(const Fields& f) {
  ScenarioScriptManager* manager = Manager();
  // After a successful jump End is not called here; going on is left to the manager.
  if (!manager || !manager->JumpPoint(f)) ErrorCommand(f);
}

void ScenarioScript::open_object(const Fields& f) {
  if (f.size() < 2 || !_SCENARIO_SPECIAL_OBJECT_MANAGER) {
    ErrorCommand(f);
    return;
  }
  // When the object opens, the line stays unfinished until the object ends it, as the cut-ins do
  // in Close. Only a failure ends it here.
  if (!_SCENARIO_SPECIAL_OBJECT_MANAGER->Open(f)) ErrorCommand(f);
}

void ScenarioScript::bgm(const Fields& f) {
  if (!_SCENARIO_AUDIO) {
    // Without audio the third field is optional but must be a number when present.
    EndIf(f.size() < 3 || IsNumber(f[2]));
    return;
  }
  engine::Ref<ScenarioScript> self(this);
  if (!_SCENARIO_AUDIO->PlayBGM(f, [self] {
        if (self) self->End();
      }))
    ErrorCommand(f);
}

// This and the sound and voice commands below end as soon as the audio has accepted or refused the
// line; they do not wait for the fade or the sound to finish.
void ScenarioScript::bgm_fade(const Fields& f) { EndIf(_SCENARIO_AUDIO ? _SCENARIO_AUDIO->Fade(f) : f.size() >= 3); }
void ScenarioScript::sound(const Fields& f) { EndIf(_SCENARIO_AUDIO ? _SCENARIO_AUDIO->PlaySound(f, false) : f.size() >= 2); }
void ScenarioScript::sound_loop(const Fields& f) {
  EndIf(_SCENARIO_AUDIO ? _SCENARIO_AUDIO->PlaySound(f, true) : f.size() >= 2);
}
void ScenarioScript::sound_loop_volume(const Fields& f) {
  EndIf(_SCENARIO_AUDIO ? _SCENARIO_AUDIO->FadeVolumeSound(f) : f.size() >= 4);
}
void ScenarioScript::sound_stop(const Fields& f) { EndIf(_SCENARIO_AUDIO ? _SCENARIO_AUDIO->StopSound(f) : f.size() >= 2); }
void ScenarioScript::voice(const Fields& f) { EndIf(_SCENARIO_AUDIO ? _SCENARIO_AUDIO->PlayVoice(f) : f.size() >= 2); }

// --- the end -----------------------------------------------------------------------------------

void ScenarioScript::ClearObjects() {
  if (_SCENARIO_TEXT) _SCENARIO_TEXT->SetActive(false);
}

void ScenarioScript::UnloadData() {
  if (!_SCENARIO_AUDIO) return;
  _SCENARIO_AUDIO->UnloadAudio();
  _SCENARIO_AUDIO->ResetAudioVolumes();
}

void ScenarioScript::FadeOutBGM() {
  if (_SCENARIO_AUDIO) _SCENARIO_AUDIO->FadeOutBGM();
}

void ScenarioScript::EndScript(std::function<void()> callback) {
  // Hides the text before the fade starts, so it is not seen through the darkening sheet.
  ClearObjects();
  StartRoutine(EndPresentation(std::move(callback)));
}

engine::Routine ScenarioScript::EndPresentation(std::function<void()> callback) {
  FadeOutBGM();
  // Shared with the board's callback, which may outlive this routine; a plain local would then be
  // written after its frame is gone. Without a board the flag is set directly and the wait below
  // falls through.
  auto faded = std::make_shared<bool>(false);
  if (_SCENARIO_BOARD)
    _SCENARIO_BOARD->Fade("black", 1.0F, 1.0F, [faded] { *faded = true; });
  else
    *faded = true;
  if (_UI_ROOT && _SCENARIO_BLACK_BACK) {
    // Done after the fade is started but without waiting for it. The sibling index must follow, as
    // it counts among the children of the new parent.
    _UI_ROOT->SetParent(_SCENARIO_BLACK_BACK.Get(), false);
    _UI_ROOT->SetSiblingIndex(3);
  }
  while (!*faded) co_await engine::WaitForNextFrame{};
  if (callback) callback();
}

ENGINE_REGISTER_TYPE(ScenarioScript);

}  // namespace OutGame
