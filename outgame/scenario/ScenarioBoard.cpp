/*
 * Tweens the tint of one image over several frames. A fade stores its start colour, target colour,
 * duration and callback, and Update then moves the elapsed time forward until it reaches the
 * duration. The script-line overload checks and converts its fields, then hands over to the other
 * one. Elapsed time below the duration means a fade is running; equal values mean idle.
 */
#include "outgame/scenario/ScenarioBoard.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/math/ColorUtility.h"
#include "outgame/scenario/ScenarioDefine.h"
#include "outgame/scenario/ScenarioScriptText.h"

namespace OutGame {

engine::Color ScenarioBoard::GetColorFromCommand(std::string_view text) {
  if (text == "black") return engine::Color::black;
  if (text == "white") return engine::Color::white;
  engine::Color color;
  if (engine::ColorUtility::TryParseHtmlString(text, color)) return color;
  return engine::Color::black;
}

bool ScenarioBoard::Fade(const std::vector<std::string_view>& command, std::function<void()> endCommand) {
  if (command.size() != 4) return false;
  auto alpha = ScenarioScriptText::ParseFloat(command[2]);
  auto millis = ScenarioScriptText::ParseInt(command[3]);
  if (!alpha || !millis) return false;
  Fade(std::string(command[1]), *alpha, static_cast<float>(*millis) * ScenarioDefine::SEC_TO_MILLI,
       std::move(endCommand));
  return true;
}

void ScenarioBoard::Fade(const std::string& color, float alpha, float time, std::function<void()> callback) {
  const engine::Color hue = GetColorFromCommand(color);
  // With no duration the colour is set and the callback runs before this returns. A fade that was
  // still running is dropped together with its callback.
  if (time <= 0) {
    _time = _timeCnt = 0;
    _callback = nullptr;
    if (_IMAGE) _IMAGE->SetColor(engine::Color(hue.r, hue.g, hue.b, alpha));
    if (callback) callback();
    return;
  }
  _time = time;
  _timeCnt = 0;
  _to = engine::Color(hue.r, hue.g, hue.b, alpha);
  _from = engine::Color(hue.r, hue.g, hue.b, _IMAGE ? _IMAGE->GetColor().a : 0.0F);
  _callback = std::move(callback);
}

void ScenarioBoard::Update() {
  if (!(_timeCnt < _time)) return;
  _timeCnt += engine::Time::DeltaTime();
  const float t = _timeCnt >= _time ? 1.0F : _timeCnt / _time;
  if (_IMAGE) _IMAGE->SetColor(engine::Color::LerpUnclamped(_from, _to, t));
  if (_timeCnt >= _time) {
    // Moved out first because the callback may start another fade, which stores its own
    // `_callback`; clearing the member afterwards would wipe that one.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
  }
}

ENGINE_REGISTER_TYPE(ScenarioBoard);

}  // namespace OutGame
