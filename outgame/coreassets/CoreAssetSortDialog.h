#pragma once
#include <functional>

#include "outgame/deck/SortDefine.h"

namespace BaseSystem::UI {
class QoWindow;
}

namespace OutGame::CoreAssets {

// How the core-asset lists open the sort and filter settings dialog of a list. The owner of
// the dialog installs the factory; without one the sort button does nothing.
class CoreAssetSortDialog {
 public:
  // Makes the dialog of a cache type, not yet open (null for none); `decided` runs when the
  // player decides new settings.
  using Factory =
      std::function<BaseSystem::UI::QoWindow*(SortDefine::SortCasheType casheType, std::function<void()> decided)>;

  static void SetFactory(Factory factory) { factory_() = std::move(factory); }
  static const Factory& factory() { return factory_(); }

 private:
  static Factory& factory_() {
    static Factory held;
    return held;
  }
};

}  // namespace OutGame::CoreAssets
