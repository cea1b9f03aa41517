/*
 * Describes the fields that all balances share and checks a curve against a lower bound.
 */
#include "economy/balance/BalanceInfo.h"

#include "platform/content/Describe.h"

#include <fmt/core.h>
#include <stdexcept>

namespace quietus {

void BalanceInfo::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, IsTestMode, _name);
    fields("TestValue", TestValue, kAnyAmount);
}

void BalanceInfo::RequireNoneBelow(double lowest) const {
    // `Least` covers all levels at once. With a bound of 0, a least of 0 passes and -0.5 throws.
    if (const float least = Least(); least < lowest) {
        throw std::invalid_argument(
            fmt::format("it gives as little as {}, and this field takes nothing below {}", least, lowest));
    }
}

} // namespace quietus
