// Leaderboards, player profiles and friends. A leaderboard that does not exist yet is made
// on its first record write with the operator BEST; the debug route makes one with another.
// Records rank by score, highest first, then by who reached it first.
#pragma once

#include "tools/server/Router.h"
#include "tools/server/ServerContext.h"

namespace localserver {

class SocialService {
public:
    explicit SocialService(ServerContext& context) : context_(context) {}
    void Register(Router& router);

private:
    void RegisterLeaderboards(Router& router);
    void RegisterProfiles(Router& router);
    void RegisterFriends(Router& router);

    nlohmann::json ListRecords(const RequestContext& c, bool playerData, bool aroundOwner);
    nlohmann::json RecordJson(const std::string& leaderboardId, const std::string& ownerId,
                              std::int64_t score, std::int64_t rank, bool playerData);
    std::int64_t RankOf(const std::string& leaderboardId, const std::string& ownerId);
    nlohmann::json FriendData(const std::string& userId);
    int FriendState(const std::string& userId, const std::string& otherId);

    ServerContext& context_;
};

}  // namespace localserver
