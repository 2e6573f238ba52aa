#pragma once
// The result codes (RET_CODE) of CltInfoResult and the UI text key of each:
// "RET_" followed by an upper-case name. 0 is success and has no key.

// The key of a failure code, or null for 0 and every code the server does not
// send. Any thread: the table is constant.
const char* FindResultCodeKey(int code);
