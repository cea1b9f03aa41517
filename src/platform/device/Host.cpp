/*
 * Keeps the one current host, which starts as a scripted host stored beside the pointer. The
 * pointer owns nothing, so a real host must be unset before it is destroyed.
 */
#include "platform/device/Host.h"

#include "platform/device/ScriptedHost.h"
#include "platform/object/Statics.h"

namespace quietus {
namespace {

struct CurrentHost {
    ScriptedHost standIn;
    Host* host = &standIn;
};

} // namespace

Host& Host::Current() {
    return *Statics::Get<CurrentHost>().host;
}

void Host::SetCurrent(Host* host) {
    CurrentHost& current = Statics::Get<CurrentHost>();
    current.host = host ? host : &current.standIn;
}

} // namespace quietus
