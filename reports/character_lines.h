#pragma once

#include <string>

#include "record/character_sheet.h"
#include "reports/line_end.h"

namespace pomu {

// Appends the rest of one character's lines after its name field: the six ability groups and a
// line end to `ability`, the loader, the four weapon slots and a line end to `equipment`.
void WriteCharacterLines(const CharacterSheet& sheet, std::string& ability, std::string& equipment,
                         LineEnd lineEnd = LineEnd::kLf);

}  // namespace pomu
