/*
 * Turns server announcements into list rows and shows them by tab. Construct builds _contentList
 * with the unread marks, and OnChangeDisplayNews hands the rows of one tab to the scroll view. The
 * observer methods then fill a row or, on a press, open its page. Once the page panel is open, the
 * view report goes out as a routine of its own.
 */
#include "outgame/lobby/InfomationWebView.h"

#include <limits>

#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "net/gameserver/api/Actions.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/MappedText.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {

using BaseSystem::UI::ScrollContent;
using BaseSystem::UI::ScrollContentAs;
using Ostrel::Network::Models::EntityAnnounce;

engine::Routine InfomationWebView::StartAsync() {
  // Rows given before the start stay: only a list nobody filled starts empty.
  if (!contentsData()) SetContentsData(std::vector<ScrollContent>{});
  return ScrollView::StartAsync();
}

void InfomationWebView::Construct(const std::optional<std::vector<std::shared_ptr<EntityAnnounce>>>& announces) {
  if (!announces) return;
  data::record::RecordBanker* banker = data::record::RecordBanker::Instance();
  data::record::NewsReadRecord* record = banker->newsReadRecord();
  _contentList.clear();
  std::vector<std::string> ids;
  for (const auto& announce : *announces) {
    if (!announce) continue;
    // Worked out before UpdateReadInformation below, or the ids just received would already count
    // as read. Without a record every row is new and nothing is saved.
    const bool isNew = !record || !record->Contains(announce->id);
    _contentList.push_back(BaseSystem::UI::MakeScrollContent(InfoContentData(*announce, isNew)));
    ids.push_back(announce->id);
  }
  if (record) {
    record->UpdateReadInformation(ids);
    banker->Save(record);
  }
  // Tab 0 gives mode 1, so the list starts with all the rows.
  OnChangeDisplayNews(0, false);
}

void InfomationWebView::OnChangeDisplayNews(int32_t tabID, bool /*isOn*/) {
  // Tab 1 becomes mode 2 and keeps the rows whose announceType is 2. The largest int32 would
  // overflow on adding one, so it becomes 0, which matches no mode and shows an empty list.
  const int32_t mode = tabID < std::numeric_limits<int32_t>::max() ? tabID + 1 : 0;
  _currenyMode = static_cast<Mode>(mode);
  std::vector<ScrollContent> rows;
  if (_currenyMode == Mode::All) {
    rows = _contentList;
  } else if (_currenyMode == Mode::Event || _currenyMode == Mode::Important) {
    for (const ScrollContent& item : _contentList)
      if (const InfoContentData* data = ScrollContentAs<InfoContentData>(item); data && data->announceType == mode)
        rows.push_back(item);
  }
  SetContentsData(std::move(rows));
}

void InfomationWebView::RefreshContents() { RefreshScroll(); }

void InfomationWebView::UpdateContent(engine::SceneObject* row, const ScrollContent& data) {
  const InfoContentData* content = ScrollContentAs<InfoContentData>(data);
  if (!row || !content) return;
  // A row without an INewsItem component is left as it is.
  if (auto* item = row->GetComponent<INewsItem>()) item->SetParams(*content);
}

bool InfomationWebView::OnClickContent(engine::SceneObject* /*row*/, const ScrollContent& data) {
  // One page at a time: while the earlier panel exists, a press is refused.
  if (_webView) return false;
  const InfoContentData* content = ScrollContentAs<InfoContentData>(data);
  if (!content) return false;
  auto* panel = OutGameManager::InstantiateTemplate<CommonWebViewPanel>(TEMPLATE_TYPE::CommonWebView,
                                                                        OutGameManager::overlayCanvas());
  // No page on show, so no view to report.
  if (!panel) return false;
  panel->Construct(DetailTitle(), content->url, true, false, CommonWebView::NewsPageCommands());
  panel->Open();
  _webView = panel;
  // The id is copied into the routine and ReportView is static, so the report needs neither the
  // row nor this list once it has started.
  engine::Routine report = ReportView(content->id);
  // On the lobby manager, so that the report is sent even when the dialog closes meanwhile.
  if (OutGameManager::IsExist()) {
    OutGameManager::Instance()->StartRoutineBackGround(std::move(report));
  } else {
    StartRoutine(std::move(report));
  }
  return true;
}

engine::Routine InfomationWebView::ReportView(std::string announceId) {
  Ostrel::Network::Api::Actions::Requests::ShowAnnounce request;
  request.announce_id = std::move(announceId);
  request.from = kReportFrom;
  // The call lives in this frame: it is released when the routine ends, however it ends.
  Ostrel::Network::Api::Actions::ShowAnnounce call(std::move(request));
  co_await call;
}

std::string InfomationWebView::DetailTitle() const {
  BaseSystem::UI::ITextMapper* mapper = BaseSystem::UI::MappedText::engine();
  // Falls back to the label key itself when there is no mapper or the mapper lacks the text.
  if (mapper && mapper->IsExist(kDetailTitleLabel)) return mapper->GetStringByKey(kDetailTitleLabel);
  return kDetailTitleLabel;
}

std::vector<InfoContentData> InfomationWebView::contentList() const {
  std::vector<InfoContentData> list;
  for (const ScrollContent& item : _contentList)
    if (const InfoContentData* data = ScrollContentAs<InfoContentData>(item)) list.push_back(*data);
  return list;
}

ENGINE_REGISTER_TYPE(InfomationWebView);

}  // namespace OutGame
