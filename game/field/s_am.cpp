#include "game/field/s_am.h"

#include "game/field/s_field.h"

S_AM s_am;

void S_AM::Init() {
    ++init_calls;
    trans_del_requests = 0;
}

void S_AM::Update() {
    ++update_calls;
    // Nothing falls: a wanted pass over a board nobody holds finds it settled.
    if (s_field.fall_pending && !s_field.field_busy) s_field.fall_pending = false;
}

void S_AM::AddWorkTransDel() { ++trans_del_requests; }
