/*
 * Turns a press of the back key into a click on this node's button, provided that the topmost hit
 * at the button's centre is the button's node or lies inside it. The frame of the last taken press
 * is shared by all callers.
 */
#include "ui/screens/widgets/BackKey.h"

#include "platform/content/Describe.h"
#include "platform/input/Input.h"
#include "platform/object/Statics.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"

#include <utility>

namespace quietus {
namespace {

struct LastBackPress {
    std::int64_t frame = -1;
};

} // namespace

bool BackKey::TakePress() {
    // The first caller in frame 120 swaps out an older number and gets true; the second swaps out
    // 120 and gets false.
    return Input::KeyPressed(Key::Escape) &&
           std::exchange(Statics::Get<LastBackPress>().frame, Time::FrameCount()) != Time::FrameCount();
}

void BackKey::Describe(FieldVisitor& fields) {
    fields.Needs<Button>();
}

void BackKey::OnFrame() {
    // TakePress comes last because it uses up the press: a covered button must leave it for
    // others.
    if (Input::KeyPressed(Key::Escape) && IsUncovered() && TakePress()) {
        GetComponent<Button>()->Click();
    }
}

bool BackKey::IsUncovered() const {
    const Ref<Node> hit = EventSystem::TopHit(RectTransform::WorldAreaOf(GetNode()).Center());
    return hit && hit->IsInside(GetNode());
}

} // namespace quietus
