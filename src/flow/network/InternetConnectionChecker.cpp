#include "flow/network/InternetConnectionChecker.h"

#include "platform/content/Describe.h"
#include "platform/object/Scenes.h"
#include "platform/time/Time.h"

namespace quietus {

void InternetConnectionChecker::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _checkTimeDelay);
}

void InternetConnectionChecker::OnCreate() {
    Scenes::KeepAcrossLoads(GetNode());
}

void InternetConnectionChecker::OnFrame() {
    _timer = Repeat(_timer + Time::UnscaledDeltaTime(), _checkTimeDelay);
}

} // namespace quietus
