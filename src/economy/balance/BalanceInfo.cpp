#include "economy/balance/BalanceInfo.h"

#include "platform/content/Describe.h"

namespace quietus {

void BalanceInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsTestMode, _name);
    fields("TestValue", TestValue, kAnyAmount);
}

} // namespace quietus
