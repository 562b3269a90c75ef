#pragma once
#include "engine/Transform.h"
#include "ui/ZoomInPanel.h"

namespace OutGame::CoreAssets {

// The pop-up list of a character's passive skills, filled once when it is made: from the entry
// the core-asset scene's detail view shows, else the encyclopedia's.
class PersonalAbilityPanel : public BaseSystem::UI::ZoomInPanel {
 public:
  engine::Ref<engine::Transform> descriptionParent;

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("descriptionParent", &PersonalAbilityPanel::descriptionParent);
  }

 protected:
  void Awake() override;

 private:
  void Fill();
};

}  // namespace OutGame::CoreAssets
