/*
 * Supplies the text/plain type that the inherited read names when it fails, and the ending .txt.
 */
#include "net/gameserver/CustomTextPlainConverter.h"

namespace Ostrel::Network::Converters {

std::string CustomTextPlainConverter::ContentType() const { return "text/plain"; }
std::string CustomTextPlainConverter::FileExtension() const { return ".txt"; }

}  // namespace Ostrel::Network::Converters
