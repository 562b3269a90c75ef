#pragma once
#include <functional>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "net/models/ResponseAnnounceList.h"
#include "outgame/lobby/BannerManager.h"
#include "outgame/lobby/InfomationWebView.h"
#include "ui/MappedText.h"
#include "ui/ZoomInPanel.h"

namespace engine {
class Transform;
}

namespace OutGame {

// The server's announcements as a news list, with a carousel of information banners above it
// when there are any. It opens by its template's initial state and loads as it opens.
class MainInfoDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  // The news area with and without the banner carousel above it.
  static constexpr engine::Vector2 kListPositionWithBanners{-415, -200};
  static constexpr engine::Vector2 kListSizeWithBanners{810, -210};
  static constexpr engine::Vector2 kListPositionWithoutBanners{-415, -65};
  static constexpr engine::Vector2 kListSizeWithoutBanners{810, -75};

  // Made on the lobby overlay canvas (the parent is not used); null without the lobby or its
  // template. `onClose` runs when the dialog starts closing.
  static MainInfoDialog* Create(engine::Transform* parent, std::function<void()> onClose = nullptr);
  void Construct(std::function<void()> onClose);
  // Lays the dialog out for the last reply and fills the news list and the banners.
  void SetAnnounces();

  InfomationWebView* WebView() const { return _webView.Get(); }
  BannerManager* bannerManager() const { return _bannerManager.Get(); }
  engine::ScrollRect* infoScroll() const { return _infoScroll.Get(); }
  BaseSystem::UI::MappedText* mappedText() const { return _mappedText.Get(); }
  engine::RectTransform* dlSCroll() const { return _dlSCroll.Get(); }
  engine::Button* closeButton() const { return _closeButton.Get(); }
  const std::function<void()>& OnCloseAction() const { return _onCloseAction; }
  // The last announces/list reply; null before it came.
  const std::shared_ptr<Ostrel::Network::Models::ResponseAnnounceList>& reply() const { return _reply; }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("WebView", &MainInfoDialog::_webView);
    f.Field("bannerManager", &MainInfoDialog::_bannerManager);
    f.Field("infoScroll", &MainInfoDialog::_infoScroll);
    f.Field("mappedText", &MainInfoDialog::_mappedText);
    f.Field("dlSCroll", &MainInfoDialog::_dlSCroll);
    f.Field("closeButton", &MainInfoDialog::_closeButton);
  }

 protected:
  void Awake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  static engine::Routine Load(engine::Ref<MainInfoDialog> self);
  void OnAnimationDone(bool isClose);

  engine::Ref<InfomationWebView> _webView;
  engine::Ref<BannerManager> _bannerManager;
  engine::Ref<engine::ScrollRect> _infoScroll;
  engine::Ref<BaseSystem::UI::MappedText> _mappedText;
  engine::Ref<engine::RectTransform> _dlSCroll;
  // The template's close button, if it has one.
  engine::Ref<engine::Button> _closeButton;
  std::function<void()> _onCloseAction;
  std::shared_ptr<Ostrel::Network::Models::ResponseAnnounceList> _reply;
};

}  // namespace OutGame
