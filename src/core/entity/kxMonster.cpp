#include "core/entity/kxMonster.h"

kxMonster* kxMonster::Create() {
    kxMonster* m = new kxMonster;
    m->init();
    m->autorelease();
    return m;
}
