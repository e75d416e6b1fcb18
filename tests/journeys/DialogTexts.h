/*
 * Lists combinations of title, text and answers for the game's dialogs, as localization terms and
 * not as finished text. EveryDialog builds a fresh list on each call: first a table of mixed
 * entries, then two groups that share an upload or an error title.
 */
#pragma once

#include <string>
#include <vector>

namespace quelora {

/// The terms of one message or question. Without a title it shows the trophy, and without answers "OK".
struct DialogTexts {
    // ReadDialogs turns this into the trophy flag with title.empty(), so an entry that needs a
    // heading must not leave it blank.
    std::string Title;
    std::string Text;
    // Holds none, two or three terms, in the order in which they are handed to the window.
    // ReadDialogs opens a message for none and a two-button question for two, and reads answers[2]
    // for any other count, so a single answer would run past the end.
    std::vector<std::string> Answers;
};

/// What the game may say in a dialog. Most of it takes a mishap to see.
inline std::vector<DialogTexts> EveryDialog() {
    const std::vector<std::string> yesOrNo{"YES", "NO"};
    // An entry that stops after its text gets an empty answer list. A text may stand here under
    // several titles, such as MAP_COMPLETED_VOTE_ERROR_TEXT with and without one, since each
    // pairing is a dialog of its own.
    std::vector<DialogTexts> dialogs{
        {"", "ALL_OBJECTIVES_FOUND_TEXT", {"STAY", "NEXT_LEVEL", "MAIN_MENU"}},
        {"", "LEVEL_FINISHED_NORMAL_TEXT", {"EDIT", "STAY"}},
        {"", "MAP_COMPLETED_VOTE_ERROR_TEXT"},
        {"", "OFFLINE_NO_VOTE_ERROR_TEXT"},
        {"CLEAR_PROGRESS_TITLE", "CLEAR_ALL_LOCAL_PROGRESS", yesOrNo},
        {"CLEAR_PROGRESS_TITLE", "CLEAR_SPECIFIC_PROGRESS_TEXT", yesOrNo},
        {"COMPLETED_TITLE", "COMPLETED_TEXT", {"CLEAR_AND_PLAY", "CANCEL"}},
        {"CONFIRMATION_TEXT", "RETURN_TO_MAIN_MENU", yesOrNo},
        {"DELETE_FILE_TEXT", "DELETE_FILE_CONFIRMATION_TEXT", yesOrNo},
        {"ERROR_TITLE_TEXT", "UNIQUE_OBJECTIVE_ERROR_TEXT", {"KEEP_OBJECTIVE", "REMOVE_OBJECTIVE"}},
        {"FAILED_TO_LOAD_ERROR_TITLE", "FAILED_TO_LOAD_ERROR_TEXT"},
        {"INVALID_USERNAME", "INVALID_USERNAME_TEXT"},
        {"INVALID_USERNAME", "USERNAME_TAKEN_TEXT"},
        {"MAP_COMPLETED_VOTE_ERROR_TITLE", "MAP_COMPLETED_VOTE_ERROR_TEXT"},
        {"NEXT_LEVEL_TITLE", "CONTINUE_TO_NEXT_LEVEL", yesOrNo},
        {"OVERWRITE_SAVE_TITLE", "CONFIRMATION_TEXT", yesOrNo},
        {"PUBLISH_MAP_TEXT", "SAVE_MAP_REMOTE_CONFIRM_TEXT", yesOrNo},
        {"REMOVE_MAP_TITLE", "DELETE_MAP_FROM_DATABASE", yesOrNo},
        {"REPORT_MAP_TEXT", "REPORT_MAP", yesOrNo},
        {"RETURN_TO_MENU", "MAIN_MENU_UNSAVED_CHANGES_LOST_TEXT", yesOrNo},
        {"SET_HINT_TITLE", "SET_HINT_TEXT", yesOrNo},
        {"UNABLE_TO_CONNECT_TITLE", "UNABLE_TO_CONNECT_TEXT"},
        {"UNABLE_TO_DOWNLOAD_TITLE", "UNABLE_TO_DOWNLOAD_TEXT"},
        {"UNSAVED_CHANGES_LOST_TITLE", "UNSAVED_CHANGES_LOST_TEXT", yesOrNo},
        {"UPLOAD_PROCESS_TITLE", "COMPLETE_ALL_OBJECTIVES_TEXT"},
        {"UPLOAD_SUCCESFUL_TITLE", "UPLOAD_SUCCESFUL_TEXT"},
        {"UPLOAD_SUCCESFUL_TITLE", "CANNOT_UPLOAD_TWICE"}};
    for (const char* text : {"BANNED_TEXT", "NAME_TAKEN_TEXT", "QUICK_UPLOAD_ERROR_TEXT", "UNABLE_TO_UPLOAD"}) {
        dialogs.push_back({"UPLOAD_UNSUCCESFUL_TITLE", text});
    }
    // NAME_TAKEN_TEXT also belongs to the group above and CANNOT_UPLOAD_TWICE to the success
    // title, so removing them here would lose a pairing.
    for (const char* text :
         {"AUTOSAVE_FILE_NAME_NOT_ALLOWED_TEXT", "CANNOT_UPLOAD_TWICE", "CANNOT_USE_CONTROLLER_IN_OPTIONS_TEXT",
          "ILLEGAL_WORD_ERROR_TEXT", "INVALID_FILE_NAME_TEXT", "MAX_OBJECTIVES_REACHED_TEXT", "NAME_TAKEN_TEXT",
          "NO_FILE_SELECTED_TEXT", "NO_FILE_TO_DELETE_TEXT", "OBJECTIVE_REQUIREMENT_ERROR_TEXT",
          "ONLY_UNIQUE_ITEMS_OBJECTIVE_TEXT", "SAVE_LOCALLY_TEXT", "SAVE_MAP_BEFORE_PLAYING_TEXT",
          "UNABLE_TO_DELETE_FILE_TEXT", "UNABLE_TO_FIND_UNPLAYED_MAP_TEXT", "UNABLE_TO_SAVE_MAP_WRITE_FAIL_TEXT"}) {
        dialogs.push_back({"ERROR_TITLE_TEXT", text});
    }
    return dialogs;
}

}  // namespace quelora
