#pragma once
// The choice of the hub's talking characters: every owned character but the player's avatar,
// the current favourites preselected, saved into the favourite record.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "ui/IScrollViewObserver.h"
#include "ui/ScrollItemDelayInAnimation.h"
#include "ui/ScrollView.h"

namespace OutGame {

class FavoriteSelectPanel : public BaseSystem::UI::ScrollView, public BaseSystem::UI::IScrollViewObserver {
 public:
  static constexpr float FADE_TIME = 0.4F;
  static constexpr float DELAY_TIME = 0.1F;
  static constexpr int32_t AVATAR_CHARACTER = 1;

  // [0] reset, [1] save, [2] switches the first two off.
  engine::RefList<engine::Button> _Buttons;
  engine::Ref<BaseSystem::UI::ScrollItemDelayInAnimation> _Animaiton;
  std::vector<int32_t> favoriteList;

  void RefreshContents() override;
  void UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;
  // Records the change and always lets the list toggle the row.
  bool OnClickContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;
  // `selected`: the row was selected before the tap.
  void OnSelectedContent(const BaseSystem::UI::ScrollContent& data, bool selected);
  void Reset();
  // False (an error box, nothing stored) when no favourite is chosen.
  bool Save();

  static void DescribeFields(auto& f) {
    ScrollView::DescribeFields(f);
    f.Field("_Buttons", &FavoriteSelectPanel::_Buttons);
    f.Field("_Animaiton", &FavoriteSelectPanel::_Animaiton);
  }

 protected:
  engine::Routine StartAsync() override;
};

}  // namespace OutGame
