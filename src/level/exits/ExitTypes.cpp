/*
 * Adds the exit components to a type registry; PrizeExit has a protected constructor, so its
 * subclasses are listed instead.
 */
#include "level/exits/ExitTypes.h"

#include "level/exits/DropableTimer.h"
#include "level/exits/PrizeExit.h"
#include "level/exits/TrainExit.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterExitTypes(TypeRegistry& types) {
    types.Add<Door, TrainExit, TrainEnterence, Pedestal, SafeExit, DropableTimer>();
}

} // namespace quietus
