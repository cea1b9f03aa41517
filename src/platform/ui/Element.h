// The interface flattened into drawing order. Drawing, hit tests and inspection all work from this one list, so that
// they cannot disagree.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <vector>

namespace quietus {

class Canvas;
class Mask;
class Node;

// A shown node with what it inherits. It is good until game code next runs.
struct Element {
    Node* node = nullptr;
    const Canvas* canvas = nullptr; // the nearest
    Color shade;                    // multiplies its colours
    bool blocksRaycasts = true;
    std::vector<const Mask*> masks;

    // Bottom first.
    static std::vector<Element> OnScreen();
    static std::vector<Element> Under(const Canvas& root);

    bool IsHitTarget() const;
    bool IsHitAt(Vec2 surfacePoint) const;
};

} // namespace quietus
