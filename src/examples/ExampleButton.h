#pragma once

#include "platform/object/Callback.h"

namespace quietus {

class Button;

// Has a click on the button start one of an example's actions. The examples run without buttons too (a test or a
// console can call the actions), so a scene that gives none leaves the action unconnected.
void StartOnClick(const Ref<Button>& button, Callback<> action);

} // namespace quietus
