// Every API record of the game-server client, in one include.
#pragma once

#include "server_client/ApiAccountRecords.h"
#include "server_client/ApiEventRecords.h"
#include "server_client/ApiSocialRecords.h"
#include "server_client/ApiStorageRecords.h"
