// Hit shapes by group and name from "intersects.lua". Not built yet: no shape is loaded.
#pragma once

namespace IntersectShapes {
void Load();
}
