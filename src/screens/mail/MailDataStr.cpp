/*
 * Makes autoreleased entries; a holder must retain one to keep it.
 */
#include "screens/mail/MailDataStr.h"

MailDataStr* MailDataStr::create() {
    MailDataStr* entry = new MailDataStr;
    entry->autorelease();
    return entry;
}
