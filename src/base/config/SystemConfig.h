#pragma once
// The client's start-up configuration: SDK type, statistics display, version
// number and the server addresses in effect. Read once from "config.xml".
#include <string>

namespace tinyxml2 {
class XMLElement;
}

class SystemConfig {
public:
    static SystemConfig* GetInstance();
    static void DeleteInstance();

    virtual ~SystemConfig() = default;

    virtual const std::string& getLoginIp() const { return mLoginIp; }
    virtual void setLoginIp(const std::string& value) { mLoginIp = value; }
    virtual int getLoginPort() const { return mLoginPort; }
    virtual void setLoginPort(int value) { mLoginPort = value; }
    virtual const std::string& getIp() const { return mIp; }
    virtual void setIp(const std::string& value) { mIp = value; }
    virtual int getPort() const { return mPort; }
    virtual void setPort(int value) { mPort = value; }
    virtual const std::string& getUpdateUrl() const { return mUpdateUrl; }
    virtual void setUpdateUrl(const std::string& value) { mUpdateUrl = value; }
    virtual bool getDisplayStat() const { return mDisplayStat; }
    virtual void setDisplayStat(bool value) { mDisplayStat = value; }
    virtual bool getReadConfigFile() const { return mReadConfigFile; }
    virtual void setReadConfigFile(bool value) { mReadConfigFile = value; }
    virtual int getVersionNo() const { return mVersionNo; }
    virtual void setVersionNo(int value) { mVersionNo = value; }
    virtual int getSdkType() const { return mSdkType; }
    virtual void setSdkType(int value) { mSdkType = value; }
    virtual bool getIsOuterNet() const { return mIsOuterNet; }
    virtual void setIsOuterNet(bool value) { mIsOuterNet = value; }

    // Reads "config.xml" from the resource root, once: after a complete read
    // a second call does nothing. A missing or malformed file goes to the
    // detailed error report; a missing or unreadable element shows the
    // message box (title "error") and stops the read there.
    void LoadConfigXML();

    // Shows "can not find network" when `element` has no `network` child;
    // does nothing for a null element.
    void LoadNetworkConfig(const tinyxml2::XMLElement* element);

    // Applies the `net` child of `element` whose attribute `id` equals `id`:
    // ip, port and update url (the login address is not touched).
    void LoadNetById(const tinyxml2::XMLElement* element, int id);

    static constexpr int kDefaultLoginPort = 8020;
    static constexpr int kDefaultPort = 8001;

protected:
    SystemConfig();

private:
    std::string mLoginIp;
    int mLoginPort = kDefaultLoginPort;
    std::string mIp;
    int mPort = kDefaultPort;
    std::string mUpdateUrl;
    bool mDisplayStat = true;
    bool mReadConfigFile = false;
    int mVersionNo = 0;
    int mSdkType = 0;
    bool mIsOuterNet = false;

    static SystemConfig* sInstance;
};
