/*
 * Turns the authored colour, width and mode into the look that MeshRenderer submits, and keeps the
 * outline in the Enabled list where FindOutline searches.
 */
#include "platform/render/Outline.h"

#include "platform/content/Describe.h"
#include "platform/render/frame/DrawQueue.h"
#include "platform/render/frame/Enabled.h"
#include "platform/render/material/Material.h"

namespace quietus {

void Outline::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _mode, _color, _width, _silhouette);
    fields.MayBeEmpty(_silhouette);
}

OutlineLook Outline::Look() const {
    constexpr float kWorldUnitsPerWidth = 0.04f;
    constexpr Color kWash{0.55f, 0.45f, 0.55f, 0.55f}; // darker than the line, to show on walls of any colour
    // Below a width of 1 the line fades as it thins: 0.5 with an alpha of 0.8 gives a presence of
    // 0.4.
    const float presence = _color.a * Clamp01(_width);
    const Color fill = _silhouette ? _silhouette->Tint() : _color.WithAlpha(presence) * kWash;
    return {_color.WithAlpha(presence), fill, _width * kWorldUnitsPerWidth, _mode == Mode::OnlyWhereHidden};
}

void Outline::OnEnable() {
    Enabled<Outline>::Add(*this);
}

void Outline::OnDisable() {
    Enabled<Outline>::Remove(*this);
}

} // namespace quietus
