/*
 * Adds the agent, obstacle and surface to the registry; another component that content should name
 * belongs in this list too.
 */
#include "platform/navigation/NavigationTypes.h"

#include "platform/content/TypeRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"

namespace quietus {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavMeshAgent, NavMeshObstacle, NavMeshSurface>();
}

} // namespace quietus
