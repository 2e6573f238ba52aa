#pragma once
// One pet as the server sends it, for the benchmarks that feed pet updates:
// four skills, an inborn one and the 22 attributes, its level `level`.
#include <cstdint>

#include "protos/CltPet.pb.h"

inline void FillServerPet(cl::CltPet* pet, uint32_t id, int level) {
    pet->set_role_id(200345);
    pet->set_pet_id(id);
    pet->set_sys_id(1001);
    for (uint32_t s = 0; s < 4; ++s) pet->add_sys_skillid(1001 + s);
    pet->add_sys_inborn_skillid(2008);
    for (uint32_t label = 1; label <= 22; ++label) {
        cl::CltItem* item = pet->add_attr_list();
        item->set_label(label);
        item->set_value(label == 14 ? static_cast<uint32_t>(level) : label * 97);
    }
}
