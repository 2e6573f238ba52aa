// The formation data's answer to the server's answer to a formation change,
// which the battle facade hands on. Registered at static initialisation;
// main thread.
#include "battle/maps/cvCardLayoutData.h"
#include "battle/view/kxFormationAnswerPort.h"

namespace {

class FormationAnswers : public kxFormationAnswerPort {
public:
    FormationAnswers() { kxFormationAnswerPort::Register(this); }
    ~FormationAnswers() override {
        if (kxFormationAnswerPort::Get() == this) kxFormationAnswerPort::Register(nullptr);
    }

    void FormationAnswer(bool ok, int petId) override {
        cvCardLayoutData::ShareCardLayoutDataIns()->SetChangePet(ok, petId);
    }
};

FormationAnswers g_formationAnswers;

}  // namespace
