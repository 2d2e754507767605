#pragma once

#include "record/character_sheet.h"
#include "reports/line_writer.h"

namespace pomu {

// Writes the rest of one character's lines after its name field: the six ability groups and a
// line end to `ability`, the loader, the four weapon slots and a line end to `equipment`.
void WriteCharacterLines(const CharacterSheet& sheet, LineWriter& ability, LineWriter& equipment);

}  // namespace pomu
