#pragma once
// The battle window registry: instantiates every window template once per battle and finds a
// window by its type, caching what it found.
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "battle/hud/VoiceChatLauncher.h"
#include "battle/hud/Window.h"
#include "engine/RefList.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle::Hud {

class WindowManager : public foundation::SingletonBehaviour<WindowManager> {
 public:
  // The window templates, in order; each root carries its window.
  engine::RefList<engine::SceneObject> windowTemplates;
  engine::Ref<engine::Transform> voiceChatRoot;

  const std::vector<engine::Ref<Window>>& windows() const { return windows_; }
  // How many times Get walked the window list; the cache spares later walks.
  int walks() const { return walks_; }

  template <class T>
  T* Get() {
    const std::type_index key(typeid(T));
    if (auto it = windowDictionary_.find(key); it != windowDictionary_.end()) return dynamic_cast<T*>(it->second.Get());
    ++walks_;
    for (const auto& window : windows_)
      if (T* found = dynamic_cast<T*>(window.Get())) {
        windowDictionary_[key] = found;
        return found;
      }
    return nullptr;
  }
  template <class T>
  static T* GetWindow() {
    WindowManager* instance = Instance();
    return instance ? instance->Get<T>() : nullptr;
  }

  // Instantiates the windows, then initialises each of them in order.
  static void Initialize();
  void InstantiateWindows();
  engine::Transform* GetVoiceChatRoot() const { return voiceChatRoot.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("windowTemplates", &WindowManager::windowTemplates);
    f.Field("voiceChatRoot", &WindowManager::voiceChatRoot);
  }

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<Window>> windows_;
  std::unordered_map<std::type_index, engine::Ref<Window>> windowDictionary_;
  int walks_ = 0;
  // Installed while the registry lives.
  VoiceChatLauncher voiceChatLauncher_;
};

}  // namespace Battle::Hud
