#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace OutGame {

// What an achievement tab answers for a badge placed on it.
class IAchievementTabBadge {
 public:
  virtual ~IAchievementTabBadge() = default;
  virtual int32_t GetBadgeNum() const = 0;
};

// What the friend list answers for a badge placed on one of its tabs.
class IFriendListBadge {
 public:
  virtual ~IFriendListBadge() = default;
  // The number of new entries in the tab.
  virtual int32_t GetBadgeNum(int32_t tabIndex) const = 0;
};

// The counter or "!" mark on a lobby button: it shows the number of new things of its kind,
// hidden while there are none.
class BadgeIcon : public engine::Behaviour {
 public:
  // Below 1000 the server's badge types; from 1001 counted by the client.
  enum class BadgeKind : int32_t {
    Followed = 1,
    Follower = 2,
    Present = 3,
    Achievement = 4,
    Storage = 5,
    _ClientCheck = 1000,
    CoinShop = 1001,
    ExchangeShop = 1002,
    CharacterList = 1003,
    BuddyList = 1004,
    SoulbrandList = 1005,
    Header = 1006,
    CoreAssets = 1007,
    Other = 1008,
    AchievementTab = 1009,
    FriendTab = 1010,
  };

  // Shown as "!".
  static constexpr int32_t kMark = std::numeric_limits<int32_t>::max();

  BadgeKind Kind() const { return _BADGE_KIND; }
  void SetKind(BadgeKind kind) { _BADGE_KIND = kind; }

  bool IsShow() const { return _badgeNum > 0; }
  // Whatever is set, the computed number is what is shown afterwards.
  void SetIsShow(bool show);
  void Refresh();
  // Adds to the number shown, without computing.
  void PlusNumForce(int32_t num);

  int32_t GetBadgeNum(BadgeKind kind) const;
  int32_t GetCoreAssetsBadgeNum() const;
  void SetBadgeObject(int32_t num);
  std::string StringFromNum(int32_t num) const;

  int32_t badgeNum() const { return _badgeNum; }
  int32_t maxBadgeNum() const { return _MAX_BADGE_NUM; }
  void SetMaxBadgeNum(int32_t max) { _MAX_BADGE_NUM = max; }
  bool viewBadgeNum() const { return _VIEW_BADGE_NUM; }
  void SetViewBadgeNum(bool view) { _VIEW_BADGE_NUM = view; }
  engine::Text* text() const { return _TEXT.Get(); }
  void SetTextLabel(engine::Text* text) { _TEXT = text; }

  static void DescribeFields(auto& f) {
    f.Field("_TEXT", &BadgeIcon::_TEXT);
    f.Field("_BADGE_KIND", &BadgeIcon::_BADGE_KIND);
    f.Field("_VIEW_BADGE_NUM", &BadgeIcon::_VIEW_BADGE_NUM);
    f.Field("_MAX_BADGE_NUM", &BadgeIcon::_MAX_BADGE_NUM);
    f.Field("_ON_START_REFRESH", &BadgeIcon::_ON_START_REFRESH);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::CanvasGroup* Group() const;

  engine::Ref<engine::Text> _TEXT;
  BadgeKind _BADGE_KIND = BadgeKind::_ClientCheck;
  bool _VIEW_BADGE_NUM = false;
  int32_t _MAX_BADGE_NUM = 99;
  bool _ON_START_REFRESH = false;
  int32_t _badgeNum = 0;
};

}  // namespace OutGame
