#include "game/field/s_am.h"

S_AM s_am;

void S_AM::AddWorkTransDel() { ++trans_del_requests; }
