#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/models/EntityUserDetail.h"
#include "ui/IQoIconLongTouchHandler.h"
#include "ui/QoIcon.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewItem.h"

namespace OutGame {

// One player of a user list: name, rank, the relationship mark and the support buddy, whose
// icon taps as the row and opens the common detail dialog on a long press.
class CommonUserListContent : public BaseSystem::UI::ScrollViewItem, public QoUI::IQoIconLongTouchHandler {
 public:
  static constexpr const char* SE_ICON = "SE_SYS_RUNE_SELECT";
  using User = std::shared_ptr<Ostrel::Network::Models::EntityUserDetail>;

  void SetParams(const User& user);
  void OnTapQoIcon();
  void OnLongTouched(QoUI::QoIcon& icon) override;

  const User& userData() const { return _userData; }
  QoUI::QoIcon* icon() const { return _icon.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_NAME", &CommonUserListContent::_NAME);
    f.Field("_RANK", &CommonUserListContent::_RANK);
    f.Field("_ICON_ROOT", &CommonUserListContent::_ICON_ROOT);
    f.Field("_RELATIONSHIP", &CommonUserListContent::_RELATIONSHIP);
  }

  engine::Ref<engine::Text> _NAME, _RANK;
  engine::Ref<engine::Transform> _ICON_ROOT;
  engine::Ref<engine::Image> _RELATIONSHIP;

 private:
  engine::Ref<QoUI::QoIcon> _icon;
  User _userData;
};

// A titled list of players; its own observer. The data items are user records.
class CommonUserList : public BaseSystem::UI::ScrollView, public BaseSystem::UI::IScrollViewObserver {
 public:
  void SetUsers(const std::vector<CommonUserListContent::User>& users);
  engine::Text* title() const { return _TITLE.Get(); }
  void SetTitle(const std::string& text) {
    if (_TITLE) _TITLE->SetText(text);
  }

  void RefreshContents() override { RefreshScroll(); }
  void UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;
  bool OnClickContent(engine::SceneObject*, const BaseSystem::UI::ScrollContent&) override { return true; }

  static void DescribeFields(auto& f) {
    BaseSystem::UI::ScrollView::DescribeFields(f);
    f.Field("_TITLE", &CommonUserList::_TITLE);
  }

  engine::Ref<engine::Text> _TITLE;
};

}  // namespace OutGame
