#pragma once
// The boss of the deck step: name, danger, picture and up to two element weaknesses and one
// physical weakness, filled from the first icon on.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace OutGame::Mission {

struct WeakIcon {
  enum class Kind : int32_t { Element = 0, AttackType = 1 };
  Kind kind = Kind::Element;
  int32_t index = 0;  // into the element or attack-type icon sheet
  bool operator==(const WeakIcon&) const = default;
};

struct BossView {
  std::string name;
  std::string danger;
  int32_t spriteId = 0;  // the monster sprite "ar_{0:D3}"
  std::vector<WeakIcon> weakIcons;
};

class MissionBossPanel : public engine::Behaviour {
 public:
  static BossView MakeView(int32_t monsterCategoryId, int32_t danger);

  void UpdateContents(int32_t monsterCategoryId, int32_t danger);
  const BossView& view() const { return _view; }

  engine::Ref<engine::Text> mosterName;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> danger;
  // The weakness icons; without a list, the children named "Weak0", "Weak1", ... in order.
  std::vector<engine::Ref<engine::Image>> weakicon;

  static void DescribeFields(auto& f) {
    f.Field("mosterName", &MissionBossPanel::mosterName);
    f.Field("image", &MissionBossPanel::image);
    f.Field("danger", &MissionBossPanel::danger);
  }

 protected:
  void Awake() override;

 private:
  BossView _view;
};

}  // namespace OutGame::Mission
