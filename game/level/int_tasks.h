// The task panel of the in-level interface. Not built yet.
#pragma once

struct G_INT_TASKS {
    // Clears the hover state of the task slots' pop-ups.
    static void HideCovers();
};
