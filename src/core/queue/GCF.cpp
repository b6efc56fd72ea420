/*
 * Rate-limits malloc_trim, which returns free heap pages to the system, through one shared
 * timestamp.
 */
#include "core/queue/GCF.h"

#include <malloc.h>

#include "core/clock/Clocks.h"
#include "core/queue/Delay.h"

namespace Dravik {

void GCF::Collect() {
    const int64_t since = Clocks::time() - lastCleanTime;
    if (since >= 2) {
        lastCleanTime = Clocks::time();
        ++collections;
        malloc_trim(0);
    } else if (since == 1) {
        // With the last trim at 10, a request at 11 is retried at 12, where the difference is 2.
        CollectLate(1);
    }
}

void GCF::CollectLate(float) { Delay::CallIn(&GCF::Collect, 1); }

}  // namespace Dravik
