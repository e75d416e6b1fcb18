#include "bake/sound/MidiLength.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

namespace quelora::sound {
namespace {

constexpr std::size_t BYTES_BEFORE_DIVISION = 12;
constexpr unsigned NOTE_ON = 0x90, PROGRAM_CHANGE = 0xC0, CHANNEL_PRESSURE = 0xD0, META = 0xFF, META_TEMPO = 0x51;
constexpr double MICROSECONDS = 1e6;

/// Reads from the front of its bytes, and gives zeros past their end.
struct Reader {
    std::string_view Bytes;

    Reader Take(std::size_t count) {
        const std::string_view taken = Bytes.substr(0, count);
        Bytes.remove_prefix(taken.size());
        return {taken};
    }

    unsigned Number(std::size_t byteCount) {
        unsigned value = 0;
        for (std::uint8_t byte : Take(byteCount).Bytes) value = value << 8 | byte;
        return value;
    }

    unsigned VariableNumber() {
        for (unsigned value = 0;;) {
            const unsigned byte = Number(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }
};

/// The track's length in ticks, or 0 when it plays nothing. abc2midi writes every status byte out.
unsigned ReadTrack(Reader track, std::set<unsigned>& tempos) {
    unsigned ticks = 0;
    bool plays = false;
    while (!track.Bytes.empty()) {
        ticks += track.VariableNumber();
        const unsigned status = track.Number(1), kind = status & 0xF0;
        if (status == META) {
            const unsigned type = track.Number(1);
            Reader data = track.Take(track.VariableNumber());
            if (type == META_TEMPO) tempos.insert(data.Number(3));
        } else {
            track.Take(kind == PROGRAM_CHANGE || kind == CHANNEL_PRESSURE ? 1 : 2);
            plays |= kind == NOTE_ON;
        }
    }
    return plays ? ticks : 0;
}

}  // namespace

Result<double> MidiLength(std::string_view midi) {
    Reader file{midi};
    file.Take(BYTES_BEFORE_DIVISION);
    const double ticksPerBeat = file.Number(2);
    std::set<unsigned> tempos;
    double beats = 0;
    while (!file.Bytes.empty()) {
        file.Take(4);
        // abc2midi pads each track with a few ticks, so lengths are rounded to whole quavers.
        const unsigned ticks = ReadTrack(file.Take(file.Number(4)), tempos);
        beats = std::max(beats, std::round(2 * ticks / ticksPerBeat) / 2);
    }
    if (beats == 0) return Failure("there are no notes");
    if (tempos.size() != 1) return Failure("there must be exactly one tempo");
    return beats * *tempos.begin() / MICROSECONDS;
}

}  // namespace quelora::sound
