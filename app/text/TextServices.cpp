#include "app/text/TextServices.h"

#include "engine/World.h"

namespace app {
namespace {

struct Installed {
  std::shared_ptr<ITextBundleLoader> bundles;
  std::shared_ptr<IMasterTextSource> master;
  std::shared_ptr<IPlayerTextSource> player;
  BaseSystem::UI::ITextMapper* mapper = nullptr;
};

Installed& State() {
  static Installed state;
  static engine::ResetHookRegistration reset([] { state = Installed{}; });
  return state;
}

}  // namespace

ITextBundleLoader* TextServices::BundleLoader() { return State().bundles.get(); }
void TextServices::SetBundleLoader(std::shared_ptr<ITextBundleLoader> loader) { State().bundles = std::move(loader); }
const IMasterTextSource* TextServices::Master() { return State().master.get(); }
void TextServices::SetMaster(std::shared_ptr<IMasterTextSource> master) { State().master = std::move(master); }
const IPlayerTextSource* TextServices::Player() { return State().player.get(); }
void TextServices::SetPlayer(std::shared_ptr<IPlayerTextSource> player) { State().player = std::move(player); }
BaseSystem::UI::ITextMapper* TextServices::Mapper() { return State().mapper; }
void TextServices::SetMapper(BaseSystem::UI::ITextMapper* mapper) { State().mapper = mapper; }

}  // namespace app
