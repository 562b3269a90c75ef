/*
 * Fills the panels and dialogs shown after a battle: rewards, the time left for an order,
 * first-clear items, rank-up texts and the offer to follow the helper. The reward panel and the
 * follow offer read their data from the game manager in the service slot, while the others are
 * handed theirs by the caller. Widgets may be unassigned and are then skipped. Callbacks and
 * routines that outlive a call hold an engine reference to their panel and test it before use.
 */
#include "outgame/mission/ResultParts.h"

#include "app/GameDefine.h"
#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "battle/flow/IGameManager.h"
#include "data/master/MissionRows.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "net/lists/API.h"
#include "net/models/EntityUserDetail.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonUserList.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/mission/MissionEntryState.h"
#include "outgame/mission/MissionUtility.h"
#include "platform/text/CompositeFormat.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::Mission {

namespace {

using QoTextExtentions::ID2Text;
using Ostrel::Network::User;

// Looked up anew on each call. The result is null without a game manager, and may be null with
// one, so the caller must test it.
std::shared_ptr<Battle::BattleRewardData> CurrentRewardData() {
  const Battle::IGameManager* game = app::ServiceSlot<Battle::IGameManager>::Get();
  return game ? game->CurrentBattleRewardData() : nullptr;
}

// Accepts a null text, so callers can pass an unassigned reference's pointer directly.
void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Switches the whole scene object that carries the component, not the component alone.
void SetActive(engine::Component* component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}

}  // namespace

// --- reward panel --------------------------------------------------------------------------

void ResultRewardPanel::Fill() {
  // Without reward data the panel keeps whatever it showed before.
  const std::shared_ptr<Battle::BattleRewardData> reward = CurrentRewardData();
  if (!reward) return;
  // "#,#" has no compulsory digit: no currency shows an empty text.
  SetText(_FC.Get(), platform::text::FormatOrUnchanged("{0:#,#}", reward->GetAcquireFC()));
  std::string missionName = platform::text::FormatOrUnchanged("{0}", Utility::NameUtility::GetMissionName(reward->missionID));
  // Until the tutorial is done the title is the bare mission name, with no area name and no suffix
  // in brackets.
  if (User::isTutorialDone()) {
    const std::shared_ptr<Master::mst_missions> mission = MissionUtility::Mission(reward->missionID);
    // Either lookup can fail: without a mission there is no area, and the later uses of both test
    // for null.
    const std::shared_ptr<Master::mst_areas> area = mission ? MissionUtility::Area(mission->mst_area_id) : nullptr;
    if (area) SetText(_AREA_NAME.Get(), Utility::NameUtility::GetAreaNeme(area->area_kind));
    // The two suffixes exclude each other. An order is marked by its mission type, and another
    // mission by its difficulty when the area's mode is not 0.
    if (MissionEntryState::Get().isOrder) {
      std::string kind;
      const auto type = mission ? static_cast<GameDefine::MissionType>(mission->mission_type) : GameDefine::MissionType::Unknown;
      if (type == GameDefine::MissionType::Others) kind = ID2Text::ToText("m_m_support");
      if (type == GameDefine::MissionType::Mines) kind = ID2Text::ToText("m_self_do_2");
      missionName += platform::text::FormatOrUnchanged("({0})", kind);
    } else if (area && area->mode != 0) {
      missionName += platform::text::FormatOrUnchanged(
          "({0})", Utility::NameUtility::GetMissionDifficulty(static_cast<GameDefine::MissionDifficulty>(area->mode)));
    }
  }
  // Set last, because the suffixes are appended to the name above and the string is moved away
  // here.
  SetText(_MISSION_NAME.Get(), std::move(missionName));

  const float boost = reward->GetBoostValue(static_cast<int32_t>(GameDefine::EfficacyPeriodType::FCUP));
  if (boostEffect) {
    engine::Text* text = boostEffect->GetComponentInChildren<engine::Text>(true);
    // The effect needs both a boost other than 0 and a text to write it in; otherwise the object
    // is hidden, even if it was visible before.
    const bool shown = boost != 0 && text;
    if (shown) text->SetText(ID2Text::ToFormattedString("m_result_boost_effect_value", boost));
    boostEffect->SetActive(shown);
  }
  // Icons go under the panel itself when no icon root is assigned.
  engine::Transform* root = _ICON_ROOT ? _ICON_ROOT.Get() : GetTransform();
  for (const Outgame::ItemContentData& item : reward->GetDisplayItemList())
    if (auto* icon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, root)) icon->SetParames(item);
}

// --- order time line -------------------------------------------------------------------------

void ResultMissionTimeText::SetParams(int32_t missionType, const OrderListLineup* lineup,
                                      std::function<void()> timeEndCallback) {
  _missionType = missionType;
  // The conditional yields a temporary, and binding it to a const reference keeps it alive until
  // the method ends. A missing lineup is treated like a missing order.
  const auto& order = lineup ? lineup->orderMission() : nullptr;
  // An own order without a close time cannot be counted down: it reads as a help line.
  if (missionType != static_cast<int32_t>(GameDefine::MissionType::Mines) || !order || !order->closed_at) {
    // Mission types other than Mines and a missing order take this path too. Help text, own-order
    // text and count-down are switched together so that leftovers of an earlier call disappear.
    SetText(_HELP_TEXT.Get(), ID2Text::ToText("m_result_mission_retry_help"));
    SetActive(_HELP_TEXT.Get(), true);
    SetActive(_SELF_TEXT.Get(), false);
    SetActive(_TIME_REMAINS.Get(), false);
    return;
  }
  SetText(_SELF_TEXT.Get(), ID2Text::ToText("m_result_mission_retry_self"));
  if (_BACK_IMAGE) _BACK_IMAGE->SetColor(SELF_BACK_COLOR);
  if (_TIME_REMAINS) {
    // The handler can run long after this call, so it holds a reference instead of a bare pointer.
    // If the panel is gone by then, the caller's callback is not run either.
    engine::Ref<ResultMissionTimeText> self(this);
    // Installed before the end time is set, so the count-down for this order cannot run out
    // without a handler.
    _TIME_REMAINS->onOverTimeLimit = [self, timeEndCallback] {
      if (!self) return;
      if (self->_BACK_IMAGE) self->_BACK_IMAGE->SetColor(ENDED_BACK_COLOR);
      if (self->_TIME_TEXT) self->_TIME_TEXT->SetColor(engine::Color{1, 0, 0, 1});
      if (timeEndCallback) timeEndCallback();
    };
    SetActive(_TIME_REMAINS.Get(), true);
    _TIME_REMAINS->SetEndTime(*order->closed_at);
  }
  SetActive(_SELF_TEXT.Get(), true);
  SetActive(_HELP_TEXT.Get(), false);
}

// --- first-clear rewards ---------------------------------------------------------------------

void FirstClearRewardItem::SetParames(const Outgame::ItemContentData& item) {
  // The icon is made on the first call and kept, since UpdateContent may give the same row another
  // item later. Making a new one each time would stack icons under the root.
  if (!_qoIcon)
    _qoIcon = OutGameManager::InstantiateTemplate<QoUI::QoIcon>(TEMPLATE_TYPE::QoIcon, iconRoot ? iconRoot.Get() : GetTransform());
  // No amount on the icon: the row shows it.
  if (_qoIcon) _qoIcon->SetParames(Outgame::ItemContentData(item.itemId, item.masterItemType, 0));
  SetText(itemName.Get(), platform::text::FormatOrUnchanged("{0}", item.itemName));
  SetText(itemAmount.Get(), platform::text::FormatOrUnchanged("\xC3\x97{0}", item.amount));
}

void FirstClearRewardDialog::Awake() {
  ScrollView::Awake();
  // The handler is registered once and serves both directions: the end of opening enables
  // scrolling, the end of closing runs the stored callback.
  if (zoomInPanel) {
    zoomInPanel->SetSeClipName(SE_OPEN);
    engine::Ref<FirstClearRewardDialog> self(this);
    zoomInPanel->SetOnAnimationDone([self](bool closing) {
      if (!self) return;
      if (!closing) {
        if (self->scrollRect) self->scrollRect->SetEnabled(true);
      } else if (self->closeCallBack) {
        // Read when the closing ends, not when the handler is made, so it is the callback given to
        // the latest Open.
        self->closeCallBack();
      }
    });
  }
  // Scrolling stays off until the opening animation has finished.
  if (scrollRect) scrollRect->SetEnabled(false);
}

void FirstClearRewardDialog::Open(std::vector<Outgame::ItemContentData> items, std::function<void()> closeCbk) {
  // Stored before the panel opens, so it is in place by the time a closing can finish.
  closeCallBack = std::move(closeCbk);
  std::vector<BaseSystem::UI::ScrollContent> contents;
  contents.reserve(items.size());
  // The items are moved into the scroll contents, so the parameter's elements must not be read
  // after this loop.
  for (auto& item : items) contents.push_back(BaseSystem::UI::MakeScrollContent(std::move(item)));
  GetSceneObject()->SetActive(true);
  SetContentsData(std::move(contents));
  if (zoomInPanel) zoomInPanel->Open();
}

// Called with a row and the data it should show. A row without the item component is skipped, and
// data of another type fills the row with a default item, which replaces the old texts.
void FirstClearRewardDialog::UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) {
  auto* item = row ? row->GetComponent<FirstClearRewardItem>() : nullptr;
  if (!item) return;
  const auto* content = BaseSystem::UI::ScrollContentAs<Outgame::ItemContentData>(data);
  item->SetParames(content ? *content : Outgame::ItemContentData());
}

// --- rank up ---------------------------------------------------------------------------------

std::pair<std::string, std::string> RankUpResultDialog::Texts(const Battle::BattleRewardData::RankUpInfo& info) {
  // Any status other than RankUp gives the rank-limit title and body, and the numbers in the info
  // are not used.
  if (info.status != Battle::BattleRewardData::RankUpStatus::RankUp)
    return {ID2Text::ToText(RANK_LIMIT_TITLE_TEXT_KEY), ID2Text::ToText(RANK_IS_LIMT_TEXT_KEY)};
  std::string nextRank = std::to_string(info.nextRank);
  // The rank is turned into text first so that the limit note can be joined to it when the new
  // rank reaches or passes the limit.
  if (info.nextRank >= User::rankLimit()) nextRank += ID2Text::ToText(NEXT_RANK_IS_LIMIT_TEXT_KEY);
  const std::string color(GameDefine::SYSTEM::RiseParameterColorCode);
  std::string body;
  auto line = [&](const char* key, const platform::text::FormatArg& before, const platform::text::FormatArg& after) {
    // The order is fixed by the text templates: {0} is the old value, {1} the colour code and {2}
    // the new value.
    const std::array<platform::text::FormatArg, 3> args{before, platform::text::FormatArg(color), after};
    body += platform::text::FormatOrUnchanged(ID2Text::ToText(key) + "\n", args);
  };
  // A value gets a line if it rose. With rank 10 to 11, an unchanged SP limit and followers 30 to
  // 32, the body has the rank and follower lines.
  if (info.rank < info.nextRank) line(RANK_UP_TEXT_KEY, info.rank, nextRank);
  if (info.spLimit < info.nextSpLimit) line(SP_LIMIT_UP_TEXY_KEY, info.spLimit, info.nextSpLimit);
  if (info.followerLimit < info.nextFollowerLimit) line(FOLLOWER_LIMIT_UP_TEXT_KEY, info.followerLimit, info.nextFollowerLimit);
  // Added on each rank up. The lines above end with a line break, so this extra one leaves an
  // empty line before the recovery text.
  body += "\n" + platform::text::FormatOrUnchanged(ID2Text::ToText(SP_RECOVERY_ALL_TEXT_KEY), std::span<const platform::text::FormatArg>{});
  return {ID2Text::ToText(RANK_UP_TITLE_TEXT_KEY), std::move(body)};
}

void RankUpResultDialog::Construct(const Battle::BattleRewardData::RankUpInfo& info) {
  auto [title, body] = Texts(info);
  SetText(rankUpTitleText.Get(), std::move(title));
  SetText(rankUpInfoText.Get(), std::move(body));
}

// --- follow offer ----------------------------------------------------------------------------

void PartnerFollowPanel::OnOpen() {
  ZoomInPanel::OnOpen();
  const Battle::IGameManager* game = app::ServiceSlot<Battle::IGameManager>::Get();
  // Without a game or a helper the panel still opens, and the helper display is left as it was.
  if (_HELPER && game && game->Helper()) _HELPER->SetParams(game->Helper());
}

void PartnerFollowPanel::OnClickDecide() {
  // Ignores further taps while a request is running, so one offer does not send several.
  if (_sending) return;
  const Battle::IGameManager* game = app::ServiceSlot<Battle::IGameManager>::Get();
  // The id is read at the moment of the tap. Without a game manager it is empty, and Follow then
  // closes the panel without a request.
  StartRoutine(Follow(engine::Ref<PartnerFollowPanel>(this), game ? game->SingleBattleHelperID() : std::string()));
}

// Both parameters are taken by value so that they live in the routine's own frame while it waits
// for the network.
engine::Routine PartnerFollowPanel::Follow(engine::Ref<PartnerFollowPanel> self, std::string id) {
  self->_sending = true;
  if (!id.empty()) co_await Ostrel::Network::Lists::API::AddFriend(std::move(id));
  // The panel may be gone when the answer arrives; its members must not be touched then.
  if (!self) co_return;
  // Cleared before closing so that the panel accepts a tap when it is opened again.
  self->_sending = false;
  // Closed whatever the call gave.
  self->Close();
}

ENGINE_REGISTER_TYPE(ResultRewardPanel);
ENGINE_REGISTER_TYPE(ResultPlayerPanel);
ENGINE_REGISTER_TYPE(ResultMissionTimeText);
ENGINE_REGISTER_TYPE(FirstClearRewardItem);
ENGINE_REGISTER_TYPE(FirstClearRewardDialog);
ENGINE_REGISTER_TYPE(RankUpResultDialog);
ENGINE_REGISTER_TYPE(PartnerFollowPanel);
// The macros take the method names as written, so renaming a click method means changing its line
// here.
ENGINE_REGISTER_EVENT_METHOD(PartnerFollowPanel, OnClickDecide);
ENGINE_REGISTER_EVENT_METHOD(PartnerFollowPanel, OnClickCancel);

}  // namespace OutGame::Mission
