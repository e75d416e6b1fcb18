#pragma once

#include <string>
#include <vector>

namespace quelora {

/// The running program and the machine it runs on.
class Application {
public:
    /// The `application_id` of the settings.
    static std::string Identifier();
    static std::string ProductName();
    static std::string Version();
    /// From the locale variables, such as `en`, `pt-BR` or `zh-TW`; `en` when they name none.
    static std::string SystemLanguage();
    /// Stands in for the locale variables until the game stops.
    static void SetLocale(std::string locale);
    /// Stays the same for this data folder, and says nothing about the machine.
    static std::string DeviceUniqueIdentifier();

    static std::string OperatingSystemName();
    static std::string ProcessorName();
    static std::string GraphicsDeviceName();

    /// Ends the game after this frame.
    static void Quit();
    static bool IsQuitting();

    /// Whether frames go on while another window has the focus.
    static bool RunsInBackground();
    static void SetRunInBackground(bool run);

    /// Hands a web or store link to the desktop. Any other kind of link is refused.
    static void OpenUrl(const std::string& url);
    /// The links opened in this run; without a window nothing else becomes of them.
    static const std::vector<std::string>& OpenedUrls();
};

}  // namespace quelora
