#pragma once
// One target slot of the grain-cart raid.
struct CheData_s {
    int id = 0;           // cart id: 10001 to 10010 in mode 1, 10101 to 10110 in mode 2
    int pos = 0;          // slot 0 to 9 (10 for an id of neither table)
    bool isKill = false;  // beaten already
};
