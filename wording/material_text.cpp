#include "wording/material_text.h"

namespace grafokhod {

std::string PictureTooLargeText(const std::string& name, int width, int height, int largest)
{
    return "рисунок «" + name + "» вышел бы размером " + std::to_string(width) + " × " + std::to_string(height) +
           " пикселей, а больше " + std::to_string(largest) +
           " по стороне не рисуется; выберите другой --seed или меньше вершин (--vertices)";
}

}  // namespace grafokhod
