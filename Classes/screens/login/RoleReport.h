#pragma once

#include <string>

#include "Classes/net/XmlServerListMap.h"

struct SyncedValues;

/// The player and the server, as the JSON object that the channel SDK wants.
std::string describeRole(const SyncedValues& player, const XmlServerListMap::ServerInfo& server);

/// Tells the channel SDK and the analytics service who has entered which server.
void reportRole(const SyncedValues& player, const XmlServerListMap::ServerInfo& server);
