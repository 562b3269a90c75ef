#pragma once
#include <set>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "platform/devices/WebViewMessage.h"

namespace platform::devices {

// The stand-in web view: a component that keeps what it was asked (address, HTML, margins,
// toolbar, shown flag) and lets tests answer for the page: finish a load, or navigate.
// Navigations to a registered custom scheme are reported as messages, not followed.
class WebView : public engine::Behaviour {
 public:
  enum class TransitionEdge { None, Top, Left, Bottom, Right };

  struct Insets {
    int top = 0, left = 0, bottom = 0, right = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
  };

  // --- set-up -------------------------------------------------------------------------------
  void SetInsets(int top, int left, int bottom, int right) { insets_ = {top, left, bottom, right}; }
  const Insets& GetInsets() const { return insets_; }
  void SetShowToolbar(bool show) { showToolbar_ = show; }
  bool ShowToolbar() const { return showToolbar_; }
  void AddUrlScheme(const std::string& scheme) { schemes_.insert(scheme); }
  bool ReportsScheme(const std::string& scheme) const { return schemes_.contains(scheme); }
  // Stored pages and cookies of earlier pages; the stand-in keeps none and counts the asks.
  void CleanCache() { ++cacheCleans_; }
  int CacheCleanCount() const { return cacheCleans_; }
  void ClearCookies() { ++cookieClears_; }
  int CookieClearCount() const { return cookieClears_; }
  // With its own handling on, the view answers the back key itself by hiding; the key code is
  // reported either way.
  void SetBackButtonEnabled(bool enabled) { backButtonEnabled_ = enabled; }
  bool BackButtonEnabled() const { return backButtonEnabled_; }

  // --- pages --------------------------------------------------------------------------------
  void SetUrl(std::string url) { url_ = std::move(url); }
  const std::string& Url() const { return url_; }
  // Starts loading Url; the page becomes current at once, the load completes when answered.
  void Load();
  // Loads HTML text; an empty base address means the page has none.
  void LoadHTMLString(std::string html, std::string baseUrl);
  const std::string& Html() const { return html_; }
  // The address of the page on show; for HTML text, its base address (maybe empty).
  const std::string& CurrentPage() const { return currentPage_; }
  // The page on show came from HTML text given by the application, not from an address.
  bool IsContentPage() const { return contentPage_; }
  bool IsLoading() const { return loading_; }
  int LoadCount() const { return loads_; }

  // --- showing ------------------------------------------------------------------------------
  void Show(bool fade, TransitionEdge edge, float duration);
  void Hide(bool fade, TransitionEdge edge, float duration);
  bool IsShown() const { return shown_; }
  float LastTransitionDuration() const { return lastDuration_; }
  bool LastTransitionFaded() const { return lastFade_; }
  TransitionEdge LastTransitionEdge() const { return lastEdge_; }
  bool IsPaused() const { return paused_; }

  // --- events -------------------------------------------------------------------------------
  engine::Event<WebView*, bool, const std::string&>& OnLoadComplete() { return onLoadComplete_; }
  engine::Event<WebView*, const WebViewMessage&>& OnMessageReceived() { return onMessageReceived_; }
  // A device key pressed while the page has the focus, by its Android key code.
  engine::Event<WebView*, int>& OnKeyCodeReceived() { return onKeyCodeReceived_; }

  // --- the page's side (tests) --------------------------------------------------------------
  // Ends the running load and raises the load-complete event.
  void FinishLoad(bool success, const std::string& errorMessage = "");
  // The page goes to an address: a registered scheme raises a message; any other address
  // becomes the current page.
  void Navigate(const std::string& address);
  // A device key pressed while the page has the focus.
  void PressKey(int keyCode);

  static constexpr int kBackKeyCode = 4;

 protected:
  void OnApplicationPause(bool paused) override { paused_ = paused; }

 private:
  Insets insets_;
  bool showToolbar_ = false;
  int cacheCleans_ = 0;
  int cookieClears_ = 0;
  bool backButtonEnabled_ = true;
  std::set<std::string> schemes_;
  std::string url_;
  std::string html_;
  std::string currentPage_;
  bool contentPage_ = false;
  bool loading_ = false;
  int loads_ = 0;
  bool shown_ = false;
  bool lastFade_ = false;
  TransitionEdge lastEdge_ = TransitionEdge::None;
  float lastDuration_ = 0;
  bool paused_ = false;
  engine::Event<WebView*, bool, const std::string&> onLoadComplete_;
  engine::Event<WebView*, const WebViewMessage&> onMessageReceived_;
  engine::Event<WebView*, int> onKeyCodeReceived_;
};

}  // namespace platform::devices
