/*
 * Turns a list of pixel colours into a TGA image in memory and, when a path is given, writes it to
 * disk. The builders check their arguments, then InternalBuildTGAData appends the header and the
 * pixels to one buffer. A refusal travels as a Result with its error kind set, and both
 * WriteTGAFile overloads hand whatever the builder returned to Write, which stops there if it is a
 * refusal.
 */
#include "chara/lighting/SaveToTGA.h"

#include "chara/lighting/ToolFileWrite.h"
#include "engine/Object.h"
#include "engine/ui/Texture.h"

namespace Corvel {
namespace {

// TGA numbers are little-endian, so the low byte goes first: 640 (0x0280) is stored as 80 02 on
// any host.
void PutInt16(std::vector<std::uint8_t>& out, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
  out.push_back(static_cast<std::uint8_t>(bits >> 8));
}

SaveToTGA::Result Refused(SaveToTGA::ErrorKind kind, std::string parameter, std::string message) {
  SaveToTGA::Result result;
  result.error = kind;
  result.parameter = std::move(parameter);
  result.message = std::move(message);
  return result;
}

}  // namespace

SaveToTGA::Result SaveToTGA::BuildTGAData(int width, int height, const std::vector<engine::Color32>* colors) {
  if (width < 1 || width > kMaxDimension)
    return Refused(ErrorKind::OutOfRange, "width", "width must be between 1 and " + std::to_string(kMaxDimension));
  if (height < 1 || height > kMaxDimension)
    return Refused(ErrorKind::OutOfRange, "height",
                   "height must be must be between 1 and " + std::to_string(kMaxDimension));
  if (!colors) return Refused(ErrorKind::MissingArgument, "colors", "Value cannot be null.");
  if (colors->size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return Refused(ErrorKind::InvalidArgument, "colors",
                   "colors must contain a number of entries greater than or equal to width times height");
  Result result;
  // The range checks make both casts lossless, since 32767 is the largest std::int16_t.
  result.bytes = InternalBuildTGAData(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), *colors);
  return result;
}

SaveToTGA::Result SaveToTGA::BuildTGAData(const engine::Texture* texture) {
  if (!engine::IsAlive(texture)) return Refused(ErrorKind::InvalidArgument, "texture", "texture");
  const std::vector<engine::Color32> pixels = texture->GetPixels32();
  // The size check on the pixel list runs again in the other overload; pixels outlives that call,
  // so passing its address is fine.
  return BuildTGAData(texture->Width(), texture->Height(), &pixels);
}

std::vector<std::uint8_t> SaveToTGA::InternalBuildTGAData(std::int16_t width, std::int16_t height,
                                                          const std::vector<engine::Color32>& colors) {
  std::vector<std::uint8_t> out;
  // 18 header bytes plus four per colour: a 2 x 2 image takes 34 bytes.
  out.reserve(18 + colors.size() * 4);
  BuildHeader(out, width, height);
  WritePixels(out, colors);
  return out;
}

// The fields must stay in this order and at these widths, adding up to 18 bytes, because readers
// find them by position.
void SaveToTGA::BuildHeader(std::vector<std::uint8_t>& out, std::int16_t width, std::int16_t height) {
  out.push_back(0);  // no image identifier
  out.push_back(0);  // no colour map
  out.push_back(2);  // uncompressed true colour
  PutInt16(out, 0);  // colour-map first entry
  PutInt16(out, 0);  // colour-map length
  out.push_back(0);  // colour-map entry size
  PutInt16(out, 0);  // x origin
  PutInt16(out, 0);  // y origin
  PutInt16(out, width);
  PutInt16(out, height);
  out.push_back(32);  // bits per pixel
  out.push_back(0);   // origin lower left
}

// TGA keeps each pixel as blue, green, red, alpha. Nothing is reordered by row, so the first
// colour becomes the lower left pixel named by the header's origin.
void SaveToTGA::WritePixels(std::vector<std::uint8_t>& out, const std::vector<engine::Color32>& colors) {
  for (const engine::Color32& c : colors) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(c.a);
  }
}

SaveToTGA::Result SaveToTGA::Write(const std::string& filePath, Result built) {
  // Returning here means a refused image never replaces an existing file.
  if (!built.Ok()) return built;
  const ToolFileWriteResult written = WriteToolFile(filePath, built.bytes);
  if (!written.written) return Refused(ErrorKind::WriteFailed, "filePath", written.error);
  return {};
}

SaveToTGA::Result SaveToTGA::WriteTGAFile(const std::string& filePath, int width, int height,
                                          const std::vector<engine::Color32>* colors) {
  return Write(filePath, BuildTGAData(width, height, colors));
}

SaveToTGA::Result SaveToTGA::WriteTGAFile(const std::string& filePath, const engine::Texture* texture) {
  return Write(filePath, BuildTGAData(texture));
}

}  // namespace Corvel
