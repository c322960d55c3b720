// The field animation manager: work items that hit, destroy, drop and refill cells, run once a
// frame. Not built yet: no work is ever queued, so the fall pass that runs last finds nothing to
// drop and settles the board at once (a wanted pass clears the request unless the board is
// held). The per-level set-up and the frame step count their calls, and the trans-delete request
// that freed elements queue is counted.
#pragma once

class S_AM {
public:
    // Per level (re)start: no work is queued.
    void Init();
    // Once per frame from the field's update: every work item, the fall pass last.
    void Update();
    // Queues the work that removes trans elements whose trigger counter changed.
    void AddWorkTransDel();

    int init_calls = 0;
    int update_calls = 0;
    int trans_del_requests = 0;
};

extern S_AM s_am;
