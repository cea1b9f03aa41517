#pragma once

#include "core/data/FieldKey.h"
#include "platform/object/Log.h"

namespace quietus {

// No balance, level or piece count is ever negative; one that a damaged save holds becomes 0.
inline void RepairStoredCount(FieldKey<int>& count) {
    if (count.Value() < 0) {
        Log::Warning("The stored \"{}\" of \"{}\" is {}; using 0", count.Key(), count.FileName(), count.Value());
        count.File().KeepAsDamaged(count.Key());
        count.SetValue(0);
    }
}

} // namespace quietus
