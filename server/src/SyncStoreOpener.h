#pragma once

#include "ServerConfig.h"
#include "SyncRelay.h"

// Opens the store the settings name: PostgreSQL for a --store address, else the SQLite file.
SyncRelay::StoreOpener syncStoreOpener(const ServerConfig &config);
