#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/IScrollViewObserver.h"
#include "ui/ScrollView.h"

namespace OutGame {

// A titled list of point rewards; the list is its own observer.
class PointRewardList : public BaseSystem::UI::ScrollView, public BaseSystem::UI::IScrollViewObserver {
 public:
  // One reward: what it is, the points it needs and how many are given.
  struct Lineup {
    explicit Lineup(int32_t id) : id(id) {}
    int32_t type = 0;
    int32_t id = 0;
    int32_t point = 0;
    int32_t count = 0;
  };

  void SetParams(const std::string& title, const std::vector<Lineup>& lineup);

  void RefreshContents() override;
  void UpdateContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;
  // Every tap selects.
  bool OnClickContent(engine::SceneObject* row, const BaseSystem::UI::ScrollContent& data) override;

  engine::Text* title() const { return _TITLE.Get(); }

  static void DescribeFields(auto& f) {
    BaseSystem::UI::ScrollView::DescribeFields(f);
    f.Field("_TITLE", &PointRewardList::_TITLE);
  }

 private:
  engine::Ref<engine::Text> _TITLE;
};

}  // namespace OutGame
