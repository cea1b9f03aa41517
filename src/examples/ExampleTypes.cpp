/*
 * Adds the example components to the registry that content looks types up in; a new example has to
 * be added here too.
 */
#include "examples/ExampleTypes.h"

#include "examples/EconomyExamples.h"
#include "examples/ExampleProgress.h"
#include "examples/ExampleScript.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterExampleTypes(TypeRegistry& types) {
    types.Add<BoxExample, StoreExample, BoxSlotExample, CardExample, RewardablePieceExample, UpgradeExample>();
    types.Add<ExampleProgress, ExampleScript>();
}

} // namespace quietus
