/*
 * Turns the bytes of a PNG or JPEG into a PixelImage, or into the reason it was refused.
 * DecodePicture rejects empty and oversized input, tells the format by its first bytes and hands
 * over to one decoder. Both decoders check the sides from the header before asking for the full
 * picture. PNG data is fed to cairo through a read callback; libjpeg reports trouble by jumping
 * back into RunJpeg, after which DecodeJpeg releases the decoder. Without LANTARO_JPEG, a JPEG is
 * still recognised but refused as NotAPicture.
 */
#include "art/PictureDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <cairo.h>

#ifdef LANTARO_JPEG
#include <jpeglib.h>
#endif

#include "art/CairoImage.h"

namespace lantaro::art {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kJpegStart{"\xFF\xD8\xFF", 3};

// The caller must make sure that four bytes exist from `at` on. The bytes 00 00 10 00 give 4096.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Plain char may be signed, and a byte of 0x80 or more would then fill the upper bits with
        // ones.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Takes 64 bits so that no header value is narrowed before the test. 4096 passes; 4097 and 0 do
// not.
bool SideFits(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// The reading position over bytes it does not own. `at` never passes the size, so the subtraction
// in ReadPngBytes cannot wrap.
struct PngReader {
    std::string_view bytes;
    std::size_t at = 0;
};

// Cairo asks for an exact number of bytes, so a short rest is an error and not a partial read.
cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->bytes.size() - reader->at < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::memcpy(data, reader->bytes.data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

std::variant<PixelImage, PictureFault> DecodePng(std::string_view bytes) {
    // The signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        return PictureFault::Broken;
    }
    if (!SideFits(BigEndian32(bytes, 16), BigEndian32(bytes, 20))) {
        return PictureFault::TooManyPixels;
    }
    PngReader reader{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadPngBytes, &reader);
    // On failure cairo returns a surface carrying the error rather than null, so the status has to
    // be asked.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return PictureFault::Broken;
    }
    PixelImage image = FromSurface(surface);
    cairo_surface_destroy(surface);
    return image;
}

#ifdef LANTARO_JPEG
// Cameras and editors write one to a dozen scans; each costs a pass over the whole picture, so
// a file of hundreds (the format allows thousands) would hold the game for seconds.
constexpr int kMaxJpegScans = 100;

// The manager must stay the first member: libjpeg hands back a pointer to it, which the callbacks
// cast to the whole struct.
struct JpegErrors {
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    std::jmp_buf escape;
};

// Replaces libjpeg's default handler, which ends the process. An error handler must not return,
// hence the jump.
[[noreturn]] void EscapeJpeg(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

// A warning is a damaged or truncated stream, which libjpeg would fill grey: given up at once
// rather than decoded to the end and refused then.
void EscapeOnWarning(j_common_ptr info, int level) {
    // Warnings have level -1; trace messages have 0 or more and are dropped.
    if (level < 0) {
        EscapeJpeg(info);
    }
}

// libjpeg calls this as it works, also while it takes in the scans of a progressive file, so scan
// 101 ends the decoding.
void LimitScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans) {
        EscapeJpeg(info);
    }
}

// Kept free of objects with destructors between setjmp and the decoder's errors.
bool RunJpeg(jpeg_decompress_struct& info, JpegErrors& errors, std::string_view bytes,
             PixelImage& image, bool& tooManyPixels) {
    // Set before the decoder is created, so an error in any later call lands here; setjmp then
    // returns non-zero.
    if (setjmp(errors.escape)) {
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &errors.progress;  // creating clears it
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Must come before jpeg_start_decompress, which reserves the working buffers.
    if (!SideFits(info.image_width, info.image_height)) {
        tooManyPixels = true;
        return false;
    }
    // Greyscale files come out as RGB too, so the loop can count on three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height));
    // The buffer belongs to DecodeJpeg and is reached through client_data, so a jump out of here
    // skips no destructor.
    std::vector<unsigned char>& row = *static_cast<std::vector<unsigned char>*>(info.client_data);
    row.resize(static_cast<std::size_t>(image.width) * 3);
    while (info.output_scanline < info.output_height) {
        // Read before the call, because jpeg_read_scanlines moves output_scanline on.
        const std::size_t y = info.output_scanline;
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        for (std::size_t x = 0; x < static_cast<std::size_t>(image.width); ++x) {
            // Packs an opaque pixel: red 255, green 128, blue 0 becomes 0xFFFF8000.
            image.pixels[y * static_cast<std::size_t>(image.width) + x] =
                0xFF000000u | (std::uint32_t{row[x * 3]} << 16) |
                (std::uint32_t{row[x * 3 + 1]} << 8) | row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

std::variant<PixelImage, PictureFault> DecodeJpeg(std::string_view bytes) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = EscapeJpeg;
    errors.manager.emit_message = EscapeOnWarning;
    errors.progress.progress_monitor = LimitScans;
    std::vector<unsigned char> row;
    info.client_data = &row;
    PixelImage image;
    bool tooManyPixels = false;
    const bool decoded = RunJpeg(info, errors, bytes, image, tooManyPixels);
    // Runs after success, refusal and error alike, and frees what libjpeg allocated.
    jpeg_destroy_decompress(&info);
    // Asked first, because RunJpeg returns false for this case as well.
    if (tooManyPixels) {
        return PictureFault::TooManyPixels;
    }
    if (!decoded) {
        return PictureFault::Broken;
    }
    return image;
}
#else
std::variant<PixelImage, PictureFault> DecodeJpeg(std::string_view) {
    return PictureFault::NotAPicture;
}
#endif

}  // namespace

std::optional<PictureFormat> SniffPicture(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) {
        return PictureFormat::Png;
    }
    if (bytes.starts_with(kJpegStart)) {
        return PictureFormat::Jpeg;
    }
    return std::nullopt;
}

std::variant<PixelImage, PictureFault> DecodePicture(std::string_view bytes) {
    if (bytes.empty()) {
        return PictureFault::Empty;
    }
    // Exactly 2097152 bytes still pass.
    if (bytes.size() > kMaxPictureBytes) {
        return PictureFault::TooLarge;
    }
    const std::optional<PictureFormat> format = SniffPicture(bytes);
    if (!format) {
        return PictureFault::NotAPicture;
    }
    return *format == PictureFormat::Png ? DecodePng(bytes) : DecodeJpeg(bytes);
}

// The limits are written out in the texts, so they must be changed together with kMaxPictureBytes
// and kMaxPictureSide.
const char* DescribeFault(PictureFault fault) {
    switch (fault) {
        case PictureFault::Empty:
            return "the file is empty";
        case PictureFault::TooLarge:
            return "the file is larger than 2 MB";
        case PictureFault::NotAPicture:
            return "the file is not a PNG or JPEG picture";
        case PictureFault::TooManyPixels:
            return "the picture is larger than 4096 x 4096 pixels";
        case PictureFault::Broken:
            return "the picture is damaged or incomplete";
    }
    return "the picture cannot be read";
}

}  // namespace lantaro::art
