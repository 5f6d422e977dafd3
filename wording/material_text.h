// The teacher's materials' refusals in Russian: what of an exercise set
// cannot be made, and what to do instead.
#pragma once

#include <string>

namespace grafokhod {

// A picture of an exercise (name inside the set, "01/07.png") that would be
// width × height pixels, more than `largest` on a side.
std::string PictureTooLargeText(const std::string& name, int width, int height, int largest);

}  // namespace grafokhod
