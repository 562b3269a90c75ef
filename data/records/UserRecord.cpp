/*
 * Sets the user id and password as a pair; an absent value passed in also replaces an old one.
 */
#include "data/records/UserRecord.h"

namespace data::record {

UserRecord::UserRecord(std::optional<std::string> userId, std::optional<std::string> password)
    : _userId(std::move(userId)), _password(std::move(password)) {}

void UserRecord::SetUserAccount(std::optional<std::string> userId, std::optional<std::string> password) {
  _userId = std::move(userId);
  _password = std::move(password);
}

}  // namespace data::record
