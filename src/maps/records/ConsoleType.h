#pragma once

namespace quelora {

/// The platform code that the map service is sent.
enum class ConsoleType { Steam, PS4, XBOX, Switch, IOS, Android, GOG };

}  // namespace quelora
