/*
 * Keeps one process-wide keyboard state, which Open fills and Type, Submit and Cancel act on while
 * the keyboard is visible. The typed text and the list of openings outlive closing, until the
 * reset hook replaces the whole state.
 */
#include "platform/devices/TouchKeyboard.h"

#include "engine/World.h"

namespace platform::devices {
namespace {

struct State {
  bool visible = false;
  std::string text;
  TouchKeyboard::Handlers handlers;
  std::vector<TouchKeyboard::Opening> openings;
};

State& S() {
  static State state;
  static engine::ResetHookRegistration reset([] { state = State(); });
  return state;
}

}  // namespace

void TouchKeyboard::Open(const std::string& text, Layout layout, Handlers handlers) {
  State& s = S();
  s.visible = true;
  s.text = text;
  s.handlers = std::move(handlers);
  s.openings.push_back({text, layout});
}

bool TouchKeyboard::IsVisible() { return S().visible; }
const std::string& TouchKeyboard::Text() { return S().text; }
const std::vector<TouchKeyboard::Opening>& TouchKeyboard::Openings() { return S().openings; }

void TouchKeyboard::Type(const std::string& text) {
  State& s = S();
  if (!s.visible) return;
  s.text = text;
  // A copy: the handler may open the keyboard again.
  auto changed = s.handlers.onTextChanged;
  if (changed) changed(text);
}

void TouchKeyboard::Submit() { Finish(true); }
void TouchKeyboard::Cancel() { Finish(false); }

// The state is closed and its handlers moved out before onDone runs, so onDone may call Open and
// the new handlers stay in place. A second Submit or Cancel finds the keyboard hidden and reports
// nothing.
void TouchKeyboard::Finish(bool submitted) {
  State& s = S();
  if (!s.visible) return;
  s.visible = false;
  Handlers handlers = std::move(s.handlers);
  s.handlers = {};
  if (handlers.onDone) handlers.onDone(submitted);
}

}  // namespace platform::devices
