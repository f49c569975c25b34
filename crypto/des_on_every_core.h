#pragma once

#include <cstddef>

#include "crypto/des.h"

namespace lantu {

// desBlocks with the blocks shared out among the hardware threads, one range
// each, when there are enough of them to pay for the threads; fewer stay on
// the calling thread. `out` may be `in`, or lie up to one block before it:
// then each block's result lands that far before the block. The result is
// the same bytes desBlocks gives.
void desBlocksOnEveryCore(const DesKeySchedule& schedule, const unsigned char* in,
                          unsigned char* out, std::size_t blocks);

}  // namespace lantu
