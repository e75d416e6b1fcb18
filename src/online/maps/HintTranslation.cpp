// How `LevelEditorSaveLoad` puts the hints of an online map into the player's language.

#include <algorithm>

#include "finding/interaction/InteractableObject.h"
#include "frame/GameManager.h"
#include "maps/LevelEditorSaveLoad.h"
#include "maps/UniqueIdentificationComponent.h"
#include "online/DBManager.h"
#include "platform/base/Log.h"
#include "platform/net/TranslationClient.h"
#include "platform/text/Localization.h"
#include "platform/text/Unicode.h"

namespace quelora {
namespace {

/// In UTF-16 code units; far more than any language makes of a hint.
constexpr std::size_t MAX_TRANSLATION_LENGTH = 1000;
constexpr std::size_t MAX_LANGUAGE_CODE_LENGTH = 8;

// The order of this list matters: hints and translations are matched to the objectives by their
// index.
std::vector<Ref<InteractableObject>> PlacedObjectives() {
    std::vector<Ref<InteractableObject>> objectives;
    for (const auto& placed : UniqueIdentificationComponent::AllUniqueObjects) {
        auto* interactable = placed ? placed->GetComponent<InteractableObject>() : nullptr;
        if (interactable && interactable->IsObjectiveToFind) objectives.emplace_back(interactable);
    }
    return objectives;
}

}  // namespace

Routine LevelEditorSaveLoad::TranslateHints() {
    // On the way back to a list the online map is still the current one, but these are not its hints.
    if (!DBManager::CurrentMapInfo || LoadingMainMenuScene) co_return;
    // Held as Refs, since an objective may be destroyed while the translation is awaited; the loop
    // below tests each again.
    const auto objectives = PlacedObjectives();
    if (objectives.empty() || GameManager::Instance->CurrentOnlineState != OnlineState::Online) co_return;

    std::vector<std::string> hints;
    // Terms are sent too, although their translations are ignored later. Leaving them out would
    // shift the indexes: with the second of three hints a term, the third text must still come
    // back in third place.
    for (const auto& objective : objectives) hints.push_back(objective->TooltipToFindObject);
    co_await TranslateMap(DBManager::CurrentMapInfo->MapId, hints, Localization::CurrentCode());

    // Takes the result and leaves the shared variable empty, so that no later map picks it up.
    // Without a result the loop does not run and the author's hints stay.
    const auto translated = std::exchange(TranslatedStrings, std::nullopt).value_or(std::vector<std::string>());
    // The number of texts is decided by the service: three texts for five objectives change the
    // first three and leave the other two as they are.
    for (std::size_t i = 0; i < std::min(translated.size(), objectives.size()); ++i) {
        // A hint that is a term follows the language by itself.
        if (!objectives[i] || objectives[i]->IsTranslationKey || translated[i].empty()) continue;
        objectives[i]->TooltipToFindObject = Unicode::Truncate(translated[i], MAX_TRANSLATION_LENGTH);
    }
}

// Delivers through TranslatedStrings, which stays empty on failure. The service's cache is asked
// first; on a miss the translation client is asked, and its answer is stored under the same map id
// and language code.
Routine LevelEditorSaveLoad::TranslateMap(int mapID, std::vector<std::string> sourceText, std::string languageCode) {
    TranslatedStrings.reset();
    const DBManager::ReplyCallback readCache = [](bool success, const std::string& reply) {
        // The first character is not part of the texts and is cut off; a reply with nothing after
        // it counts as a miss.
        if (success && reply.size() > 1) TranslatedStrings = ServiceReply::ParseTranslation(reply.substr(1));
    };
    co_await DBManager::FetchCachedTranslation(mapID, languageCode, readCache);
    if (TranslatedStrings) co_return;

    const int request = TranslationClient::Translate(sourceText, languageCode, "text");
    // A negative number means that no request is under way, so waiting for its answer would never
    // end.
    if (request < 0) co_return;
    // The handlers go with this, however the routine ends.
    const Referable listener;
    TranslationClient::Succeeded.Subscribe(&listener, [request](const std::vector<Translation>& texts, int number) {
        // The events are shared by all requests, so an answer with another number is somebody
        // else's and must not end this wait.
        if (number == request) OnTranslateSuccess(texts);
    });
    TranslationClient::Failed.Subscribe(&listener, [request](const std::string&, int number) {
        if (number == request) OnTranslateFailed();
    });
    // There is no wait between the request and this line, so an answer that arrives in a later
    // frame finds both handlers and the flag in place.
    _waitingForTranslation = true;
    while (_waitingForTranslation) co_await NextFrame();
    if (!TranslatedStrings) co_return;

    const std::string serialized = ServiceReply::SerializeTranslation(*TranslatedStrings);
    co_await DBManager::UploadTranslationToCache(mapID, languageCode, serialized, nullptr);
}

void LevelEditorSaveLoad::OnTranslateSuccess(const std::vector<Translation>& translations) {
    _waitingForTranslation = false;
    // Having a value at all is what tells TranslateMap that the request succeeded.
    TranslatedStrings.emplace();
    for (const Translation& translation : translations) {
        // One entry for each text, even if it is empty, keeps the indexes in step with the hints.
        TranslatedStrings->push_back(ServiceReply::OneLine(translation.TranslatedText));
    }
    Log::Info("Translated {} lines from {}", translations.size(),
              Unicode::Truncate(translations.front().DetectedSourceLanguage, MAX_LANGUAGE_CODE_LENGTH));
}

void LevelEditorSaveLoad::OnTranslateFailed() {
    _waitingForTranslation = false;
    Log::Warning("We failed to translate the map");
}

}  // namespace quelora
