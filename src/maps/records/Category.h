#pragma once

namespace quelora {

/// The kind under which the catalogue lists an object.
enum class Category { Structures, SmallProps, MediumProps, LargeProps, Characters, Animals, Environment };

}  // namespace quelora
