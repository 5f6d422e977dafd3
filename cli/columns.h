// Rows of text printed as columns, for the tables of the command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace grafokhod {

// Prints rows as columns padded to their widths (counted in characters, not
// bytes), two blanks apart.
void PrintColumns(const std::vector<std::vector<std::string>>& rows, std::ostream& out);

}  // namespace grafokhod
