#include "ui/screens/widgets/RawImageBackgroundMover.h"

#include "platform/content/Describe.h"
#include "platform/object/Statics.h"
#include "platform/time/Time.h"
#include "platform/ui/RawImage.h"

namespace quietus {
namespace {

struct SharedBackgroundScroll {
    float XRawPos = 0.f;
    float YRawPos = 0.f;
    int AmountOfOpenedPanels = 0;
};

} // namespace

void RawImageBackgroundMover::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _movementDirection, _movementSpeed, _image);
    if (!_image) {
        fields.Needs<RawImage>(); // what it then scrolls; needs are judged once the fields are read
    }
    fields.MayBeEmpty(_image);
}

void RawImageBackgroundMover::OnCreate() {
    if (!_image) {
        _image = GetComponent<RawImage>();
    }
}

void RawImageBackgroundMover::OnEnable() {
    ++Statics::Get<SharedBackgroundScroll>().AmountOfOpenedPanels;
}

void RawImageBackgroundMover::OnDisable() {
    --Statics::Get<SharedBackgroundScroll>().AmountOfOpenedPanels;
}

// The offset wraps at one tile, where it looks the same, so that it keeps its precision in a long run.
void RawImageBackgroundMover::OnFrame() {
    SharedBackgroundScroll& scroll = Statics::Get<SharedBackgroundScroll>();
    const float step = _movementSpeed * Time::DeltaTime() / static_cast<float>(scroll.AmountOfOpenedPanels);
    scroll.XRawPos = std::fmod(scroll.XRawPos - _movementDirection.x * step, 1.f);
    scroll.YRawPos = std::fmod(scroll.YRawPos - _movementDirection.y * step, 1.f);
    _image->SetUvOffset({scroll.XRawPos, scroll.YRawPos});
}

} // namespace quietus
