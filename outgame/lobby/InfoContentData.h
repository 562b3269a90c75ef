#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "net/models/EntityAnnounce.h"
#include "platform/DateTime.h"

namespace OutGame {

// The model of one news row: an announcement and whether the player has not seen it yet.
struct InfoContentData {
  std::string id;
  std::int32_t announceType = 0;
  std::optional<platform::DateTime> beginAt;
  std::string title;
  std::string url;
  bool isNew = false;

  InfoContentData() = default;
  InfoContentData(const Ostrel::Network::Models::EntityAnnounce& announce, bool isNew)
      : id(announce.id),
        announceType(announce.announce_type),
        beginAt(announce.begin_at),
        title(announce.title),
        url(announce.url),
        isNew(isNew) {}
};

// A news row as the list fills it; the row component of the information dialog implements it.
class INewsItem {
 public:
  virtual ~INewsItem() = default;
  virtual void SetParams(const InfoContentData& data) = 0;
};

}  // namespace OutGame
