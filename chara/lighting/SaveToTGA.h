#pragma once
// Uncompressed 32-bit true-colour TGA images of pixel colours (rows from the bottom up, the
// engine's order), for the kit's frame and texture exports.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Texture;
}

namespace Corvel {

class SaveToTGA {
 public:
  static constexpr int kMaxDimension = 32767;

  enum class ErrorKind { None, OutOfRange, MissingArgument, InvalidArgument, WriteFailed };

  // The bytes, or the refused argument with its message (no bytes then).
  struct Result {
    std::vector<std::uint8_t> bytes;
    ErrorKind error = ErrorKind::None;
    std::string parameter;
    std::string message;
    bool Ok() const { return error == ErrorKind::None; }
  };

  // Checks width, height, then the colours (null counts as missing); every colour is written,
  // even beyond width x height.
  static Result BuildTGAData(int width, int height, const std::vector<engine::Color32>* colors);
  static Result BuildTGAData(const engine::Texture* texture);
  static std::vector<std::uint8_t> InternalBuildTGAData(std::int16_t width, std::int16_t height,
                                                        const std::vector<engine::Color32>& colors);

  // As BuildTGAData, then the file is created or replaced; the result has no bytes, and a
  // refused path or failed write comes back as WriteFailed with its reason.
  static Result WriteTGAFile(const std::string& filePath, int width, int height,
                             const std::vector<engine::Color32>* colors);
  static Result WriteTGAFile(const std::string& filePath, const engine::Texture* texture);

 private:
  static void BuildHeader(std::vector<std::uint8_t>& out, std::int16_t width, std::int16_t height);
  static void WritePixels(std::vector<std::uint8_t>& out, const std::vector<engine::Color32>& colors);
  static Result Write(const std::string& filePath, Result built);
};

}  // namespace Corvel
