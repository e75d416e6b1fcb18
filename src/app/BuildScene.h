#pragma once

namespace quelora {

/// Places the objects that the game's one scene starts with; they make all the rest.
void BuildScene();

}  // namespace quelora
