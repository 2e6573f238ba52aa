#pragma once
// One line of the early chapter list: a server id and address (the list is
// filled with placeholders only).
#include <string>

#include "engine/Ref.h"

class InstanceLineoObject : public eng::Ref {
public:
    // A new autoreleased record.
    static InstanceLineoObject* create();

    virtual int getServerId() const { return mServerId; }
    virtual void setServerId(int id) { mServerId = id; }
    virtual const std::string& getServerIp() const { return mServerIp; }
    virtual void setServerIp(const std::string& ip) { mServerIp = ip; }

protected:
    InstanceLineoObject() = default;

    int mServerId = 0;
    std::string mServerIp;
};
