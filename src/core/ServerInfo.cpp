/*
 * Creates server entries owned by the autorelease pool until someone retains them.
 */
#include "core/ServerInfo.h"

ServerInfo* ServerInfo::create() {
    ServerInfo* s = new ServerInfo;
    s->autorelease();
    return s;
}
