// Scales the game's icon, as baked among the media, to the sizes that desktops look for.
// Usage: icon-sizes ATLAS OUTPUT NAME SIZE... writes OUTPUT/SIZExSIZE/apps/NAME.png for each size.

#include "platform/desktop/SdlImages.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Bitmap;

// Binary mode keeps the bytes of a PNG free of line-ending translation. An empty file gives an
// empty string, and one that cannot be opened throws.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The atlas's only picture, on the square that it was trimmed from.
Bitmap loadIcon(const std::filesystem::path& atlasFile) {
    pugi::xml_document document;
    if (!document.load_file(atlasFile.c_str()))
        throw std::runtime_error("cannot read " + atlasFile.string());
    const pugi::xml_node atlas = document.child("TextureAtlas");
    const pugi::xml_node picture = atlas.child("SubTexture");
    // A second SubTexture would leave it open which picture is the icon, so both none and several
    // are refused.
    if (!picture || picture.next_sibling("SubTexture"))
        throw std::runtime_error(atlasFile.string() + " should hold exactly one picture");

    // The page's name in the atlas is taken relative to the folder of the atlas, not to the
    // working directory.
    const std::filesystem::path pageFile = atlasFile.parent_path() / atlas.attribute("imagePath").value();
    const auto page = platform::desktop::SdlImages().decode(readFile(pageFile));
    if (!page)
        throw std::runtime_error("cannot decode " + pageFile.string());

    // A missing attribute reads as 0 here, so an atlas without x and y means the page's top left
    // corner.
    const int x = picture.attribute("x").as_int(), y = picture.attribute("y").as_int();
    const int width = picture.attribute("width").as_int(), height = picture.attribute("height").as_int();
    // The frame offsets are zero or negative in the atlas: frameX="-3" says that 3 empty columns
    // were trimmed at the left, so left becomes 3.
    const int left = -picture.attribute("frameX").as_int(), top = -picture.attribute("frameY").as_int();
    // Without a frame nothing was trimmed, and the picture's own width and height stand in for the
    // frame's.
    const int side = picture.attribute("frameWidth").as_int(width);
    // The row copy below does no checks of its own and relies on these bounds. With a side of 64,
    // a left of 3 and a width of 58, the picture ends at column 61 and fits; a width of 62 would
    // end at 65 and is refused.
    if (picture.attribute("frameHeight").as_int(height) != side || x < 0 || y < 0 ||
        x + width > page->width || y + height > page->height || left < 0 || top < 0 || left + width > side ||
        top + height > side)
        throw std::runtime_error(atlasFile.string() + " does not describe a square picture within its page");

    Bitmap icon = Bitmap::transparent(side, side);
    // Page and icon have rows of different lengths, so each row is copied on its own, at 4 bytes a
    // pixel. Whatever the picture does not cover stays transparent.
    for (int row = 0; row < height; ++row)
        std::copy_n(page->at(x, y + row), 4 * width, icon.at(left, top + row));
    return icon;
}

/// Each new pixel is the mean of the old pixels that it covers, in part or whole, weighed by how much.
std::vector<double> shrinkRows(const std::vector<double>& pixels, int width, int height, int newWidth) {
    // The sums below are added onto the zeros that the vector starts with. The cast comes first so
    // that the product is worked out in std::size_t rather than int.
    std::vector<double> result(static_cast<std::size_t>(newWidth) * height * 4);
    // Going from 5 pixels to 2, the step is 2.5. Column 0 covers 0 to 2.5 and takes pixels 0, 1
    // and 2 with the weights 0.4, 0.4 and 0.2; column 1 takes 0.2 of pixel 2 and 0.4 each of 3 and
    // 4. The weights of a column add up to 1, so brightness is kept.
    const double step = static_cast<double>(width) / newWidth;
    for (int column = 0; column < newWidth; ++column) {
        const double begin = column * step, end = begin + step;
        // Rounding can put the end of the last column a hair beyond the width; without the
        // minimum, the loop would then read past the row.
        for (int source = static_cast<int>(begin); source < std::min<double>(end, width); ++source) {
            const double weight =
                (std::min<double>(end, source + 1) - std::max<double>(begin, source)) / step;
            for (int row = 0; row < height; ++row) {
                for (int channel = 0; channel < 4; ++channel)
                    result[(static_cast<std::size_t>(row) * newWidth + column) * 4 + channel] +=
                        weight * pixels[(static_cast<std::size_t>(row) * width + source) * 4 + channel];
            }
        }
    }
    return result;
}

// Swaps rows and columns, so that shrinkRows, which only narrows, can also reduce the height. The
// width and height given are those of the input.
std::vector<double> transpose(const std::vector<double>& pixels, int width, int height) {
    std::vector<double> result(pixels.size());
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            for (int channel = 0; channel < 4; ++channel)
                result[(static_cast<std::size_t>(column) * height + row) * 4 + channel] =
                    pixels[(static_cast<std::size_t>(row) * width + column) * 4 + channel];
        }
    }
    return result;
}

/// The premultiplied square at another size, with straight alpha, as a file wants it.
Bitmap scaled(const Bitmap& icon, int size) {
    // Fractions are kept through both passes, so rounding happens once, at the end. Averaging
    // premultiplied colours also keeps transparent pixels from tinting the edges.
    std::vector<double> pixels(icon.pixels.begin(), icon.pixels.end());
    pixels = shrinkRows(pixels, icon.width, icon.height, size);
    // The first pass left size columns by the old height. Turned on its side, that is as wide as
    // the old height and size rows high, so this pass shrinks the other direction; the last
    // transpose turns the picture upright again.
    pixels = shrinkRows(transpose(pixels, size, icon.height), icon.height, size, size);
    pixels = transpose(pixels, size, size);

    Bitmap result = Bitmap::transparent(size, size);
    for (std::size_t pixel = 0; pixel < result.pixels.size(); pixel += 4) {
        const double alpha = pixels[pixel + 3];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Undoes the premultiplication: a colour of 64 under an alpha of 128 gives 127.5,
            // which is rounded to 128. A fully transparent pixel becomes black rather than a
            // division by zero.
            const double straight = alpha > 0 ? pixels[pixel + channel] * 255 / alpha : 0;
            result.pixels[pixel + channel] =
                static_cast<std::uint8_t>(std::clamp(std::lround(straight), 0L, 255L));
        }
        result.pixels[pixel + 3] = static_cast<std::uint8_t>(std::clamp(std::lround(alpha), 0L, 255L));
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    // The program's name, the three fixed arguments and at least one size make five. Wrong usage
    // exits with 2, a failure during the work with 1.
    if (argc < 5) {
        std::cerr << "Usage: " << argv[0] << " ATLAS OUTPUT NAME SIZE...\n";
        return 2;
    }
    try {
        const Bitmap icon = loadIcon(argv[1]);
        // Sizes are handled in turn, so the files written before a bad size remain.
        for (int argument = 4; argument < argc; ++argument) {
            const std::string_view text = argv[argument];
            int size = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
            // from_chars stops at the first character that is no digit, so the check of end
            // refuses "64px". Sizes above the icon's own are refused because the scaling only
            // shrinks.
            if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > icon.width)
                throw std::runtime_error("cannot scale a picture of " + std::to_string(icon.width) +
                                         " pixels to " + argv[argument]);
            const std::string side = std::to_string(size);
            const std::filesystem::path folder =
                std::filesystem::path(argv[2]) / (side + "x" + side) / "apps";
            std::filesystem::create_directories(folder);
            platform::desktop::savePng(scaled(icon, size),
                                       (folder / (std::string(argv[3]) + ".png")).string());
        }
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
