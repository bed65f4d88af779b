/*
 * Writes and reads 8-bit RGBA pictures through libpng, and turns file and libpng failures into
 * exceptions that name the picture's path. Writing feeds row pointers into libpng's write structs,
 * with the bytes going to a sibling file that takes the final name only once complete. Reading
 * uses libpng's simplified png_image calls, which convert the file's own pixel format to RGBA.
 */
#include "engine/platform/PngFile.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error("picture '" + path + "': " + what);
}

// libpng reports errors by longjmp; these run only plain C code between setjmp and the calls that may jump.
bool WriteRows(std::FILE* file, const Picture& picture) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // Null when either struct could not be made; the destroy call accepts a null png.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Built before setjmp, so a jump back finds it alive and the early return still frees it.
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        // At width 3 a row takes 12 bytes, so row 2 starts at byte 24. libpng wants non-const
        // rows, though writing only reads them.
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4);
    }
    // Returns 0 at first; a libpng error in the calls below comes back here with another value.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void PngFile::Write(const std::string& path, const Picture& picture) {
    std::size_t expected = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgba.size() != expected) {
        Fail(path, "the picture has no pixels or the wrong number of them");
    }
    std::string temporary = path + ".tmp";
    bool written = false;
    {
        // This scope closes the file before the rename. The flush inside it brings out buffered
        // write errors while the result can still be checked.
        FilePtr file(std::fopen(temporary.c_str(), "wb"));
        if (file == nullptr) Fail(path, "cannot be opened for writing");
        written = WriteRows(file.get(), picture) && std::fflush(file.get()) == 0;
    }
    std::error_code error;
    if (written) std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        // The error_code form does not throw, so the caller hears of the failed write.
        std::filesystem::remove(temporary, error);
        Fail(path, "cannot be written");
    }
}

Picture PngFile::Read(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) Fail(path, "missing or not a PNG picture");
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    // The size macro reads image.format, so the format has to be set first.
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        Fail(path, "its pixels cannot be read");
    }
    return picture;
}

}  // namespace engine
