#pragma once
// A notification port that writes down every report of the engine, one line
// each (the state type and its numbers, objects appearing and disappearing,
// alerts, results), and passes the reports on to whoever listens.
#include <functional>
#include <string>
#include <vector>

#include "ai/Notification.h"

namespace battlekit {

class RecordingNotification : public ai::Notification {
public:
    void UpdateActorDirectionNotify(int uid, int kind, const ai::Point& direction) override;
    void UpdateActorStateNotify(int uid, int kind, ai::State* state, bool transient) override;
    void AlertMessageNotify(int level, const char* text) override;
    void UpdateBattleObjectAppearNotify(ai::Object* object) override;
    void UpdateBattleObjectDisappearNotify(ai::Object* object) override;
    void TransferToNextTollGate() override;
    void UpdateBattleResultNotify(int result) override;

    // The line a state report is written as, e.g. "state 21/6 strike dmg=95 hit=4".
    static std::string Describe(int uid, int kind, const ai::State* state, bool transient);
    int Count(const std::string& prefix) const;

    bool record = true;
    std::vector<std::string> lines;
    int firstResult = -1;
    int resultReports = 0;
    std::function<void(int, int, ai::State*, bool)> onState;
    std::function<void(ai::Object*)> onAppear;
    std::function<void(ai::Object*)> onDisappear;
    std::function<void(int)> onResult;

private:
    void Write(std::string line) {
        if (record) lines.push_back(std::move(line));
    }
};

}  // namespace battlekit
