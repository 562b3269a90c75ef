#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/GameDefine.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/ICommonCoreAssetListDialog.h"
#include "ui/QoIcon.h"
#include "ui/SinkButton.h"
#include "ui/ToggleSwitch.h"
#include "ui/UICollider.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// The player's own profile: name, comment, the player character's gender and the support
// buddy, edited locally and saved on the server in three calls (name, profile, gender).
class UserProfilePanel : public BaseSystem::UI::ZoomInPanel {
 public:
  static constexpr int HELP_DISPLAY_ID = 601;

  // Made from its template under `parent`, not yet opened; `closed` runs once it has closed,
  // with whether a save call failed. Null without the lobby or its template.
  static UserProfilePanel* Create(engine::Transform* parent, std::function<void(bool)> closed);

  void GenderSwitch();
  void OnClick();
  void OnClickCloseButton();
  // Whether the edits differ from the player's state.
  bool IsChanged() const;

  bool isError() const { return _isError; }
  GameDefine::GenderType gender() const { return _gender; }
  const std::string& selectedUserBuddyID() const { return _selectedUserBuddyID; }
  const std::string& prevUserBuddyID() const { return _prevUserBuddyID; }
  QoUI::QoIcon* buddyIcon() const { return _icon.Get(); }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_PlayerImage", &UserProfilePanel::_PlayerImage);
    f.Field("_InputFieldName", &UserProfilePanel::_InputFieldName);
    f.Field("_InputFieldComment", &UserProfilePanel::_InputFieldComment);
    f.Field("_UserID", &UserProfilePanel::_UserID);
    f.Field("_Rank", &UserProfilePanel::_Rank);
    f.Field("_Followers", &UserProfilePanel::_Followers);
    f.Field("_IconRoot", &UserProfilePanel::_IconRoot);
    f.Field("_MaleSwich", &UserProfilePanel::_MaleSwich);
    f.Field("_FemaleSwich", &UserProfilePanel::_FemaleSwich);
    f.Field("_DividerChangeButton", &UserProfilePanel::_DividerChangeButton);
    f.Field("_UIMask", &UserProfilePanel::_UIMask);
    f.Field("_CloseButton", &UserProfilePanel::_CloseButton);
  }

  engine::Ref<engine::Image> _PlayerImage;
  engine::Ref<engine::InputField> _InputFieldName;
  engine::Ref<engine::InputField> _InputFieldComment;
  engine::Ref<engine::Text> _UserID;
  engine::Ref<engine::Text> _Rank;
  engine::Ref<engine::Text> _Followers;
  engine::Ref<engine::Transform> _IconRoot;
  engine::Ref<BaseSystem::UI::ToggleSwitch> _MaleSwich;
  engine::Ref<BaseSystem::UI::ToggleSwitch> _FemaleSwich;
  engine::Ref<BaseSystem::UI::SinkButton> _DividerChangeButton;
  engine::Ref<BaseSystem::UI::UICollider> _UIMask;
  engine::Ref<BaseSystem::UI::SinkButton> _CloseButton;

 protected:
  // Binds the switches and buttons, which the template leaves unbound.
  void Awake() override;
  void OnOpen() override;

 private:
  QoUI::QoIcon* Icon();
  void ShowBuddy(const std::string& userBuddyId);
  void ShowPlayerImage();
  void Save();
  void CloseWithoutSaving();
  static engine::Routine SaveRoutine(engine::Ref<UserProfilePanel> self, std::string name, std::string comment,
                                     std::string buddyId, int32_t gender);
  void CallFailed();

  std::shared_ptr<ICommonCoreAssetListDialog> _assetListDialog;
  engine::Ref<QoUI::QoIcon> _icon;
  std::string _selectedUserBuddyID;
  std::string _prevUserBuddyID;
  GameDefine::GenderType _gender = GameDefine::GenderType::Unknown;
  bool _isError = false;
  std::function<void(bool)> _closed;
};

}  // namespace OutGame
