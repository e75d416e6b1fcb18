/*
 * Turns the files of the maps folder into a clickable list and keeps the name that is chosen in
 * it. Names go from MapNames to ListMaps; Choose, for clicks, and ChooseSelectedEntry, for the
 * gamepad, then set _chosenName, which DeleteChosen and the derived windows read. A derived window
 * must set _list before it calls ListMaps.
 */
#include "maps/windows/MapFilesWindow.h"

#include <algorithm>

#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/LevelEditorSaveLoad.h"
#include "platform/base/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Files.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {
namespace {

// Cuts one extension at most, and only from the end. A file with neither extension keeps its full
// name.
std::string WithoutMapExtension(std::string fileName) {
    for (const std::string_view extension :
         {LevelEditorSaveLoad::NEW_FILE_EXTENSION, LevelEditorSaveLoad::OLD_FILE_EXTENSION}) {
        if (fileName.ends_with(extension)) return fileName.erase(fileName.size() - extension.size());
    }
    return fileName;
}

}  // namespace

std::vector<std::string> MapFilesWindow::MapNames(std::initializer_list<std::string_view> skipped) {
    std::vector<std::string> names;
    for (const std::string& file : Files::List(LevelEditorSaveLoad::MapsFolder())) {
        // Looks anywhere in the whole file name, extension included, so a skipped part may be an
        // extension or a piece of the map's name.
        const auto isInFileName = [&](std::string_view part) { return file.find(part) != std::string::npos; };
        std::string name = WithoutMapExtension(file);
        // A map that has an old file and a new one is still one map.
        if (std::ranges::any_of(skipped, isInFileName) || std::ranges::count(names, name) > 0) continue;
        names.push_back(std::move(name));
    }
    return names;
}

void MapFilesWindow::ListMaps(const std::vector<std::string>& names,
                              const std::function<void(const std::string&)>& onClicked) {
    // The template "Example" is not in _entries, so it survives the clearing and can be copied
    // again at the next filling.
    for (const Ref<SceneObject>& entry : std::exchange(_entries, {})) entry->Destroy();
    SceneObject& content = _list->Content->Object();
    for (const std::string& name : names) {
        SceneObject* entry = Scene::Instantiate(*content.Find("Example"), &content);
        entry->Name = "Map " + name;
        entry->Find<Label>("Text")->Text = name;
        entry->SetActive(true);
        // The handler keeps its own copies, because both references may be gone by the time of the
        // click.
        OnClick(entry->GetComponent<Button>(), [onClicked, name] { onClicked(name); });
        _entries.emplace_back(entry);
    }
    Child("NoMapsYet").SetActive(names.empty());
}

bool MapFilesWindow::Choose(const std::string& name) {
    // Clicks on one name at 10.0 and 10.2 seconds make a double click. With the second at 10.4 the
    // result is false, and 10.4 becomes the time that the next click is measured from.
    if (name == _chosenName && _lastTimePressed && Time::Now() - *_lastTimePressed < TIME_BETWEEN_DOUBLE_CLICK) {
        return true;
    }
    _lastTimePressed = Time::Now();
    _chosenName = name;
    for (const Ref<SceneObject>& entry : _entries) {
        // Comparing by label marks one entry at most, since MapNames gives each name once.
        entry->Find("Chosen")->SetActive(entry->Find<Label>("Text")->Text == name);
    }
    return false;
}

bool MapFilesWindow::ChooseSelectedEntry() {
    const Ref<SceneObject> selected = EventSystem::Selected();
    // Leaves an earlier choice as it was when the selection is not on an entry.
    if (std::ranges::count(_entries, selected) == 0) return false;
    _chosenName = selected->Find<Label>("Text")->Text;
    return true;
}

void MapFilesWindow::DeleteChosen(const std::string& title, Action cancelled, Action reopen) {
    if (_chosenName.empty()) {
        return GameManager::CreateErrorWindow(std::move(cancelled), "NO_FILE_TO_DELETE_TEXT", "ERROR_TITLE_TEXT");
    }
    // Holds the name and not the window, which may have closed before the player confirms.
    const auto remove = [name = _chosenName, reopen = std::move(reopen)] {
        if (!LevelEditorSaveLoad::DeleteSaveFile(LevelEditorSaveLoad::MapsFolder(), name)) {
            GameManager::CreateErrorWindow(nullptr, "UNABLE_TO_DELETE_FILE_TEXT", "ERROR_TITLE_TEXT");
        }
        // Runs after a failed deletion too.
        reopen();
    };
    GameManager::CreateConfirmationWindow(remove, std::move(cancelled), "DELETE_FILE_CONFIRMATION_TEXT", title);
}

void MapFilesWindow::OnFrame() {
    for (const Ref<Button>& button : _buttons) {
        button->Interactable = !PlayerInput::UsingController;
        PlayerInput::UsingController ? EnableXboxButton(button) : DisableButtons(button);
    }
    // An open dialog keeps the gamepad to itself. This comes last because ReadGamepad may close
    // the window.
    if (PlayerInput::UsingController && !GameManager::IsDialogOpen()) ReadGamepad();
}

}  // namespace quelora
