#pragma once
// What the connection reports. Every notice is given on the network thread.

class NetClientListener {
public:
    virtual ~NetClientListener() = default;

    // The connect succeeded. Network thread.
    virtual void OnConnected() = 0;
    // The connect did not succeed in time, or failed (then right after
    // OnConnectionError). Network thread.
    virtual void OnConnectTimeout() = 0;
    // One whole frame: the 16 header bytes followed by `body_length` body
    // bytes. The bytes are valid only during the call. False when the
    // listener cannot take the frame (it says why in the log): the
    // connection is then closed, as for a frame too long. Network thread.
    virtual bool OnRecv(const void* frame, int body_length) = 0;
    // The connection was closed (by either side, or by a read or write
    // error, or a bad frame header); once per connection. The client still
    // answers IsConnected() true during this call, and false once it has
    // returned. Network thread.
    virtual void OnConnectClose() = 0;
    // The connect failed with the given error value. Network thread.
    virtual void OnConnectionError(unsigned int code, int value) = 0;
    // A text for the user about the connection. Network thread.
    virtual void ShowErrorString(const char* text) = 0;
};
