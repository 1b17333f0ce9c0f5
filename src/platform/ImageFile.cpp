/*
 * Collects the pixels of an image into one buffer, three bytes each, and writes it after a short
 * text header.
 */
#include "platform/ImageFile.h"

#include <fstream>
#include <vector>

namespace brusvel {

bool SavePpm(TImage& image, const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << image.Width() << ' ' << image.Height() << "\n255\n";
    const TColor* pixel = image.Bits();
    std::vector<char> bytes;
    bytes.reserve(std::size_t(image.Width()) * std::size_t(image.Height()) * 3);
    // The bytes go out red, green, blue: 0x123456 becomes 12 34 56.
    for (std::int64_t i = 0, count = std::int64_t(image.Width()) * image.Height(); i < count; ++i, ++pixel)
        for (int shift : {16, 8, 0})
            bytes.push_back(char((*pixel >> shift) & 0xff));
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file.flush());
}

} // namespace brusvel
