// Shows a sprite or, without one, a rounded rectangle in its style. Either can be shown in part, as a gauge.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Theme.h"

namespace quietus {

// Where a partly filled image grows from. `Radial` goes clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

class Image final : public Graphic {
public:
    void Describe(FieldVisitor& fields) override;

    Color Tint() const override { return _style.color; }
    void SetTint(const Color& tint) override { _style.color = tint; }

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Ref<Sprite>& sprite) { _sprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    ShapeStyle& Style() { return _style; }

    void Paint(Painter& painter) const override;

private:
    void PaintIn(Painter& painter, const Rect& area) const;
    void PaintWedge(Painter& painter, const Rect& area) const;
    void PaintSliced(Painter& painter, const Rect& area) const;
    Rect FilledPart(const Rect& area) const;

    ShapeStyle _style;
    Ref<Sprite> _sprite;
    bool _stretch = false; // a sprite keeps its proportions unless set
    float _slice = 0.f;    // above 0, a sprite's outer thirds keep this size and only its middle stretches
    FillFrom _fillFrom = FillFrom::Left;
    float _fillAmount = 1.f;
};

} // namespace quietus
