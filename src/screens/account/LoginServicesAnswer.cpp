// The account screens' answer to the login facade: the registration screen it
// closes, the account form it fills and the server list it shows, each when
// open. Registered at static initialisation; main thread.
#include "core/cvLoginServices.h"
#include "screens/account/ServerListLayer.h"
#include "screens/account/cvRegistLayer.h"
#include "screens/account/cvZhuceLayer.h"
#include "ui/kxUIMgr.h"

namespace {

class LoginServicesAnswer : public cvLoginServices {
public:
    LoginServicesAnswer() { cvLoginServices::Register(this); }
    ~LoginServicesAnswer() override {
        if (cvLoginServices::Get() == this) cvLoginServices::Register(nullptr);
    }

    void CloseRegistrationScreen() override {
        if (cvZhuceLayer* registration = kxUIMgr::FindUI<cvZhuceLayer>()) registration->removeFromParent();
    }
    void FillAccountForm(const std::string& account, const std::string& password) override {
        if (cvRegistLayer* form = kxUIMgr::FindUI<cvRegistLayer>()) form->SetAccountAndPw(account, password);
    }
    void ShowServerList(eng::Array* servers) override {
        if (ServerListLayer* list = kxUIMgr::FindUI<ServerListLayer>()) list->UpdateServerList(servers);
    }
};

LoginServicesAnswer g_loginServicesAnswer;

}  // namespace
