#pragma once

#include "platform/math/Color.h"
#include "platform/object/Layer.h"
#include "platform/object/Ref.h"

namespace quietus {

// Small conveniences over the platform's own types.
struct EngineExtension {
    // True for no object, and for one that has been destroyed.
    template <class T>
    static bool IsNull(const Ref<T>& object) {
        return !object;
    }

    static constexpr bool IsInLayerMask(int layer, LayerMask mask) {
        return layer >= 0 && layer < Layer::kMaxCount && mask.Contains(Layer{layer});
    }

    static constexpr Color SetAlpha(const Color& color, float alpha) { return color.WithAlpha(alpha); }
};

struct Math {
    // Folds an angle of 0 to 360 degrees into -180 to 180.
    static constexpr float ResetAngle(float degrees) { return degrees >= 180.f ? degrees - 360.f : degrees; }
};

} // namespace quietus
