/*
 * Wraps each reward as a scroll entry for the base list view and unwraps it again when a row is to
 * be filled. SetParams replaces the title and the entries together; UpdateContent passes one entry
 * to the row's PointRewardListContent.
 */
#include "outgame/lobby/PointRewardList.h"

#include "engine/SceneObject.h"
#include "outgame/lobby/PointRewardListContent.h"

namespace OutGame {

void PointRewardList::SetParams(const std::string& title, const std::vector<Lineup>& lineup) {
  if (engine::Text* text = _TITLE.Get()) text->SetText(title);
  std::vector<BaseSystem::UI::ScrollContent> entries;
  entries.reserve(lineup.size());
  for (const Lineup& entry : lineup) entries.push_back(BaseSystem::UI::MakeScrollContent(entry));
  SetContentsData(std::move(entries));
}

void PointRewardList::RefreshContents() { RefreshScroll(); }

void PointRewardList::UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) {
  // A row without the content component, or data that yields no Lineup, is left as it is.
  if (!row) return;
  const Lineup* entry = BaseSystem::UI::ScrollContentAs<Lineup>(data);
  if (auto* content = row->GetComponent<PointRewardListContent>(); content && entry) content->SetParams(*entry);
}

bool PointRewardList::OnClickContent(engine::SceneObject* /*row*/, const BaseSystem::UI::ScrollContent& /*data*/) {
  return true;
}

ENGINE_REGISTER_TYPE(PointRewardList);

}  // namespace OutGame
