#pragma once
// What the game world asks of the game core first in each frame: pump the
// network (dispatch the received messages, send the heartbeat) and let the
// login facade's watch see the answers it brought. The game core registers
// the answer at static initialisation; without one nothing is pumped.
// The game world asks it only while the game's services are registered.
class GameWorldNetworkPort {
public:
    virtual ~GameWorldNetworkPort() = default;

    // The frame's network pump: dispatches received messages, sends the heartbeat.
    virtual void PumpNetwork(float /*dt*/) {}

    // Not owned; null restores the do-nothing answer.
    static void Register(GameWorldNetworkPort* port);
    // The registered answer, or the do-nothing one; never null.
    static GameWorldNetworkPort* Get();
};
