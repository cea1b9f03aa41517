#pragma once

#include "platform/content/FieldReader.h"

// A level is one short file: a floor plan drawn in characters and a list of placed things (docs/levels.md). It is
// expanded into an ordinary template when first used, so its name goes wherever a template's does.

namespace quietus {

bool IsLevelFile(const FieldReader& document);
// Throws `ContentError`, naming the file and the place.
Json ExpandLevelFile(const FieldReader& document);

} // namespace quietus
