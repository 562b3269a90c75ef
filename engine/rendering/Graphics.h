#pragma once
#include <string>
#include <vector>

namespace engine {

class Camera;
class Material;
class RenderTexture;
class Texture;

// What would have been drawn: every camera render and every blit of the current frame, in order.
// Pointers are for comparison only; the objects may be gone by the time a test reads them.
struct RenderRecord {
  enum class Kind { Render, Blit };
  Kind kind = Kind::Render;
  const Camera* camera = nullptr;           // Render
  std::string cameraName;                   // Render
  const RenderTexture* target = nullptr;    // Render: the camera's target texture; null the screen
  const Texture* source = nullptr;          // Blit
  const RenderTexture* destination = nullptr;  // Blit: null the screen
  const Material* material = nullptr;       // Blit: null a plain copy
  int pass = -1;                            // Blit: -1 every pass
};

class Graphics {
 public:
  // Draws the source through the material's pass into the destination (a copy without one).
  static void Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr,
                   int pass = -1);

  // The frame's render step, run by the frame after LateUpdate: per enabled camera, lowest depth
  // first (load order among equals): its objects' before-cull hooks, the render, their after-render
  // hooks, then their image hooks in component order, each one's destination the next one's
  // source, the last writing the camera's target.
  static void RenderFrame();
  static void RecordRender(const Camera& camera);

  // Since the start of the frame (or since ClearLog).
  static const std::vector<RenderRecord>& Log();
  static void ClearLog();
};

}  // namespace engine
