// Where the world map's buttons that open the dialog windows stand, in design units (1024x768):
// the one place the windows' tests, headless and in a real window, take them from.
#pragma once

namespace ztest {

struct MapButtonAt {
    float x, y;
};
inline constexpr MapButtonAt kMapExit{112, 712};
inline constexpr MapButtonAt kMapPlayer{312, 712};
inline constexpr MapButtonAt kMapExtras{512, 712};
inline constexpr MapButtonAt kMapOptions{712, 712};
inline constexpr MapButtonAt kMapMenu{912, 712};

}  // namespace ztest
