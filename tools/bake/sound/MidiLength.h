#pragma once

#include <string_view>

#include "platform/base/Result.h"

namespace quelora::sound {

/// The written length, in seconds, of a file from abc2midi: where a tune has to come round again. Fails when the
/// tempo changes.
Result<double> MidiLength(std::string_view midi);

}  // namespace quelora::sound
