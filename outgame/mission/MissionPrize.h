#pragma once
// The rewards a mission can give, under a title per reward kind, with the first-time mark.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "ui/FadeInPanel.h"
#include "ui/QoIcon.h"

namespace Master {
struct mst_mission_rewards;
}

namespace OutGame::Mission {

struct MissionPrizeListContentData {
  std::shared_ptr<Master::mst_mission_rewards> rewardMaster;
  int32_t rewardType = 0;
  bool isTitle = false;

  static MissionPrizeListContentData Title(int32_t rewardType) { return {nullptr, rewardType, true}; }
  static MissionPrizeListContentData Row(std::shared_ptr<Master::mst_mission_rewards> row);
};

class MissionPrizeListContent : public engine::Behaviour {
 public:
  static constexpr int32_t FIRST_TIME_REWARD = 4;
  // A kind without a label gets an empty title.
  static std::string TitleKey(int32_t rewardType);

  engine::Ref<engine::Transform> _Qo_ICON_ROOT;
  engine::Ref<engine::Text> _NAME;
  engine::Ref<engine::Text> _FIRST_TIME_PRIZE;
  engine::Ref<engine::Text> _COUNT;
  engine::Ref<engine::SceneObject> titleRoot;
  engine::Ref<engine::Text> titileText;

  void SetParams(bool isCleared, const MissionPrizeListContentData& rewardData);
  void SetTitle(const MissionPrizeListContentData& rewardData);
  QoUI::QoIcon* qoIcon() const { return _qoIcon.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_Qo_ICON_ROOT", &MissionPrizeListContent::_Qo_ICON_ROOT);
    f.Field("_NAME", &MissionPrizeListContent::_NAME);
    f.Field("_FIRST_TIME_PRIZE", &MissionPrizeListContent::_FIRST_TIME_PRIZE);
    f.Field("_COUNT", &MissionPrizeListContent::_COUNT);
    f.Field("titleRoot", &MissionPrizeListContent::titleRoot);
    f.Field("titileText", &MissionPrizeListContent::titileText);
  }

 private:
  engine::Ref<QoUI::QoIcon> _qoIcon;
};

// The rows of one mission's prizes, made under the list.
class MissionPrizeList : public engine::Behaviour {
 public:
  // Kinds in ascending order with a title before each; all reversed once the mission is cleared.
  static std::vector<MissionPrizeListContentData> BuildRows(int32_t missionID, bool cleared);
  void MakePrizeList(int32_t missionID);
  bool cleared() const { return _cleared; }
  const std::vector<MissionPrizeListContentData>& rewardList() const { return _rewardList; }
  const std::vector<engine::Ref<MissionPrizeListContent>>& rows() const { return _rows; }

  static void DescribeFields(auto&) {}

 private:
  MissionPrizeListContent* MakeRow(std::size_t index);
  bool _cleared = false;
  std::vector<MissionPrizeListContentData> _rewardList;
  std::vector<engine::Ref<MissionPrizeListContent>> _rows;
};

class MissionPrizePanel : public BaseSystem::UI::FadeInPanel {
 public:
  static constexpr const char* TEMPLATE_NAME = "MissionPrizePanel";

  engine::Ref<MissionPrizeList> _PRIZE_LIST;

  // Made on the overlay canvas, filled and opened; null without the template.
  static MissionPrizePanel* OpenFor(int32_t missionID);
  void MakePrizeList(int32_t missionID) {
    if (_PRIZE_LIST) _PRIZE_LIST->MakePrizeList(missionID);
  }

  static void DescribeFields(auto& f) {
    FadeInPanel::DescribeFields(f);
    f.Field("_PRIZE_LIST", &MissionPrizePanel::_PRIZE_LIST);
  }
};

}  // namespace OutGame::Mission
