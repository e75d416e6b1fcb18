/*
 * Enters each new collider in the roster that Physics searches.
 */
#include "platform/render/Collider.h"

#include "platform/render/Roster.h"

namespace quelora {

void Collider::OnCreate() {
    Roster<Collider>::Add(*this);
}

}  // namespace quelora
