// Any bytes in one of the exchange formats (the build names its reader and
// writer: fuzz_edge_list, fuzz_csv, fuzz_graphml, fuzz_dot): read without a
// crash, and stored and written back to the same graph file when accepted.
#include <cstdint>
#include <string>

#include "fuzz/exchange_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (4u << 20))
        return 0;
    grafokhod::fuzzing::CheckRoundTrip(std::string(reinterpret_cast<const char*>(data), size),
                                       grafokhod::GRAFOKHOD_FUZZ_READER, grafokhod::GRAFOKHOD_FUZZ_WRITER);
    return 0;
}
