/*
 * Holds one server entry as plain values, made by create and then filled through the setters,
 * which store what they get without checks. The login address and the server address are separate
 * pairs of ip and port. A fresh entry has empty strings and zeros, apart from its table id.
 */
#pragma once
// One entry of the server list.
#include <string>

#include "engine/Ref.h"

class ServerInfo : public eng::Ref {
public:
    static ServerInfo* create();

    // Returned by value, so the text outlives a later change or the entry itself.
    virtual std::string getServerName() { return mServerName; }
    virtual void setServerName(const std::string& v) { mServerName = v; }
    virtual int getServerId() { return mServerId; }
    virtual void setServerId(int v) { mServerId = v; }
    virtual std::string getLoginIp() { return mLoginIp; }
    virtual void setLoginIp(const std::string& v) { mLoginIp = v; }
    virtual int getLoginPort() { return mLoginPort; }
    virtual void setLoginPort(int v) { mLoginPort = v; }
    virtual std::string getServerIp() { return mServerIp; }
    virtual void setServerIp(const std::string& v) { mServerIp = v; }
    virtual int getServerPort() { return mServerPort; }
    virtual void setServerPort(int v) { mServerPort = v; }
    virtual int getState() { return mState; }
    virtual void setState(int v) { mState = v; }
    // The server-list table id (-1: none).
    virtual int getXml_Id() { return mXmlId; }
    virtual void setXml_Id(int v) { mXmlId = v; }

    // Whether the entry has a name (nothing calls it).
    bool isValid() { return !mServerName.empty(); }

protected:
    // Not public, so outside code has to use create and gets an entry already in the autorelease
    // pool.
    ServerInfo() = default;

private:
    std::string mServerName;
    int mServerId = 0;
    std::string mLoginIp;
    int mLoginPort = 0;
    std::string mServerIp;
    int mServerPort = 0;
    int mState = 0;
    // Starts at -1 so that a table id of 0 can be told from none.
    int mXmlId = -1;
};
