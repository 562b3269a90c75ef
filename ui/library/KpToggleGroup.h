#pragma once
#include "engine/Behaviour.h"
#include "engine/RefList.h"
#include "engine/ui/UIEvent.h"
#include "ui/library/KpToggle.h"

namespace Kp {

// Binds a list of toggles so that exactly one is on (or none, when allowed) and reports the
// change of the selected index.
class KpToggleGroup : public engine::Behaviour {
 public:
  // (old index, new index)
  class KpToggleGroupEvent : public engine::UIEvent<int, int> {};

  // The toggle that is on; -1 for none. Empty entries keep their index.
  int SelectIndex = 0;
  // Whether switching the selected toggle off leaves none selected.
  bool IsValidNonSelect = false;
  engine::RefList<KpToggle> ToggleList;
  KpToggleGroupEvent OnChangeToggle;

  // Binds the toggles again, then restyles each.
  void Refresh();
  void _OnChangeToggle(int iToggleID, bool iIsOn);

  static void DescribeFields(auto& f) {
    f.Field("SelectIndex", &KpToggleGroup::SelectIndex);
    f.Field("IsValidNonSelect", &KpToggleGroup::IsValidNonSelect);
    f.Field("ToggleList", &KpToggleGroup::ToggleList);
    f.Field("OnChangeToggle", &KpToggleGroup::OnChangeToggle);
  }

 protected:
  void Awake() override { Bind(); }

 private:
  // Numbers the toggles by position, routes their changes here (dropping listeners set in the
  // scene data) and switches on only the selected one.
  void Bind();
};

}  // namespace Kp
