#include "record_file/game_in_progress_claim.h"

#include "record_file/game_record_file.h"

namespace vandrel {

QString GameInProgressClaimPath(const QString& dataFolder) {
    // Not the saves' lock: this game's own saves take that one while it holds the claim.
    return GameInProgressPath(dataFolder) + QStringLiteral(".running.lock");
}

GameInProgressClaim::GameInProgressClaim(const QString& dataFolder)
    : lock_(GameInProgressClaimPath(dataFolder)), outcome_(lock_.Lock(0)) {}

}  // namespace vandrel
