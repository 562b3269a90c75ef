/*
 * Supplies the text/html type that the inherited read names when it fails, and the ending .html.
 */
#include "net/gameserver/CustomTextHtmlConverter.h"

namespace Ostrel::Network::Converters {

std::string CustomTextHtmlConverter::ContentType() const { return "text/html"; }
std::string CustomTextHtmlConverter::FileExtension() const { return ".html"; }

}  // namespace Ostrel::Network::Converters
