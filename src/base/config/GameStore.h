#pragma once
// The client settings that outlive a run: the remembered login, the
// quick-start account, the last server, the sound switches and the skill-bar
// side. Held in memory, read once from the user-defaults store at start-up
// (`LoadRMS`) and written back and flushed by `SaveRMS`. Passwords are held
// only in their MD5 form (32 lower-case hexadecimal digits) or empty.
#include <string>

class GameStore {
public:
    static GameStore* GetInst();
    virtual ~GameStore() = default;

    virtual const std::string& getLastLoginUsername() { return m_lastLoginUsername; }
    virtual void setLastLoginUsername(const std::string& value) { m_lastLoginUsername = value; }
    virtual const std::string& getLastLoginPassword() { return m_lastLoginPassword; }
    // Takes the MD5 form or the empty text; anything else is refused and stored empty.
    virtual void setLastLoginPassword(const std::string& md5);
    virtual bool getIsRememberPwd() { return m_isRememberPwd; }
    virtual void setIsRememberPwd(bool value) { m_isRememberPwd = value; }
    virtual const std::string& getOneKeyUsername() { return m_oneKeyUsername; }
    virtual void setOneKeyUsername(const std::string& value) { m_oneKeyUsername = value; }
    virtual const std::string& getOneKeyPassword() { return m_oneKeyPassword; }
    // Takes the MD5 form or the empty text; anything else is refused and stored empty.
    virtual void setOneKeyPassword(const std::string& md5);
    virtual int getLastSelectedServerXMLId() { return m_lastSelectedServerXMLId; }
    virtual void setLastSelectedServerXMLId(int value) { m_lastSelectedServerXMLId = value; }
    virtual const std::string& getLastSelectedServerName() { return m_lastSelectedServerName; }
    virtual void setLastSelectedServerName(const std::string& value) { m_lastSelectedServerName = value; }
    virtual int getLastSelectedServerId() { return m_lastSelectedServerId; }
    virtual void setLastSelectedServerId(int value) { m_lastSelectedServerId = value; }
    virtual const std::string& getLastSelectedServerAddr() { return m_lastSelectedServerAddr; }
    virtual void setLastSelectedServerAddr(const std::string& value) { m_lastSelectedServerAddr = value; }
    virtual int getLastSelectedServerPort() { return m_lastSelectedServerPort; }
    virtual void setLastSelectedServerPort(int value) { m_lastSelectedServerPort = value; }
    virtual const std::string& getLastSelectedLoginIp() { return m_lastSelectedLoginIp; }
    virtual void setLastSelectedLoginIp(const std::string& value) { m_lastSelectedLoginIp = value; }
    virtual int getLastSelectedLoginPort() { return m_lastSelectedLoginPort; }
    virtual void setLastSelectedLoginPort(int value) { m_lastSelectedLoginPort = value; }
    virtual int getLastSelectedCharacterId() { return m_lastSelectedCharacterId; }
    virtual void setLastSelectedCharacterId(int value) { m_lastSelectedCharacterId = value; }
    virtual int getIsOpenBackgroundMusic() { return m_isOpenBackgroundMusic; }
    virtual void setIsOpenBackgroundMusic(int value) { m_isOpenBackgroundMusic = value; }
    virtual int getIsOpenGameEffect() { return m_isOpenGameEffect; }
    virtual void setIsOpenGameEffect(int value) { m_isOpenGameEffect = value; }
    virtual int getPosOfSkillSheet() { return m_posOfSkillSheet; }
    virtual void setPosOfSkillSheet(int value) { m_posOfSkillSheet = value; }

    void LoadRMS();
    // Writes every stored field and flushes the store to its file.
    void SaveRMS();
    void LoadMutualData();
    void SaveMutualData();
    void LoadConfigureData() {}
    void SaveConfigureData() {}

    // Whether a text is an MD5 form: 32 lower-case hexadecimal digits.
    static bool IsMd5Form(const std::string& text);

protected:
    GameStore() = default;

private:
    std::string m_lastLoginUsername;
    std::string m_lastLoginPassword;
    bool m_isRememberPwd = true;
    std::string m_oneKeyUsername;
    std::string m_oneKeyPassword;
    int m_lastSelectedServerXMLId = -1;
    std::string m_lastSelectedServerName;
    int m_lastSelectedServerId = 0;
    std::string m_lastSelectedServerAddr;
    int m_lastSelectedServerPort = 0;
    std::string m_lastSelectedLoginIp;
    int m_lastSelectedLoginPort = 0;
    int m_lastSelectedCharacterId = 0;
    int m_isOpenBackgroundMusic = 1;
    int m_isOpenGameEffect = 1;
    int m_posOfSkillSheet = 1;
};
