// Any bytes as GraphML: read without a crash, and stored and written back to the
// same graph file when accepted.
#include <cstdint>
#include <string>

#include "fuzz/exchange_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 8192)
        return 0;
    grafokhod::fuzzing::CheckRoundTrip(std::string(reinterpret_cast<const char*>(data), size), grafokhod::ReadGraphMl,
                                       grafokhod::WriteGraphMl);
    return 0;
}
