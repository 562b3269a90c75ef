/*
 * Turns clip requests into typed bundle loads and passes the results to the registerer as a list,
 * whether one clip or a whole bundle was asked for. Nothing is released after delivery, so the
 * owner of the clips calls UnloadClip when done with them.
 */
#include "data/assetbundles/AudioClipLoader.h"

#include "data/assetbundles/AssetBundleManager.h"

namespace Sound {

void AudioClipLoader::LoadClipAsync(const std::string& target, const std::string& name,
                                    BaseSystem::Audio::RegisterCallback registerer) {
  AssetBundles::AssetBundleManager::LoadAssetAsync<engine::AudioClip>(
      target, name, [registerer = std::move(registerer)](engine::AudioClip* clip) {
        // The list has one entry even when no clip was found, and that entry is then null.
        // LoadClipsAsync differs: it reports no clips as an empty list.
        if (registerer) registerer({clip});
      });
}

void AudioClipLoader::LoadClipsAsync(const std::string& target, const std::string&,
                                     BaseSystem::Audio::RegisterCallback registerer) {
  AssetBundles::AssetBundleManager::LoadAssetsAsync<engine::AudioClip>(
      target, [registerer = std::move(registerer)](std::vector<engine::AudioClip*> clips) {
        if (registerer) registerer(std::move(clips));
      });
}

// Gives back one reference along with the dependencies, so two loads of the same bundle need two
// calls.
void AudioClipLoader::UnloadClip(const std::string& target) {
  AssetBundles::AssetBundleManager::UnloadAssetBundle(target, true);
}

}  // namespace Sound
