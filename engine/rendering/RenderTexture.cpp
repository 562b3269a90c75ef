/*
 * Tracks whether each render texture has a device copy, how many such copies exist, and which
 * texture is the active target. Creating, releasing and destroying all pass through SetCreated,
 * which keeps a texture's flag and the shared count in step.
 */
#include "engine/rendering/RenderTexture.h"

#include "engine/World.h"

namespace engine {
namespace {

struct Device {
  int liveCopies = 0;
  std::function<bool(const RenderTexture&)> refuses;
};

Device& TheDevice() {
  static Device device;
  // The count is left alone: a texture that outlives the reset still subtracts its own copy when
  // it is released or destroyed.
  static ResetHookRegistration reset([] { device.refuses = nullptr; });
  return device;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : Texture("RenderTexture", width, height), depth_(depthBits), format_(format) {}

RenderTexture::~RenderTexture() { SetCreated(false); }

bool RenderTexture::Create() {
  if (created_) return true;
  const Device& device = TheDevice();
  if (device.refuses && device.refuses(*this)) return false;
  SetCreated(true);
  return true;
}

void RenderTexture::Release() { SetCreated(false); }

void RenderTexture::SetCreated(bool created) {
  // Without this check, destroying a texture after Release would subtract its copy twice.
  if (created == created_) return;
  created_ = created;
  TheDevice().liveCopies += created ? 1 : -1;
}

int RenderTexture::LiveDeviceCopies() { return TheDevice().liveCopies; }

void RenderTexture::SetCreateRefusal(std::function<bool(const RenderTexture&)> refuses) {
  TheDevice().refuses = std::move(refuses);
}

}  // namespace engine

namespace engine {
namespace {

Ref<RenderTexture>& ActiveTarget() {
  static Ref<RenderTexture> active;
  static ResetHookRegistration reset([] { active = nullptr; });
  return active;
}

}  // namespace

RenderTexture* RenderTexture::Active() { return ActiveTarget().Get(); }

void RenderTexture::SetActive(RenderTexture* texture) { ActiveTarget() = texture; }

}  // namespace engine
