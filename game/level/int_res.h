// The resources panel of the in-level interface: collected pieces fly from their cells to its
// number. Not built yet: a flight is only recorded (the calls in order, the first 64 kept), no
// piece flies and nothing is counted.
#pragma once

struct ResFlight {
    int kind = 0;  // FlightKind, 1..9
    int amount = 0;
    float x = 0, y = 0;  // the screen point it starts from
    int index = 0;       // which picture of the kind
    int col = 0, row = 0;
};

class G_INT_RES {
public:
    static constexpr int kKept = 64;

    // Per level: no flight recorded.
    void Reset();
    void AddFly(int kind, int amount, float x, float y, int index, int col, int row);

    int count = 0;
    ResFlight flights[kKept];
};

extern G_INT_RES g_int_res;
