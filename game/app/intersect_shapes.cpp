/*
 * Defines a load call that returns at once, touching nothing.
 */
#include "game/app/intersect_shapes.h"

namespace IntersectShapes {
void Load() {}
}  // namespace IntersectShapes
