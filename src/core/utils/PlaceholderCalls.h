#pragma once
// Stand-ins for parts of the game that are not built yet record here that
// they were called, so the flow that calls them can be followed and tested.
#include <string>
#include <vector>

void RecordPlaceholderCall(const std::string& name);
// Calls recorded since the last clear, oldest first (at most the last 10 000).
std::vector<std::string> PlaceholderCalls();
int PlaceholderCallCount(const std::string& name);
void ClearPlaceholderCalls();
