#pragma once
// The link port on the test relay's pseudo-terminal, as the transfer tests
// open and close it.
class CLinkPrompts;
class CTestRelay;

// The speed of the transfer tests' link, in baud.
inline constexpr int kBaud = 19200;

// Starts the relay and opens the port on it at 19200 baud, 8N1, with the
// prompts given; a test that fails here has a fatal failure.
void OpenRelayPort(CTestRelay& relay, CLinkPrompts& prompts);
// Closes the port, forgets the prompts and any linked view, stops the relay.
void CloseRelayPort(CTestRelay& relay);
