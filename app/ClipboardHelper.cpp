/*
 * Routes a text to the Android or the desktop clipboard wrapper, asking for the platform on each
 * call.
 */
#include "app/ClipboardHelper.h"

#include "app/ClipboardInternal.h"
#include "engine/Application.h"

namespace app {

void ClipboardHelper::SetClipboard(const std::string& text) {
  if (engine::Application::Platform() == engine::RuntimePlatform::Android) {
    ClipboardInternal::Android::clipBoard(text);
  } else {
    ClipboardInternal::PC::clipBoard(text);
  }
}

}  // namespace app
