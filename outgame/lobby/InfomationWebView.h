#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Transform.h"
#include "net/models/EntityAnnounce.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/InfoContentData.h"
#include "ui/IScrollViewObserver.h"
#include "ui/ScrollView.h"

namespace OutGame {

// The news list of the information dialog: announcements by tab, each row opening its page in
// a web-view panel and telling the server it was viewed.
class InfomationWebView : public BaseSystem::UI::ScrollView, public BaseSystem::UI::IScrollViewObserver {
 public:
  // A row's announceType uses the same numbers.
  enum class Mode : int32_t { All = 1, Event = 2, Important = 3 };

  static constexpr const char* kDetailTitleLabel = "m_common_webview_detail_title";
  // Where the view was reported from: the news list.
  static constexpr int32_t kReportFrom = 1;

  // Rows from the server's announcements, marked new when unread; all of them then count as
  // read. Nothing for an absent list.
  void Construct(const std::optional<std::vector<std::shared_ptr<Ostrel::Network::Models::EntityAnnounce>>>& announces);
  // Bound to the tab toggles: shows the rows of tab tabID + 1 (the toggle state is not looked at).
  void OnChangeDisplayNews(int32_t tabID, bool isOn);

  // --- IScrollViewObserver --------------------------------------------------------------------
  void RefreshContents() override;
  void UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;
  bool OnClickContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;

  engine::Transform* TabButtonRoot() const { return _tabButtonRoot.Get(); }
  // The detail panel while its scene object exists.
  CommonWebViewPanel* webView() const { return _webView.Get(); }
  Mode currenyMode() const { return _currenyMode; }
  std::vector<InfoContentData> contentList() const;

  static void DescribeFields(auto& f) {
    ScrollView::DescribeFields(f);
    f.Field("TabButtonRoot", &InfomationWebView::_tabButtonRoot);
  }

 protected:
  engine::Routine StartAsync() override;

 private:
  static engine::Routine ReportView(std::string announceId);
  std::string DetailTitle() const;

  engine::Ref<engine::Transform> _tabButtonRoot;
  engine::Ref<CommonWebViewPanel> _webView;
  Mode _currenyMode = Mode::All;
  // The rows' own items, so that every tab binds the same ones.
  std::vector<BaseSystem::UI::ScrollContent> _contentList;
};

}  // namespace OutGame
