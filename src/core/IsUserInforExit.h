#pragma once

// True when the persisted settings hold a remembered user name and password.
bool IsUserInforExit();
