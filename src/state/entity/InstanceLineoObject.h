#pragma once
// One line of the early chapter list: a server id and a server address. The
// first-generation pet pickers' mini rows show such lines too.
#include <string>

#include "state/entity/kxEntity.h"

class InstanceLineoObject : public kxEntity {
public:
    // A new autoreleased line with id 0 and an empty address.
    static InstanceLineoObject* create() {
        InstanceLineoObject* line = new InstanceLineoObject;
        line->init();
        line->autorelease();
        return line;
    }

    virtual int getServerId() const { return mServerId; }
    virtual void setServerId(int id) { mServerId = id; }
    virtual const std::string& getServerIp() const { return mServerIp; }
    virtual void setServerIp(const std::string& ip) { mServerIp = ip; }

protected:
    InstanceLineoObject() = default;

    int mServerId = 0;
    std::string mServerIp;
};
