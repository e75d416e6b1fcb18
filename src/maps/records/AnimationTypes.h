#pragma once

namespace quelora {

/// What a character does while it stands. Map files store the number.
enum class AnimationTypes { None, Dance, Wave, Sit, Attack };

}  // namespace quelora
