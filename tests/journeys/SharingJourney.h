#pragma once

#include "journeys/OnlineJourney.h"

namespace quelora {

/// A journey through the online windows, by pointer and keys.
class SharingJourney : public OnlineJourney {
protected:
    using Texts = std::vector<std::string>;

    /// From the main menu to the online menu, for a player who has a name.
    void GoOnline();
    /// The same for one who has none yet.
    void GoOnlineAs(const std::string& name);
    /// From the online menu.
    void OpenBrowser();
    void OpenMyMaps();
    void WaitForList();

    /// From the main menu: opens the local map "Village", asks to publish it, takes that name and passes the check.
    void ProveVillageAs(const std::string& username);
    /// From the publish window back to the editor.
    void PublishAs(const std::string& mapName);

    /// Replaces what a text field holds.
    void Fill(std::string_view field, const std::string& text);
    /// Clicks one of the browser's controls, and waits for the list that follows.
    void Choose(std::string_view control);
    void OrderBy(const std::string& term);
    /// Expects the error dialog with that text, and closes it.
    void Acknowledge(const std::string& term);

    /// The maps in the open list, from the top.
    Texts Names() const;
    /// The row of that map, or a child of it.
    SceneObject& Entry(const std::string& mapName, std::string_view child = ".") const;
    /// Such as 3.5.
    float Stars(const std::string& mapName) const;

    void PlayFromBrowser(const std::string& mapName);
    /// For a map that the player has completed: agrees to have everything hidden again.
    void ReplayFromBrowser(const std::string& mapName);
    void FindEverything();
    void Download(const std::string& mapName);

    /// A list reply that holds these maps.
    static std::string PageOf(const std::vector<DownloadedMapInfo>& maps, bool hasNextPage = false);
    /// "Map 1", "Map 2" and so on, each liked a little less than the one before.
    static std::vector<DownloadedMapInfo> ManyMaps(int count);
};

}  // namespace quelora
