#pragma once
#include <string>

#include "chara/lighting/ToolFileWrite.h"
#include "engine/Behaviour.h"
#include "engine/rendering/RenderTexture.h"

namespace Corvel {

// Writes a render texture to a PNG file (viewer and tool use).
class CaptureFromRenderTexture : public engine::Behaviour {
 public:
  // Makes the texture the active render target (it stays so); with alphaOnly each pixel's
  // colour channels become its alpha. A missing texture, a failed encoding, a path with ".."
  // segments or a failed write comes back unwritten with the reason.
  static ToolFileWriteResult Capture(const std::string& fileName, engine::RenderTexture* texture, bool alphaOnly);

  static void DescribeFields(auto&) {}
};

}  // namespace Corvel
