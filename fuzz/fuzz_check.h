#pragma once

#include <cstdio>
#include <cstdlib>

// A property the fuzzed code broke: a finding, like a crash.
inline void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}
