// Where the world map's buttons that open the dialog windows stand once its groups have slid in,
// in design units (1024x768): the one place the windows' tests, headless and in a real window,
// take them from. The options open from the main menu. On a wide screen the exit button sticks to
// the left edge and the menu button to the right one, by the wide-screen offset.
#pragma once

namespace ztest {

struct MapButtonAt {
    float x, y;
    int edge = 0;  // -1 left, 1 right, 0 none
};
inline constexpr MapButtonAt kMapExit{196, 722, -1};
inline constexpr MapButtonAt kMapPlayer{150, 40};
inline constexpr MapButtonAt kMapExtras{314, 42};
inline constexpr MapButtonAt kMapMenu{770, 720, 1};

}  // namespace ztest
