/*
 * Declares a window whose one entry point, SetParams, both opens it and fills it, so it can be
 * called again to show another player.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "net/models/EntityUserBuddy.h"
#include "ui/QoIcon.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// Another player's profile, read only.
class FriendProfilePanel : public BaseSystem::UI::ZoomInPanel {
 public:
  // Opens the panel and fills it.
  void SetParams(const std::string& name, const std::string& userID, const std::string& comment, int32_t rank,
                 int32_t followers, const std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy>& buddy);
  // Null until SetParams has first made the icon.
  QoUI::QoIcon* buddyIcon() const { return _icon.Get(); }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_Name", &FriendProfilePanel::_Name);
    f.Field("_UserID", &FriendProfilePanel::_UserID);
    f.Field("_Comment", &FriendProfilePanel::_Comment);
    f.Field("_Rank", &FriendProfilePanel::_Rank);
    f.Field("_Followers", &FriendProfilePanel::_Followers);
    f.Field("_IconRoot", &FriendProfilePanel::_IconRoot);
  }

  engine::Ref<engine::Text> _Name, _UserID, _Comment, _Rank, _Followers;
  // Optional parent for the icon.
  engine::Ref<engine::Transform> _IconRoot;

 private:
  // Made at run time, so it is not listed in DescribeFields; while it is set, SetParams refills it
  // instead of making another.
  engine::Ref<QoUI::QoIcon> _icon;
};

}  // namespace OutGame
