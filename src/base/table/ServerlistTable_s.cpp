/*
 * Maps the columns of a game server entry to its members, with addresses kept as text and ports as
 * integers, for both the login and the game server.
 */
#include "base/table/ServerlistTable_s.h"

#include "base/table/XmlFieldList.h"

const XmlFieldList<ServerlistTable_s>& ServerlistTable_s::Fields() {
    using T = ServerlistTable_s;
    static const XmlFieldList<T> fields{
        IntField("id", &T::id),
        TextField("name", &T::name),
        TextField("login_ip", &T::login_ip),
        IntField("login_port", &T::login_port),
        TextField("svr_ip", &T::svr_ip),
        IntField("svr_port", &T::svr_port)
    };
    return fields;
}
