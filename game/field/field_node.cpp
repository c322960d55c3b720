#include "game/field/field_node.h"

z_engine::NodePtr CreateRiviRUvidazeDaza() { return z_engine::NodePtr(new RiviRUvidazeDaza()); }

z_engine::NodePtr RiviRUvidazeDaza::Clone() const { return z_engine::NodePtr(new RiviRUvidazeDaza(*this)); }
