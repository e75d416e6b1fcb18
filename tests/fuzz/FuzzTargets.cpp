/*
 * Holds the readers that are given arbitrary bytes, and the promises that their results must keep.
 * Each target parses its input and may find it invalid, which is no failure. What it accepts is
 * checked, often by storing it and reading it again, and a broken promise ends the process. The
 * table at the end gives each reader the name by which it is chosen.
 */
#include "fuzz/FuzzTargets.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>

#include "maps/records/OptionsToSave.h"
#include "maps/records/ProgressList.h"
#include "maps/records/RecordEnvelope.h"
#include "maps/records/SaveInfo.h"
#include "maps/records/TimePeriodeColor.h"
#include "online/records/ServiceReply.h"
#include "platform/base/ParseNumber.h"
#include "platform/net/TranslationClient.h"
#include "platform/text/Unicode.h"
#include "services/records/AchievementSaveInfo.h"

namespace quelora {
namespace {

void Require(bool holds, std::string_view promise) {
    // Aborting makes a broken promise look like a crash, which a fuzzer reports with the input
    // that caused it.
    if (holds) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

template <class Record>
void RequireStable(const Result<Record>& record) {
    // Refusing the input is a valid outcome. Only accepted records have to survive the round trip.
    if (!record) return;
    const std::string stored = RecordEnvelope::Encode(*record);
    const auto again = RecordEnvelope::Decode<Record>(stored);
    // The two encodings are compared, not the original bytes, which may have spelled the same
    // record differently.
    Require(again && RecordEnvelope::Encode(*again) == stored, "what was read can be stored and read again");
}

template <class Record>
void ReadJson(std::string_view bytes) {
    RequireStable(RecordEnvelope::DecodeJson<Record>(bytes));
}

void ReadEnvelope(std::string_view bytes) {
    RequireStable(RecordEnvelope::Decode<SaveInfo>(bytes));
    RequireStable(RecordEnvelope::DecodeStream<SaveInfo>(bytes));
    // Here the bytes are the text to be wrapped, not something to parse, so reading them back has
    // to succeed whatever they are.
    Require(RecordEnvelope::ReadStringStream(RecordEnvelope::WriteStringStream(bytes)).has_value(), "any text fits");
}

void ReadProgress(std::string_view bytes) {
    auto list = ProgressList::Decode(bytes);
    if (!list) return;
    // The name may be in the list already, so the size is compared after adding and not with the
    // size before.
    list->Add("17");
    const auto again = ProgressList::Decode(list->Encode());
    Require(again && again->Names().size() == list->Names().size(), "a find that is added loses no other");
}

void ReadMap(std::string_view bytes) {
    const auto map = RecordEnvelope::DecodeJson<SaveInfo>(bytes);
    RequireStable(map);
    if (!map) return;
    // The value is used to pick a background colour, so it has to lie within that table.
    Require(map->TimePeriodColor >= 0 && map->TimePeriodColor < std::ssize(BACKGROUND_COLORS), "the colour exists");
    for (const ObjectSavingInfo& group : map->ObjectsSavingList) {
        for (const SaveObjectSpecificData& object : group.ObjectData) {
            Require(ParseNumber(object.ObjectName).has_value(), "a name is a number");
            Require(std::isfinite(object.Scale) && std::isfinite(object.Location.x) && std::isfinite(object.Location.y),
                    "numbers are finite");
        }
    }
}

void RequireFitToShow(const std::vector<DownloadedMapInfo>& maps) {
    for (const DownloadedMapInfo& map : maps) {
        for (const std::string& name : {map.LevelName, map.Username}) {
            // Repairing valid text changes nothing, so equality shows that the name was valid
            // UTF-8 already.
            Require(Unicode::MakeValid(name) == name && name.find('\n') == std::string::npos, "a name is one line");
            // The limit counts UTF-16 units, not bytes: a Cyrillic letter is two bytes but one
            // unit.
            Require(Unicode::Utf16Length(name) <= ServiceReply::MAX_NAME_LENGTH, "a name is short");
        }
    }
}

void ReadStatusReply(std::string_view bytes) {
    Require(ServiceReply::Code(bytes).size() == 1, "only a code gets into the log");
    const ServiceReply::Elements elements = ServiceReply::Split(bytes);
    // Nothing is promised about these results. The calls are there so that a crash or a sanitizer
    // can show itself.
    std::ignore = ServiceReply::ParseSignIn(elements);
    std::ignore = ServiceReply::ParseUploadReference(elements);
}

void ReadMapReply(std::string_view bytes) {
    const ServiceReply::Elements elements = ServiceReply::Split(bytes);
    // The map inside the reply is itself encoded, so it is decoded in a second step, which is
    // skipped if the first fails.
    RequireStable(ServiceReply::ParseMapData(elements).and_then(RecordEnvelope::DecodeStream<SaveInfo>));
    if (const auto random = ServiceReply::ParseRandomMap(elements)) RequireFitToShow({random->Info});
}

void ReadListReply(std::string_view bytes) {
    const ServiceReply::Elements elements = ServiceReply::Split(bytes);
    RequireFitToShow(ServiceReply::ParseMapPage(elements).Maps);
    RequireFitToShow(ServiceReply::ParsePlayerMaps(elements));
}

void ReadTranslationReply(std::string_view bytes) {
    for (const std::string& text : ServiceReply::ParseTranslation(bytes)) {
        Require(Unicode::MakeValid(text) == text, "a hint is UTF-8");
    }
    // Two texts are expected. An answer with any other number has to be refused, or translations
    // would land on the wrong hints.
    const auto answer = TranslationClient::ParseAnswer(bytes, 2);
    Require(!answer || answer->size() == 2, "every hint keeps its place");
}

constexpr FuzzTarget TARGETS[] = {
    {"envelope", ReadEnvelope},
    {"progress", ReadProgress},
    {"map", ReadMap},
    {"options", ReadJson<OptionsToSave>},
    {"achievements", ReadJson<AchievementSaveInfo>},
    {"map-records", ReadJson<DownloadedMapInfoList>},
    {"status-reply", ReadStatusReply},
    {"map-reply", ReadMapReply},
    {"list-reply", ReadListReply},
    {"translation-reply", ReadTranslationReply},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() {
    // The span refers to a constant array of static lifetime, so it and its iterators stay valid
    // after the call.
    return TARGETS;
}

}  // namespace quelora
