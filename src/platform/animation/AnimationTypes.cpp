/*
 * Adds the animation folder's asset and component types to the registry that is passed in, in a
 * single call.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/TypeRegistry.h"

namespace quietus {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationLibrary, Animator, AnimatorController>();
}

} // namespace quietus
