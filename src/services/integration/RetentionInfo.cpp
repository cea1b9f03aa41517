#include "services/integration/RetentionInfo.h"

#include "core/data/FieldKey.h"
#include "platform/object/Log.h"
#include "platform/object/Statics.h"
#include "platform/time/Calendar.h"
#include "services/analytics/EventsLogger.h"
#include "services/integration/DataSaveInfo.h"

namespace quietus::apps {
namespace {

struct RetentionState {
    int day = 0;
};

// The date of the first launch, which is today unless a readable one is saved. One that cannot be read is damage in
// the save, set aside and taken for a missing one.
DateTime Login() {
    FieldKey<std::string> firstLogin{"FirstLogin", DataSaveInfo::FileName};
    if (firstLogin.HasValue()) {
        if (const std::optional<DateTime> date = DateTime::Parse(firstLogin.Value())) {
            return *date;
        }
        Log::Warning("The login is not available to Parse Datetime!...");
        firstLogin.File().KeepAsDamaged(firstLogin.Key());
    }
    const DateTime today = Calendar::UtcNow().Date();
    firstLogin.SetValue(today.ToString());
    return today;
}

} // namespace

void RetentionInfo::Initialize() {
    const DateTime firstLogin = Login();
    Statics::Get<RetentionState>().day = (Calendar::UtcNow() - firstLogin).Days();
}

void RetentionInfo::SendLoginEvent() {
    EventsLogger::CustomEvent(fmt::format("KPI:Retention{}", RetentionDay()));
}

int RetentionInfo::RetentionDay() {
    return Statics::Get<RetentionState>().day;
}

} // namespace quietus::apps
