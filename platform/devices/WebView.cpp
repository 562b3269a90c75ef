/*
 * Records requests and plays the page's answers without any real loading. Load and LoadHTMLString
 * set the current page and the loading flag, which FinishLoad clears before it raises its event.
 */
#include "platform/devices/WebView.h"

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace platform::devices {

void WebView::Load() {
  currentPage_ = url_;
  contentPage_ = false;
  html_.clear();
  loading_ = true;
  ++loads_;
}

// The address set by SetUrl stays as it was, so a later Load returns to it.
void WebView::LoadHTMLString(std::string html, std::string baseUrl) {
  html_ = std::move(html);
  currentPage_ = std::move(baseUrl);
  contentPage_ = true;
  loading_ = true;
  ++loads_;
}

void WebView::Show(bool fade, TransitionEdge edge, float duration) {
  shown_ = true;
  lastFade_ = fade, lastEdge_ = edge, lastDuration_ = duration;
}

void WebView::Hide(bool fade, TransitionEdge edge, float duration) {
  shown_ = false;
  lastFade_ = fade, lastEdge_ = edge, lastDuration_ = duration;
}

void WebView::FinishLoad(bool success, const std::string& errorMessage) {
  loading_ = false;
  onLoadComplete_.Invoke(this, success, errorMessage);
}

void WebView::Navigate(const std::string& address) {
  // An ordinary web address parses as a message too; the scheme lookup, which minds case, decides.
  // A reported message leaves the current page unchanged.
  if (auto message = WebViewMessage::Parse(address); message && schemes_.contains(message->scheme)) {
    onMessageReceived_.Invoke(this, *message);
    return;
  }
  currentPage_ = address;
  contentPage_ = false;
  html_.clear();
}

void WebView::PressKey(int keyCode) {
  // Hiding comes before the event, so listeners already see the view hidden.
  if (keyCode == kBackKeyCode && backButtonEnabled_) Hide(false, TransitionEdge::None, 0);
  onKeyCodeReceived_.Invoke(this, keyCode);
}

ENGINE_REGISTER_TYPE(WebView);

}  // namespace platform::devices
