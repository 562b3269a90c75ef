/*
 * Keeps the installed services in one function-local state that every getter and setter goes
 * through. The getters lend raw pointers and the shared_ptr here does not follow them, so fetch a
 * service anew for each use: replacing it or resetting the world may destroy it.
 */
#include "app/text/TextServices.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace app {
namespace {

struct Installed {
  std::shared_ptr<ITextBundleLoader> bundles;
  std::shared_ptr<IMasterTextSource> master;
  std::shared_ptr<IPlayerTextSource> player;
  BaseSystem::UI::ITextMapper* mapper = nullptr;
  // Set when the mapper is an engine object: it counts as absent once destroyed.
  engine::Ref<engine::Object> mapperOwner;
  bool mapperOwned = false;
};

Installed& State() {
  static Installed state;
  // Registered once, on the first call. The hook assigns a fresh Installed in place, which drops
  // the services and the mapper together.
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
BaseSystem::UI::ITextMapper* TextServices::Mapper() {
  const Installed& s = State();
  // The flag tells an owner that is gone from one never given; an empty mapperOwner alone could
  // mean either.
  if (s.mapperOwned && !s.mapperOwner) return nullptr;
  return s.mapper;
}
void TextServices::SetMapper(BaseSystem::UI::ITextMapper* mapper, engine::Object* owner) {
  Installed& s = State();
  s.mapper = mapper;
  s.mapperOwner = owner;
  s.mapperOwned = mapper != nullptr && owner != nullptr;
}

}  // namespace app
