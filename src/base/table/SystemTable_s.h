#pragma once
// One pair of the system table (file "data/xml/system.xml", read by
// CXmlReader::ReadSystem).
struct SystemTable_s {
    int id = 0;
    int value = 0;
};
