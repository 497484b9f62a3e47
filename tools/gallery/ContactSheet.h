#pragma once

#include <string>
#include <vector>

namespace gallery {

struct Print {
    std::string caption;
    std::string file;
};

/// Writes a picture of the prints in rows of `columns`, each `width` pixels wide. Throws when it cannot.
void writeContactSheet(const std::string& file, const std::vector<Print>& prints, int columns, int width);

}  // namespace gallery
