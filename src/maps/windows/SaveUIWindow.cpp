/*
 * Takes a name from the text field or the list and saves the edited map under it. SaveFile asks
 * Refusal first, then either calls Save directly or has the player confirm overwriting. A typed
 * name goes before a chosen one throughout. Answers from dialogs come back through WhileOpen, and
 * a successful save returns to the editor.
 */
#include "maps/windows/SaveUIWindow.h"

#include <algorithm>

#include "editor/window/LevelBuilderUIWindow.h"
#include "frame/GameManager.h"
#include "frame/common/StaticFunctions.h"
#include "frame/input/PlayerInput.h"
#include "maps/LevelEditorSaveLoad.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/Fields.h"
#include "platform/text/BadWordFilter.h"
#include "platform/text/Unicode.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollView.h"

namespace quelora {
namespace {

constexpr std::size_t SHORTEST_NAME = 5;
constexpr std::size_t LONGEST_NAME = 25;

// A longer name that merely contains the auto save's name is reserved as well.
bool IsReserved(const std::string& name) {
    return name.find(LevelEditorSaveLoad::AUTO_SAVE_NAME) != std::string::npos;
}

bool IsWellFormed(const std::string& name) {
    // Counts UTF-16 units, not bytes: "Köln" is 5 bytes in UTF-8 but 4 units, so it is too short.
    // Both limits are themselves allowed.
    const std::size_t length = Unicode::Utf16Length(name);
    return !StaticFunctions::ContainsIllegalCharacters(name) && length >= SHORTEST_NAME && length <= LONGEST_NAME;
}

}  // namespace

REGISTER_COMPONENT(SaveUIWindow);

void SaveUIWindow::Open() {
    UIWindow::Open();
    GameManager::IsInMenu = true;
    StaticFunctions::CreateFolder(LevelEditorSaveLoad::MapsFolder());

    _list = Child<ScrollView>("SaveScrollView");
    _saveFileName = Child<InputField>("SaveFileNameInput");
    EventSystem::SetSelected(PlayerInput::UsingController ? &Child("SaveInputButton") : &_saveFileName->Object());
    _saveFileBtn = OnClick("SaveButton", [this] { SaveFile(); });
    _buttons = {_saveFileBtn, OnClick("BackButton", [this] { BackToEditor(); }),
                OnClick("DeleteButton", [this] { DeleteFile(); })};
    UpdateSaveValues();
}

void SaveUIWindow::UpdateSaveValues() {
    ListMaps(MapNames({".meta", LevelEditorSaveLoad::AUTO_SAVE_NAME}),
             [this](const std::string& name) { OnSaveButtonClicked(name); });
}

void SaveUIWindow::OnSaveButtonClicked(const std::string& fileName) {
    // The first click has put the name in the field, so on the second SaveFile sees it as typed,
    // finds it among the existing maps and asks before overwriting.
    if (Choose(fileName)) return SaveFile();
    _saveFileName->SetText(fileName);
}

std::string SaveUIWindow::TypedName() const {
    const std::string& typed = _saveFileName->Text();
    return StaticFunctions::LooksEmpty(typed) ? "" : typed;
}

// The first reason found is the one shown. The blocked words and the reserved name are checked for
// both names, even if the typed one will be used.
const char* SaveUIWindow::Refusal() const {
    const std::string typed = TypedName();
    if (typed.empty() && _chosenName.empty()) return "NO_FILE_SELECTED_TEXT";
    const BadWordFilter& filter = BadWordFilter::Instance();
    if (filter.Contains(typed) || filter.Contains(_chosenName)) return "INVALID_FILE_NAME_TEXT";
    if (StaticFunctions::HasBlankAtAnEnd(typed)) return "INVALID_FILE_NAME_TEXT";
    if (IsReserved(typed) || IsReserved(_chosenName)) return "AUTOSAVE_FILE_NAME_NOT_ALLOWED_TEXT";
    // Length and characters matter only for a typed name. With an empty field, a chosen map called
    // "abc" can still be overwritten, though typing "abc" is refused.
    return typed.empty() || IsWellFormed(typed) ? nullptr : "INVALID_FILE_NAME_TEXT";
}

void SaveUIWindow::SaveFile() {
    if (const char* refusal = Refusal()) {
        return GameManager::CreateErrorWindow(WhileOpen(&SaveUIWindow::CancelSave), refusal, "ERROR_TITLE_TEXT");
    }
    const std::string typed = TypedName();
    // An empty field means that a map in the list was chosen, so that case goes on to the
    // question.
    if (!typed.empty() && std::ranges::count(MapNames({".meta", ".dat"}), typed) == 0) return Save();
    AskToOverwrite();
    // The controls stay off until the dialog answers; Save and CancelSave both switch them on
    // again.
    if (typed.empty()) SetUIActive(false);
}

void SaveUIWindow::AskToOverwrite() {
    GameManager::CreateConfirmationWindow(WhileOpen(&SaveUIWindow::Save), WhileOpen(&SaveUIWindow::CancelSave),
                                          "CONFIRMATION_TEXT", "OVERWRITE_SAVE_TITLE");
}

void SaveUIWindow::Save() {
    SetUIActive(true);
    // Read again here, so the name is the one in the field when the player confirms.
    const std::string typed = TypedName();
    if (LevelEditorSaveLoad::SaveLevel(LevelEditorSaveLoad::MapsFolder(), typed.empty() ? _chosenName : typed)) {
        BackToEditor();
    }
}

// The back and delete buttons are not touched.
void SaveUIWindow::SetUIActive(bool active) {
    _list->SetEnabled(active);
    _saveFileName->SetEnabled(active);
    _saveFileBtn->SetEnabled(active);
}

void SaveUIWindow::DeleteFile() {
    DeleteChosen("DELETE_FILE_TEXT", WhileOpen(&SaveUIWindow::CancelSave), OpenWindow);
}

void SaveUIWindow::BackToEditor() {
    LevelBuilderUIWindow::OpenWindow();
    Close();
}

void SaveUIWindow::ReadGamepad() {
    const InputPlayer& actions = *GameManager::Instance->InputPlayer;
    // Called before the presses are read, so that SaveFile sees the current entry. Only deleting
    // depends on the result, as saving can go by the typed name.
    const bool isOnEntry = ChooseSelectedEntry();
    if (actions.WasPressed("Deselect")) return BackToEditor();
    if (actions.WasPressed("Flip")) return SaveFile();
    if (isOnEntry && actions.WasPressed("Delete")) DeleteFile();
}

Action SaveUIWindow::WhileOpen(void (SaveUIWindow::*method)()) {
    // The reference is tested when the dialog answers. If the window is gone by then, nothing
    // happens.
    return [window = Ref<SaveUIWindow>(this), method] {
        if (window) (window.Get()->*method)();
    };
}

}  // namespace quelora
