/*
 * Turns a mission's master reward rows into a panel of prize rows. The panel is made from its
 * template and hands the mission id to its list, which reads the clear state, flattens the rewards
 * into title and reward entries, and makes one row object per entry. The entry vector and the row
 * vector are filled in step, so an index means the same prize in both. A row fills itself from its
 * entry and makes its icon only when it first shows a reward.
 */
#include "outgame/mission/MissionPrize.h"

#include <algorithm>
#include <string>

#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "data/master/MissionRows.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/mission/MissionUtility.h"
#include "ui/ItemContentData.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::Mission {

using QoTextExtentions::ID2Text;

MissionPrizeListContentData MissionPrizeListContentData::Row(std::shared_ptr<Master::mst_mission_rewards> row) {
  const int32_t type = row ? row->reward_type : 0;
  // The kind is read before this line because braces evaluate left to right: by the second value,
  // row has been moved from and is null.
  return {std::move(row), type, false};
}

std::string MissionPrizeListContent::TitleKey(int32_t rewardType) {
  switch (rewardType) {
    case 1: return "m_first_reward";
    case 2: return "m_drop_reward";
    default: return {};
  }
}

void MissionPrizeListContent::SetTitle(const MissionPrizeListContentData& rewardData) {
  const std::string key = TitleKey(rewardData.rewardType);
  if (titileText) titileText->SetText(key.empty() ? std::string() : ID2Text::ToText(key));
  if (titleRoot) titleRoot->SetActive(true);
}

void MissionPrizeListContent::SetParams(bool isCleared, const MissionPrizeListContentData& rewardData) {
  if (rewardData.isTitle) {
    for (engine::Text* text : {_FIRST_TIME_PRIZE.Get(), _NAME.Get(), _COUNT.Get()})
      if (text) text->SetText({});
    // The icon is made on the first reward, so a row that has only shown titles has none to hide.
    if (_qoIcon) _qoIcon->GetSceneObject()->SetActive(false);
    SetTitle(rewardData);
    return;
  }
  if (titleRoot) titleRoot->SetActive(false);
  // A reward entry without a master row hides the title and leaves the rest of the row as it was.
  if (!rewardData.rewardMaster) return;
  const Master::mst_mission_rewards& row = *rewardData.rewardMaster;
  // Amount -1: the icon shows none, the row does.
  const Outgame::ItemContentData item(row.each_id, static_cast<GameDefine::MasterItemType>(row.item_type), -1);
  // Made once and reused by later calls; without an icon root it hangs directly under the row.
  if (!_qoIcon)
    _qoIcon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, _Qo_ICON_ROOT ? _Qo_ICON_ROOT.Get() : GetTransform());
  if (_qoIcon) {
    _qoIcon->GetSceneObject()->SetActive(true);
    _qoIcon->SetParames(item);
  }
  if (_NAME) _NAME->SetText(Utility::NameUtility::GetItemName(row.item_type, row.each_id));
  if (_COUNT) _COUNT->SetText(std::to_string(row.amount));
  if (rewardData.rewardType == FIRST_TIME_REWARD && _FIRST_TIME_PRIZE)
    _FIRST_TIME_PRIZE->SetText(ID2Text::ToText(isCleared ? "m_m_prize_got" : "m_m_prize_first"));
}

std::vector<MissionPrizeListContentData> MissionPrizeList::BuildRows(int32_t missionID, bool cleared) {
  std::vector<std::shared_ptr<Master::mst_mission_rewards>> rewards;
  if (const auto& group = Master::MasterData::Mission())
    for (const auto& row : group->mst_mission_rewards)
      if (row && row->mst_mission_id == missionID) rewards.push_back(row);
  // Stable, so rewards of one kind keep their table order.
  std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) { return a->reward_type < b->reward_type; });
  // Reversing flips the order inside a kind too: A(1), B(1), C(2) becomes C, B, A. Titles are
  // added afterwards, so each still comes before its group.
  if (cleared) std::reverse(rewards.begin(), rewards.end());
  std::vector<MissionPrizeListContentData> rows;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // Equal kinds are adjacent after the sort, so a change from the previous entry marks a new
    // group: kinds 1, 1, 2 give title, row, row, title, row.
    if (i == 0 || rewards[i]->reward_type != rewards[i - 1]->reward_type)
      rows.push_back(MissionPrizeListContentData::Title(rewards[i]->reward_type));
    rows.push_back(MissionPrizeListContentData::Row(rewards[i]));
  }
  return rows;
}

MissionPrizeListContent* MissionPrizeList::MakeRow(std::size_t index) {
  engine::RectTransform* rect = engine::RectTransform::Create("Prize" + std::to_string(index), GetTransform());
  auto* row = rect->GetSceneObject()->AddComponent<MissionPrizeListContent>();
  auto text = [rect](const char* name) {
    return engine::RectTransform::Create(name, rect)->GetSceneObject()->AddComponent<engine::Text>();
  };
  row->_Qo_ICON_ROOT = engine::RectTransform::Create("IconRoot", rect);
  row->_NAME = text("Name");
  row->_FIRST_TIME_PRIZE = text("FirstTime");
  row->_COUNT = text("Count");
  engine::RectTransform* title = engine::RectTransform::Create("Title", rect);
  row->titleRoot = title->GetSceneObject();
  row->titileText = title->GetSceneObject()->AddComponent<engine::Text>();
  return row;
}

void MissionPrizeList::MakePrizeList(int32_t missionID) {
  // Read once, so the row order and the first-time labels agree on the clear state.
  _cleared = MissionUtility::IsMissionCleared(missionID);
  _rewardList = BuildRows(missionID, _cleared);
  for (auto& row : _rows)
    if (row) engine::Destroy(row->GetSceneObject());
  _rows.clear();
  for (std::size_t i = 0; i < _rewardList.size(); ++i) {
    MissionPrizeListContent* row = MakeRow(i);
    row->SetParams(_cleared, _rewardList[i]);
    _rows.emplace_back(row);
  }
}

MissionPrizePanel* MissionPrizePanel::OpenFor(int32_t missionID) {
  auto* panel = OutGameManager::InstantiateTemplate<MissionPrizePanel>(TEMPLATE_NAME, OutGameManager::overlayCanvas());
  if (!panel) return nullptr;
  // Filled before opening, so the rows exist when the panel starts to open.
  panel->MakePrizeList(missionID);
  panel->Open();
  return panel;
}

ENGINE_REGISTER_TYPE(MissionPrizeListContent);
ENGINE_REGISTER_TYPE(MissionPrizeList);
ENGINE_REGISTER_TYPE(MissionPrizePanel);

}  // namespace OutGame::Mission
