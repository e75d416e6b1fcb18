/*
 * Names the data fields of rigs, clips and tracks, which nest in that order: a rig's clips hold
 * the tracks of single bones.
 */
#include "platform/render/Rig.h"

#include "platform/scene/Fields.h"

namespace quelora {

void Rig::Describe(Fields& fields) {
    fields("Parents", Parents)("Clips", Clips);
}

void Clip::Describe(Fields& fields) {
    fields("Duration", Duration)("Tracks", Tracks);
}

void Track::Describe(Fields& fields) {
    fields("Rotate", Rotate)("X", X)("Y", Y)("ScaleX", ScaleX)("ScaleY", ScaleY)("Alpha", Alpha);
    fields("Ramp", Ramp)("Phase", Phase);
}

}  // namespace quelora
