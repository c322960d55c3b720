// The field animation manager: work items that hit, destroy, drop and refill cells, run once a
// frame. Only the trans-delete request that freed elements queue exists so far; it is counted.
#pragma once

class S_AM {
public:
    // Queues the work that removes trans elements whose trigger counter changed.
    void AddWorkTransDel();

    int trans_del_requests = 0;
};

extern S_AM s_am;
