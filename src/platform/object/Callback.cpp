/*
 * Backs `Owner::Forever` with one object obtained from `Statics`.
 */
#include "platform/object/Callback.h"

#include "platform/object/Statics.h"

namespace quietus {

Owner Owner::Forever() {
    struct WholeRun final : Object {};
    return Statics::Get<WholeRun>();
}

} // namespace quietus
