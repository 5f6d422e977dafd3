// Table rows print as their names in test listings (ctest -N, failures),
// rather than as byte dumps of the row.
#pragma once

#include <ostream>
#include <utility>

namespace grafokhod::row_name {

template <typename Row, typename = decltype(std::declval<const Row&>().name)>
std::ostream& operator<<(std::ostream& os, const Row& row)
{
    return os << row.name;
}

}  // namespace grafokhod::row_name
