#pragma once

#include "SyncRelay.h"

#include <httplib.h>

// The relay's addresses under /sync/ on the services' HTTP server: reads each body up to its
// limit and stamps every answer with the relay's clock.
namespace SyncRoutes {
void install(httplib::Server &http, SyncRelay &relay);
// True for the one sync call that needs the services' own access token, not a log's token.
bool needsAccessToken(const httplib::Request &request);
} // namespace SyncRoutes
