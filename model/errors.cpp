/*
 * Composes the message texts of two failures and punctuates a message for the error box.
 */
#include "model/errors.h"

namespace grafokhod {

ConvertError::ConvertError(const std::string& text)
    : Error("'" + text + "' is not a valid integer value")
{ }

ListIndexError::ListIndexError(int index)
    : Error("List index out of bounds (" + std::to_string(index) + ")")
{ }

std::string ErrorBoxText(const std::string& message)
{
    if (message.empty())
        return message;
    // Compared unsigned, a Cyrillic letter's final byte, 0x80 or more, ranks above "." instead of
    // negative.
    const auto last = static_cast<unsigned char>(message.back());
    if (last > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

}  // namespace grafokhod
