#pragma once
// The cl message that travels with each message id, by direction: ids are
// counted per direction, so 1022, 1040 and 1181 name one message on the way
// to the server and another on the way to the client. For logs and for
// peers that need to parse a body by its id. Any thread: the tables are
// constant.

// The message a client sends with `msg_cmd` ("CltAskLoginQue" for 1020), or
// null for an id without one (the heartbeat 1001 has no body).
const char* FindRequestMessageName(int msg_cmd);

// The message a server sends with `msg_cmd` ("CltAskLoginRep" for 1021), or
// null for an id the client has no handler for.
const char* FindServerMessageName(int msg_cmd);
