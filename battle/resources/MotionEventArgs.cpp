/*
 * Reads, copies and remaps the motion arguments of a script, and prints one of them as text.
 * Reading fills a separate list and moves it over the current one only at the end, while copying
 * and remapping work on the list in place. The printed name comes from motion(), so it follows a
 * stored replacement clip.
 */
#include "battle/resources/MotionEventArgs.h"

#include "platform/text/CompositeFormat.h"

namespace Battle {

namespace {

// An absent or null key leaves the clip unset and counts as success. A reference that resolves to
// no animation clip, or a missing resolver, stores null and returns false.
bool ReadClip(const nlohmann::json& item, const char* key, engine::Ref<engine::AnimationClip>& into,
              const engine::ReferenceResolver& resolve) {
  auto it = item.find(key);
  if (it == item.end() || it->is_null()) return true;
  auto* clip = resolve ? dynamic_cast<engine::AnimationClip*>(resolve(*it)) : nullptr;
  into = clip;
  return clip != nullptr;
}

}  // namespace

std::string MotionEventArgs::ToString() const {
  const engine::AnimationClip* clip = motion();
  return platform::text::FormatOrUnchanged("MotionEventArgs (name = {0}, timeScale = {1}, absorbOffset = {2})",
                                           clip ? std::string_view(clip->Name()) : std::string_view(), speed,
                                           absorbOffset);
}

bool MotionEventArgsList::ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve) {
  if (!value.is_array()) return false;
  MotionEventArgsList read;
  bool allRead = true;
  for (const auto& item : value) {
    // A wrong shape returns at once and leaves the current list untouched, whereas an unresolved
    // clip only turns the result false and the new list still takes over.
    if (!item.is_object()) return false;
    auto args = std::make_shared<MotionEventArgs>();
    // The plain &= keeps evaluating after a failure, so the remaining clips are still read.
    allRead &= ReadClip(item, "charaMotion", args->charaMotion, resolve);
    allRead &= ReadClip(item, "weaponMotion", args->weaponMotion, resolve);
    if (auto flag = item.find("isNeedToChangeWeaponMotion"); flag != item.end()) {
      if (!flag->is_boolean()) return false;
      args->isNeedToChangeWeaponMotion = flag->get<bool>();
    }
    read.push_back(std::move(args));
  }
  *this = std::move(read);
  return allRead;
}

void MotionEventArgsList::CopyField(const MotionEventArgsList& src) {
  clear();
  // Null entries are copied as null so that later arguments keep their positions.
  for (const auto& args : src) push_back(args ? std::make_shared<MotionEventArgs>(*args) : nullptr);
}

void MotionEventArgsList::RemapField(const engine::ReferenceRemap& remap) {
  for (auto& args : *this) {
    if (!args) continue;
    if (engine::Object* clip = args->charaMotion.Get()) args->charaMotion = dynamic_cast<engine::AnimationClip*>(remap(clip));
    if (engine::Object* clip = args->weaponMotion.Get())
      args->weaponMotion = dynamic_cast<engine::AnimationClip*>(remap(clip));
  }
}

}  // namespace Battle
