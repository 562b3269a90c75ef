#pragma once
#include <functional>
#include <string>

#include "engine/ui/Texture.h"

namespace engine {

// The engine's render-texture formats, with its values.
enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, ARGBFloat = 11, RFloat = 14 };

class RenderTexture;

// One buffer of a render texture: its colour image or its depth buffer.
struct RenderBuffer {
  RenderTexture* texture = nullptr;
  bool depth = false;
  friend bool operator==(const RenderBuffer&, const RenderBuffer&) = default;
};

// An image cameras and blits draw into. Its device copy is made by Create (or on first use by a
// camera) and can be lost; nothing is drawn. Owned by the code that makes it.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits, RenderTextureFormat format = RenderTextureFormat::Default);
  ~RenderTexture() override;
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Depth() const { return depth_; }
  RenderTextureFormat Format() const { return format_; }

  // Makes the device copy; false when the device refuses (see SetCreateRefusal).
  bool Create();
  bool IsCreated() const { return created_; }
  // Drops the device copy; the texture can be created again.
  void Release();
  // The device lost its copy (a context loss): as after Release, but not asked for.
  void LoseDeviceCopy() { SetCreated(false); }

  RenderBuffer ColorBuffer() { return {this, false}; }
  RenderBuffer DepthBuffer() { return {this, true}; }

  // Not saved with a scene; kept for the callers that mark it.
  bool DontSave() const { return dontSave_; }
  void SetDontSave(bool dontSave) { dontSave_ = dontSave; }

  // Textures whose device copy exists now: what the device holds.
  static int LiveDeviceCopies();
  // Tests: the device refuses a creation when the predicate says so; empty accepts all.
  static void SetCreateRefusal(std::function<bool(const RenderTexture&)> refuses);

  // The render target that reads of pixels take from; null for the screen (or once destroyed).
  static RenderTexture* Active();
  static void SetActive(RenderTexture* texture);

 private:
  void SetCreated(bool created);

  int depth_ = 0;
  RenderTextureFormat format_ = RenderTextureFormat::Default;
  bool created_ = false;
  bool dontSave_ = false;
};

}  // namespace engine
