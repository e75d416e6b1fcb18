#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"
#include "platform/storage/Settings.h"

/// What the map service is sent: the three tokens, the request's items and the version, each in braces, encrypted. The
/// initialisation vector is the same for every request because the service expects it so; what keeps a request
/// private is an https address.
namespace quelora::ServiceRequest {

using Items = std::vector<std::string>;

inline constexpr const char* CURRENT_DATABASE_VERSION = "3";
/// The form field that holds the sealed items.
inline constexpr const char* DATA_FIELD = "data";
/// The upload's form field that holds the map's name.
inline constexpr const char* LEVEL_NAME_FIELD = "levelname";

/// The format has no escapes, so an item loses its braces.
std::string PlainText(const Settings::MapService& service, const Items& items);
Result<std::string> Seal(const Settings::MapService& service, const Items& items);
/// The service's side of `Seal`. It refuses other tokens and other versions.
Result<Items> Open(const Settings::MapService& service, std::string_view sealed);

}  // namespace quelora::ServiceRequest
