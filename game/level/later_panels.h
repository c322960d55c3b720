// The call counts of an in-level panel of later work that has only the least behaviour: each
// operation the interface owner calls is counted, nothing is drawn.
#pragma once

struct LaterPanelCalls {
    int init = 0, release = 0, input = 0, update = 0, draw = 0, show = 0, hide = 0, wide = 0;
};
