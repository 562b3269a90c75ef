#pragma once
// The services of the data and network layers that texts and names use, behind small
// interfaces so that they work (and are tested) apart from those layers. Until one is installed
// the texts behave as with no data: no bundle tables, no master rows, no player.
// A world reset uninstalls everything.
#include <memory>

#include "app/text/IMasterTextSource.h"
#include "app/text/IPlayerTextSource.h"
#include "app/text/ITextBundleLoader.h"
#include "app/text/ITextMapper.h"

namespace engine {
class Object;
}

namespace app {

class TextServices {
 public:
  static ITextBundleLoader* BundleLoader();
  static void SetBundleLoader(std::shared_ptr<ITextBundleLoader> loader);
  static const IMasterTextSource* Master();
  static void SetMaster(std::shared_ptr<IMasterTextSource> master);
  static const IPlayerTextSource* Player();
  static void SetPlayer(std::shared_ptr<IPlayerTextSource> player);
  // The mapper of the screens' mapped texts; not owned: the text manager installs itself and
  // takes itself out when destroyed. A mapper with an owner counts as absent once the owner is
  // destroyed.
  static BaseSystem::UI::ITextMapper* Mapper();
  static void SetMapper(BaseSystem::UI::ITextMapper* mapper, engine::Object* owner = nullptr);
};

}  // namespace app
