/*
 * Holds the account as two optional texts and a flag, and lists them in Fields(), the description
 * that the base template's JSON reading and writing work from. The two texts are set in one call,
 * while the terms mark has its own setter and stays as it was when the account changes.
 */
#pragma once
#include <optional>
#include <string>

#include "data/records/RecordBase.h"

namespace data::record {

// The account: the user id and the secret the server issued, and the terms-of-service mark.
class UserRecord final : public DescribedRecord<UserRecord> {
 public:
  UserRecord() = default;
  UserRecord(std::optional<std::string> userId, std::optional<std::string> password);

  std::string fileName() const override { return "UserRecord"; }

  void SetUserAccount(std::optional<std::string> userId, std::optional<std::string> password);
  const std::optional<std::string>& userId() const { return _userId; }
  const std::optional<std::string>& password() const { return _password; }
  // Both texts are there.
  bool IsAvailable() const { return _userId.has_value() && _password.has_value(); }
  bool isAgreedToS() const { return _agreedToS; }
  void SetIsAgreedToS(bool agreed) { _agreedToS = agreed; }

  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("_userId", &UserRecord::_userId),
                           platform::Field("_password", &UserRecord::_password),
                           platform::Field("_agreedToS", &UserRecord::_agreedToS));
  }

 private:
  // Absent and empty differ: an empty text still counts as present in IsAvailable.
  std::optional<std::string> _userId;
  std::optional<std::string> _password;
  bool _agreedToS = false;
};

}  // namespace data::record
