// How `DBManager` reads and fills the service's cache of translated hints.

#include "online/service/ServiceCall.h"
#include "platform/text/Unicode.h"

namespace quelora {
namespace {

// A code that folds to "zh-tw" is sent as "zhtw", and other codes go out just as they came, not
// folded: map 12 with "zh-tw" gives {"12", "zhtw"}. Fetching and uploading both build their key
// here, so an upload lands where a fetch looks.
DBManager::Items CacheKey(int mapId, const std::string& languageCode) {
    return {std::to_string(mapId), Unicode::Fold(languageCode) == "zh-tw" ? "zhtw" : languageCode};
}

// The items and the callback are held by value because the routine outlives the call that made it;
// `script` is a bare pointer and must stay valid until then. The callback also runs when the call
// failed, so it has to look at its first argument.
Routine AskCache(const char* script, DBManager::Items items, DBManager::ReplyCallback responseAction) {
    co_await NextFrame();
    ServiceCall call;
    co_await call.Send(script, items);
    if (responseAction) responseAction(call.Succeeded, call.Reply);
    co_await NextFrame();
}

}  // namespace

Routine DBManager::FetchCachedTranslation(int mapID, std::string languageCode, ReplyCallback responseAction) {
    return AskCache(ServerConnectionData::RequestTranslation, CacheKey(mapID, languageCode), std::move(responseAction));
}

Routine DBManager::UploadTranslationToCache(int mapID, std::string languageCode, std::string serializedTranslation,
                                            ReplyCallback responseAction) {
    Items items = CacheKey(mapID, languageCode);
    items.push_back(std::move(serializedTranslation));
    return AskCache(ServerConnectionData::CacheTranslation, std::move(items), std::move(responseAction));
}

}  // namespace quelora
