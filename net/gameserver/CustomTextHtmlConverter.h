/*
 * Fills in the two strings the text converter leaves open; reading and writing stay inherited.
 */
#pragma once
#include "net/gameserver/CustomTextConverter.h"

namespace Ostrel::Network::Converters {

class CustomTextHtmlConverter : public CustomTextConverter {
 public:
  std::string ContentType() const override;
  std::string FileExtension() const override;
};

}  // namespace Ostrel::Network::Converters
