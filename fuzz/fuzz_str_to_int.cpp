// Any text through the strict conversion, against the grammar of its rules.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/reference.h"
#include "model/convert.h"
#include "model/errors.h"

using namespace grafokhod;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> expected = reference::StrictInteger(text);
    try {
        const int value = StrToInt(text);
        if (!expected || *expected != value)
            std::abort();
        if (StrToInt(IntToStr(value)) != value)
            std::abort();
    } catch (const ConvertError& e) {
        // The message is read as a C string: it ends at a NUL in the text.
        const std::string message = "'" + text + "' is not a valid integer value";
        if (expected || std::string(e.what()) != message.substr(0, message.find('\0')))
            std::abort();
    }
    return 0;
}
