#pragma once

#include <string>

/// Small values kept under a key, in one file of the data folder. A change is stored at once. A damaged file reads as
/// empty and is kept as a damaged copy before a change is stored over it; a value of the other kind reads as absent.
namespace quelora::Preferences {

int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);

}  // namespace quelora::Preferences
