/*
 * Builds autoreleased arena log entries; a caller that keeps one must retain it.
 */
#include "state/entity/PvpleLog.h"

PvpleLog* PvpleLog::create() {
    PvpleLog* log = new PvpleLog;
    log->autorelease();
    return log;
}
