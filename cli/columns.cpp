/*
 * Lays rows of text out as a table in two passes: one measures the columns, the other pads and
 * prints.
 */
#include "cli/columns.h"

#include <QString>

#include <algorithm>
#include <ostream>

namespace grafokhod {

void PrintColumns(const std::vector<std::vector<std::string>>& rows, std::ostream& out)
{
    std::vector<qsizetype> widths;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Grows as longer rows turn up, so rows may differ in length.
            if (widths.size() <= i)
                widths.push_back(0);
            widths[i] = std::max(widths[i], QString::fromStdString(row[i]).size());
        }
    for (const auto& row : rows) {
        QString line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const QString cell = QString::fromStdString(row[i]);
            // A row's last cell stays unpadded.
            line += i + 1 < row.size() ? cell.leftJustified(widths[i] + 2) : cell;
        }
        out << line.trimmed().toStdString() << '\n';
    }
}

}  // namespace grafokhod
