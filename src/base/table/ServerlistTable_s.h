#pragma once
// A game server of the server list (table "serverlist", or "serverlist_outer"). Table "serverlist", file "data/xml/serverlist.xml"; key `id`.
#include <string>

template <class T>
class XmlFieldList;

struct ServerlistTable_s {
    int id = 0;            // server id, 1 to N
    std::string name;      // name shown in the server list
    std::string login_ip;  // address of its login server
    int login_port = 0;    // port of its login server
    std::string svr_ip;    // address of the game server
    int svr_port = 0;      // port of the game server

    // The fields in the order they are read from the file.
    static const XmlFieldList<ServerlistTable_s>& Fields();
};
