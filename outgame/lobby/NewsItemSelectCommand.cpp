/*
 * Keeps a single shared handler for news selections and calls it when the web page's command runs.
 */
#include "outgame/lobby/NewsItemSelectCommand.h"

#include "engine/World.h"

namespace OutGame {
namespace {

NewsItemSelectCommand::OnSelectItem& Handler() {
  static NewsItemSelectCommand::OnSelectItem handler;
  // Registered once, on first use, so that a reset drops the handler and its captures.
  static engine::ResetHookRegistration reset([] { handler = nullptr; });
  return handler;
}

}  // namespace

const NewsItemSelectCommand::OnSelectItem& NewsItemSelectCommand::onSelect() { return Handler(); }
void NewsItemSelectCommand::SetOnSelect(OnSelectItem handler) { Handler() = std::move(handler); }

void NewsItemSelectCommand::Execute(platform::devices::WebView*) {
  // A copy, so the handler may replace itself while it runs.
  OnSelectItem handler = Handler();
  if (!handler) return;
  if (type == "detail") {
    handler(false, id);
  } else if (type == "scene") {
    handler(true, id);
  }
}

}  // namespace OutGame
