#pragma once
// The pieces of the result screen besides its gauges: the reward panel, the order's time line,
// the first-clear reward list, the rank-up dialog and the offer to follow the helper.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleRewardData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "app/TimeRemains.h"
#include "outgame/mission/OrderLineup.h"
#include "ui/ItemContentData.h"
#include "ui/QoIcon.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewItem.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {
class CommonUserListContent;
}

namespace OutGame::Mission {

// Currency gained, the area and mission names, the currency boost and the reward icons.
class ResultRewardPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> _ICON_ROOT;
  engine::Ref<engine::Text> _FC;
  engine::Ref<engine::Text> _AREA_NAME;
  engine::Ref<engine::Text> _MISSION_NAME;
  engine::Ref<engine::SceneObject> boostEffect;

  // Fills from the game manager's last rewards; nothing without them.
  void Fill();

  static void DescribeFields(auto& f) {
    f.Field("_ICON_ROOT", &ResultRewardPanel::_ICON_ROOT);
    f.Field("_FC", &ResultRewardPanel::_FC);
    f.Field("_AREA_NAME", &ResultRewardPanel::_AREA_NAME);
    f.Field("_MISSION_NAME", &ResultRewardPanel::_MISSION_NAME);
    f.Field("boostEffect", &ResultRewardPanel::boostEffect);
  }

 protected:
  void Start() override { Fill(); }
};

// Has no behaviour of its own; the template carries it on the player's panel.
class ResultPlayerPanel : public engine::Behaviour {
 public:
  static void DescribeFields(auto&) {}
};

// The line under the bar in order mode: a help line, or the own order's count-down.
class ResultMissionTimeText : public engine::Behaviour {
 public:
  static constexpr engine::Color SELF_BACK_COLOR{0.5019608F, 0.18431373F, 0.18039216F, 1.0F};
  static constexpr engine::Color ENDED_BACK_COLOR{0.25882354F, 0.25882354F, 0.25882354F, 1.0F};

  engine::Ref<engine::Image> _BACK_IMAGE;
  engine::Ref<engine::Text> _HELP_TEXT;
  engine::Ref<engine::Text> _SELF_TEXT;
  engine::Ref<engine::Text> _TIME_TEXT;
  engine::Ref<app::TimeRemains> _TIME_REMAINS;
  int32_t _missionType = 1;

  void SetParams(int32_t missionType, const OrderListLineup* lineup, std::function<void()> timeEndCallback);
  app::TimeRemains* TimeRemains() const { return _TIME_REMAINS.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_BACK_IMAGE", &ResultMissionTimeText::_BACK_IMAGE);
    f.Field("_HELP_TEXT", &ResultMissionTimeText::_HELP_TEXT);
    f.Field("_SELF_TEXT", &ResultMissionTimeText::_SELF_TEXT);
    f.Field("_TIME_TEXT", &ResultMissionTimeText::_TIME_TEXT);
    f.Field("_TIME_REMAINS", &ResultMissionTimeText::_TIME_REMAINS);
  }
};

class FirstClearRewardItem : public BaseSystem::UI::ScrollViewItem {
 public:
  engine::Ref<engine::Transform> iconRoot;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> itemAmount;

  void SetParames(const Outgame::ItemContentData& item);
  QoUI::QoIcon* qoIcon() const { return _qoIcon.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("iconRoot", &FirstClearRewardItem::iconRoot);
    f.Field("itemName", &FirstClearRewardItem::itemName);
    f.Field("itemAmount", &FirstClearRewardItem::itemAmount);
  }

 private:
  engine::Ref<QoUI::QoIcon> _qoIcon;
};

// The first-clear rewards in a list that scrolls only once its window has opened.
class FirstClearRewardDialog : public BaseSystem::UI::ScrollView, public BaseSystem::UI::IScrollViewObserver {
 public:
  static constexpr const char* SE_OPEN = "SE_SYS_SM_REWARD_GET";

  engine::Ref<BaseSystem::UI::ZoomInPanel> zoomInPanel;
  engine::Ref<engine::ScrollRect> scrollRect;

  void Open(std::vector<Outgame::ItemContentData> items, std::function<void()> closeCbk);

  void RefreshContents() override { RefreshScroll(); }
  void UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;
  bool OnClickContent(engine::SceneObject*, const BaseSystem::UI::ScrollContent&) override { return true; }

  static void DescribeFields(auto& f) {
    BaseSystem::UI::ScrollView::DescribeFields(f);
    f.Field("zoomInPanel", &FirstClearRewardDialog::zoomInPanel);
    f.Field("scrollRect", &FirstClearRewardDialog::scrollRect);
  }

 protected:
  void Awake() override;

 private:
  std::function<void()> closeCallBack;
};

class RankUpResultDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  static constexpr const char* RANK_UP_TITLE_TEXT_KEY = "m_result_rank_up";
  static constexpr const char* RANK_LIMIT_TITLE_TEXT_KEY = "m_result_rank_limit_bonus_title";
  static constexpr const char* RANK_UP_TEXT_KEY = "m_result_user_rank_up";
  static constexpr const char* SP_LIMIT_UP_TEXY_KEY = "m_result_sp_limit_up";
  static constexpr const char* FOLLOWER_LIMIT_UP_TEXT_KEY = "m_result_follower_limit_up";
  static constexpr const char* SP_RECOVERY_ALL_TEXT_KEY = "m_result_sp_recovery_all";
  static constexpr const char* RANK_IS_LIMT_TEXT_KEY = "m_result_user_rank_is_limit";
  static constexpr const char* NEXT_RANK_IS_LIMIT_TEXT_KEY = "m_result_next_rank_is_limit";

  engine::Ref<engine::Text> rankUpTitleText;
  engine::Ref<engine::Text> rankUpInfoText;

  void Construct(const Battle::BattleRewardData::RankUpInfo& info);
  // The title and the body for a rank-up record.
  static std::pair<std::string, std::string> Texts(const Battle::BattleRewardData::RankUpInfo& info);

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("rankUpTitleText", &RankUpResultDialog::rankUpTitleText);
    f.Field("rankUpInfoText", &RankUpResultDialog::rankUpInfoText);
  }
};

// Offers to follow the helper of the battle.
class PartnerFollowPanel : public BaseSystem::UI::ZoomInPanel {
 public:
  static constexpr const char* TEMPLATE_NAME = "PartnerFollowPanel";

  engine::Ref<OutGame::CommonUserListContent> _HELPER;

  void onZoomInDone(std::function<void(bool)> callback) { SetOnAnimationDone(std::move(callback)); }
  void OnClickDecide();
  void OnClickCancel() { Close(); }
  // The follow call is running.
  bool isSending() const { return _sending; }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_HELPER", &PartnerFollowPanel::_HELPER);
  }

 protected:
  void OnOpen() override;

 private:
  static engine::Routine Follow(engine::Ref<PartnerFollowPanel> self, std::string id);
  bool _sending = false;
};

}  // namespace OutGame::Mission
