#include <cstdio>

#include "support/console.h"

namespace pomu {

void WriteText(Stream stream, std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stream == Stream::kOut ? stdout : stderr);
}

}  // namespace pomu
