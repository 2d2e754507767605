/*
 * Decodes a view's three boxes and then its grid cells from Shift-JIS, joining them with the
 * separators the layout gives.
 */
#include "export/view_utf8.h"

#include "text/cp932.h"

namespace pomu {

std::string ViewAsUtf8(const RecordViewTexts& view, const ViewLayout& layout) {
    std::string out;
    out.reserve(4096);
    for (const std::string* box : {&view.operationName, &view.turnOrFormation, &view.comment}) {
        out += Cp932ToUtf8(*box);
        out += layout.afterBox;
    }
    for (const auto& row : view.cells) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Separators go between cells, so a row ends with afterRow alone.
            if (column > 0) out += layout.betweenCells;
            out += Cp932ToUtf8(row[column]);
        }
        out += layout.afterRow;
    }
    return out;
}

}  // namespace pomu
