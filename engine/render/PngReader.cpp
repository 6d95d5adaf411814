/*
 * Turns PNG bytes, from a file or already in memory, into RGBA8 pixels or just a width and height.
 * The file entry points load the whole file through one helper and hand the bytes to the in-memory
 * ones, passing the path as the name used in errors. Both in-memory routes parse the header with
 * libpng and apply the same size check; only the full decode goes on to the pixels. Failures come
 * back as an empty optional or false, with the reason in `error`.
 */
#include "engine/render/PngReader.hpp"

#include <png.h>

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

std::string refusal(const std::string& where, const std::string& reason) {
    return where + ": not a readable PNG (" + reason + ")";
}

// libpng's simplified interface keeps its own error recovery inside the library, so no longjmp ever
// crosses our frames; a failure leaves its reason in `message`.
std::string reasonOf(const png_image& image) {
    // An empty message would leave the brackets in the refusal blank, so a general reason stands
    // in.
    return image.message[0] ? std::string(image.message) : std::string("damaged data");
}

// The sides and the pixel count are separate limits: 16384 x 1024 is exactly kMaxPixels and
// passes, while 16384 x 1025 is refused although each side is in range. `error` is written only on
// refusal.
bool checkSize(const png_image& image, const std::string& where, std::string& error) {
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(PngReader::kMaxSide) ||
        image.height > static_cast<png_uint_32>(PngReader::kMaxSide) ||
        static_cast<std::size_t>(image.width) * image.height > PngReader::kMaxPixels) {
        error = refusal(where, "size " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                                   " is past the limit");
        return false;
    }
    return true;
}

bool slurp(const std::filesystem::path& file, std::vector<std::uint8_t>& data, std::string& error) {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(file, ec);
    if (st.type() != std::filesystem::file_type::regular) {
        // not_found is tested before `ec`, because a missing path may set `ec` too and the plain
        // wording should win. A directory leaves `ec` clear and ends as "not a file".
        error = refusal(file.string(), st.type() == std::filesystem::file_type::not_found ? "no such file"
                                       : ec                                               ? ec.message()
                                                                                          : "not a file");
        return false;
    }
    // Checked before reading, so an oversized file is never loaded into memory. Exactly
    // kMaxFileBytes still passes.
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > PngReader::kMaxFileBytes) {
        error = refusal(file.string(), ec ? ec.message() : "the file is larger than any picture");
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A failed open sets the fail bit without the end-of-file bit, so it is reported here and not
    // as an empty file.
    if (!in && !in.eof()) {
        error = refusal(file.string(), "cannot read the file");
        return false;
    }
    return true;
}

}  // namespace

std::optional<PngImage> PngReader::decode(std::span<const std::uint8_t> data, const std::string& where,
                                          std::string& error) {
    if (data.empty()) {
        error = refusal(where, "empty file");
        return std::nullopt;
    }
    png_image image{};
    // libpng refuses the struct unless the version is set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) {
        error = refusal(where, reasonOf(image));
        png_image_free(&image);
        return std::nullopt;
    }
    if (!checkSize(image, where, error)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Must come before the resize below: PNG_IMAGE_SIZE works from the format, and RGBA gives 4
    // bytes a pixel, so 10 x 20 needs 800.
    image.format = PNG_FORMAT_RGBA;
    // Without a gamma chunk libpng takes 16-bit samples as linear light and brightens them on the way
    // to 8 bits; a painting program's 16-bit export means the same sRGB values as its 8-bit one.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    PngImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top row first. No background colour is needed
    // because the output keeps its alpha.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = refusal(where, reasonOf(image));
        png_image_free(&image);
        return std::nullopt;
    }
    png_image_free(&image);
    return out;
}

std::optional<PngImage> PngReader::read(const std::filesystem::path& file, std::string& error) {
    std::vector<std::uint8_t> data;
    if (!slurp(file, data, error)) return std::nullopt;
    return decode(data, file.string(), error);
}

bool PngReader::readSize(const std::filesystem::path& file, int& width, int& height, std::string& error) {
    // Reading the file whole keeps one path; the pixels are not decoded.
    std::vector<std::uint8_t> data;
    if (!slurp(file, data, error)) return false;
    return decodeSize(data, file.string(), width, height, error);
}

bool PngReader::decodeSize(std::span<const std::uint8_t> data, const std::string& where, int& width, int& height,
                           std::string& error) {
    // Cleared first, so a caller sees 0 x 0 after any failure.
    width = height = 0;
    if (data.empty()) {
        error = refusal(where, "empty file");
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const bool ok = png_image_begin_read_from_memory(&image, data.data(), data.size()) != 0;
    if (!ok) error = refusal(where, reasonOf(image));
    // The size check runs only on a parsed header, so it cannot overwrite libpng's reason.
    const bool fits = ok && checkSize(image, where, error);
    if (fits) {
        width = static_cast<int>(image.width);
        height = static_cast<int>(image.height);
    }
    png_image_free(&image);
    return fits;
}

}  // namespace engine
