#pragma once

namespace quelora {

/// The period under which the catalogue lists an object.
enum class TimePeriode { Prehistory, MiddleAges, Egypt, Western, Viking, Japan, Rome, Aztec };

}  // namespace quelora
