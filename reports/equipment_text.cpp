#include "reports/equipment_text.h"

#include "record/tables.h"

namespace pomu {

namespace {

// '?' and the decimal index, filled with spaces to `width` bytes and cut to it.
std::string UnknownIndexText(std::int32_t index, std::size_t width) {
    std::string text(1, '?');
    text += std::to_string(index);
    text.resize(width, ' ');
    return text;
}

}  // namespace

std::string LoaderText(std::int32_t index) {
    if (index == kNoLoader) return std::string(LoaderNames[14]);
    if (index >= 0 && index < static_cast<std::int32_t>(LoaderNames.size())) {
        return std::string(LoaderNames[index]);
    }
    return UnknownIndexText(index, 4);
}

std::string WeaponText(std::int32_t index) {
    if (index == kEmptyWeaponSlot) return std::string(WeaponNames[56]);
    if (index >= 0 && index < static_cast<std::int32_t>(WeaponNames.size())) {
        return std::string(WeaponNames[index]);
    }
    return UnknownIndexText(index, 7);
}

}  // namespace pomu
