#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "ui/ItemContentData.h"
#include "ui/QoIcon.h"
#include "ui/ScrollView.h"
#include "ui/ScrollViewItem.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// One row of the automatic-composition result: a character or buddy with the medals it was
// converted into, or a converted item alone.
struct AutoCompositionResultContent {
  using Character = std::shared_ptr<Ostrel::Network::Models::EntityUserCharacter>;
  using Buddy = std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy>;

  bool isCharacter = false;
  bool isBuddy = false;
  Character character;
  Buddy buddy;
  std::optional<Outgame::ItemContentData> convertItem;

  AutoCompositionResultContent(Character c, std::optional<Outgame::ItemContentData> item);
  AutoCompositionResultContent(Buddy b, std::optional<Outgame::ItemContentData> item);
  explicit AutoCompositionResultContent(Outgame::ItemContentData item) : convertItem(std::move(item)) {}
};

// A row of the result list.
class AutoCompositionResultItem : public BaseSystem::UI::ScrollViewItem {
 public:
  static constexpr const char* characterAwakeingLevel = "c_awakening_level";
  static constexpr const char* buddyAbilityLevel = "c_buddy_ability_level";

  void SetParames(const AutoCompositionResultContent& row);
  QoUI::QoIcon* icon() const { return _icon.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("iconRoot", &AutoCompositionResultItem::iconRoot);
    f.Field("growLevel", &AutoCompositionResultItem::growLevel);
    f.Field("convertItemRoot", &AutoCompositionResultItem::convertItemRoot);
    f.Field("convertItemIcon", &AutoCompositionResultItem::convertItemIcon);
    f.Field("convertItemAmount", &AutoCompositionResultItem::convertItemAmount);
  }

  engine::Ref<engine::Transform> iconRoot;
  engine::Ref<engine::Text> growLevel;
  engine::Ref<engine::SceneObject> convertItemRoot;
  engine::Ref<engine::Image> convertItemIcon;
  engine::Ref<engine::Text> convertItemAmount;

 private:
  QoUI::QoIcon* Icon();
  void SetCharacter(const Ostrel::Network::Models::EntityUserCharacter& character);
  void SetBuddy(const Ostrel::Network::Models::EntityUserBuddy& buddy);
  void SetConvetItem(const AutoCompositionResultContent& row);
  engine::Ref<QoUI::QoIcon> _icon;
};

// The result list; its own observer.
class AutoCompositionResultList : public BaseSystem::UI::ScrollView, public BaseSystem::UI::IScrollViewObserver {
 public:
  void Construct(const std::vector<AutoCompositionResultContent>& rows);
  void RefreshContents() override { RefreshScroll(); }
  void UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;
  bool OnClickContent(engine::SceneObject*, const BaseSystem::UI::ScrollContent&) override { return true; }
};

// After a grant that composed owned characters or buddies or converted items into medals: one
// row per changed character and buddy with its new level and medals, one per further item.
class AutoCompositionResultDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  using Characters = std::vector<AutoCompositionResultContent::Character>;
  using Buddys = std::vector<AutoCompositionResultContent::Buddy>;
  static constexpr const char* SE_OPEN = "SE_SYS_WINDOW2";

  // Under `parent`, built and opened; null without the lobby or its template. The items of one
  // former asset are merged in `convertItems` itself.
  static AutoCompositionResultDialog* Create(engine::Transform* parent, const Characters& characters, const Buddys& buddys,
                                             std::vector<Outgame::ItemContentData>& convertItems,
                                             std::function<void()> closeCbk);
  void Construct(const Characters& characters, const Buddys& buddys, std::vector<Outgame::ItemContentData>& convertItems,
                 std::function<void()> closeCbk);
  // The rows in order: merged items, then characters, buddies and the items left.
  static std::vector<AutoCompositionResultContent> BuildRows(const Characters& characters, const Buddys& buddys,
                                                             std::vector<Outgame::ItemContentData>& convertItems);

  AutoCompositionResultList* scrollView() const { return _scrollView.Get(); }
  engine::ScrollRect* scrollRect() const { return _scrollRect.Get(); }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("scrollView", &AutoCompositionResultDialog::_scrollView);
    f.Field("scrollRect", &AutoCompositionResultDialog::_scrollRect);
    f.Field("titleText", &AutoCompositionResultDialog::_titleText);
  }

  engine::Ref<AutoCompositionResultList> _scrollView;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::Text> _titleText;

 private:
  std::function<void()> _closeCallBack;
};

}  // namespace OutGame
