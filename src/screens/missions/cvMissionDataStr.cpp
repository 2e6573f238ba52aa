/*
 * Makes autoreleased rows, which last only if something retains them.
 */
#include "screens/missions/cvMissionDataStr.h"

cvMissionDataStr* cvMissionDataStr::create() {
    cvMissionDataStr* row = new cvMissionDataStr;
    row->autorelease();
    return row;
}
