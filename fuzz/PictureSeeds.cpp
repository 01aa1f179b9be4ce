// Writes the picture decoder's seed pictures, drawn here, into the folder given: PNGs from the
// game's own encoder and from libpng (palette, grey, 16-bit, interlaced), JPEGs from libjpeg
// (baseline, progressive, grey, full colour resolution, restarts, arithmetic coding) and one
// of the 704 scans a grey picture may have, which the decoder refuses.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "art/CairoImage.h"
#include "art/Portrait.h"

namespace {

namespace fs = std::filesystem;

// A ball on a sky, with straight alpha at its rim.
lantaro::PixelImage Ball(int width, int height) {
    return lantaro::art::Render(width, height, [&](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0.3, 0.6, 0.9);
        cairo_paint(cr);
        // The shorter side sets the radius, so the ball stays inside even a narrow picture: 40 by
        // 3 gives 3 / 2.5 = 1.2.
        cairo_arc(cr, width / 2.0, height / 2.0, std::min(width, height) / 2.5, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.9, 0.4, 0.1, 0.8);
        cairo_fill(cr);
    });
}

// Red, green and blue of each pixel, row by row.
std::vector<unsigned char> Rgb(const lantaro::PixelImage& image) {
    std::vector<unsigned char> rgb;
    for (const std::uint32_t p : image.pixels) {
        // Each cast keeps the low eight bits after the shift and the top byte is dropped, so
        // 0xFF4D99E6 adds 4D, 99, E6.
        rgb.insert(rgb.end(), {static_cast<unsigned char>(p >> 16),
                               static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p)});
    }
    return rgb;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

struct JpegOptions {
    int width;
    int height;
    bool grey = false;
    bool progressive = false;
    bool fullColour = false;  // no halved colour resolution
    int restartRows = 0;
    bool arithmetic = false;
    bool everyBit = false;  // each coefficient of each colour in scans of its own, bit by bit
};

// The longest scan script the format allows: a decoder reads the whole picture once per scan.
std::vector<jpeg_scan_info> EveryBitScans(int components) {
    // Eleven bit positions, 10 down to 0, each give one DC scan and 63 AC scans per component: 11
    // * (1 + 63) = 704 for grey, 11 * (1 + 189) = 2090 for three components.
    constexpr int kLowestBit = 10;
    std::vector<jpeg_scan_info> scans;
    for (int bit = kLowestBit; bit >= 0; --bit) {
        // The last two values are the bit position sent before and the one sent now. The first
        // pass has none before it and says 0; later passes refine by one bit, so bit 9 gives 10
        // and 9.
        jpeg_scan_info dc{components, {0, 1, 2, 3}, 0, 0, bit == kLowestBit ? 0 : bit + 1, bit};
        scans.push_back(dc);
        for (int component = 0; component < components; ++component) {
            // Coefficient 0 went out in the DC scan above, which must come before a component's AC
            // scans. An AC scan of a progressive JPEG may hold one component only, hence the loop
            // over them.
            for (int k = 1; k < DCTSIZE2; ++k) {
                scans.push_back({1, {component}, k, k, bit == kLowestBit ? 0 : bit + 1, bit});
            }
        }
    }
    return scans;
}

void WriteJpeg(const fs::path& file, const JpegOptions& options) {
    const std::vector<unsigned char> rgb = Rgb(Ball(options.width, options.height));
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // Starting from null, libjpeg allocates the buffer itself and sets both variables when
    // compression finishes; the caller then frees it.
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = static_cast<JDIMENSION>(options.width);
    info.image_height = static_cast<JDIMENSION>(options.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and resets the other parameters, so the options have
    // to be applied after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 60, TRUE);
    if (options.grey) {
        jpeg_set_colorspace(&info, JCS_GRAYSCALE);
    }
    if (options.progressive) {
        jpeg_simple_progression(&info);
    }
    // Comes after the grey option, which lowers the component count from 3 to 1. libjpeg keeps
    // only a pointer to the script, so the vector must live until compression is finished.
    const std::vector<jpeg_scan_info> scans = EveryBitScans(info.num_components);
    if (options.everyBit) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    }
    if (options.fullColour) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    info.restart_in_rows = options.restartRows;
    info.arith_code = options.arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row[] = {const_cast<unsigned char*>(rgb.data()) +
                          static_cast<std::size_t>(info.next_scanline) * 3 *
                              static_cast<std::size_t>(options.width)};
        jpeg_write_scanlines(&info, row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    WriteBytes(file, std::string(reinterpret_cast<char*>(out), outSize));
    // Destroying the compressor does not free the memory destination's buffer.
    std::free(out);
}

struct PngOptions {
    int width;
    int height;
    int colourType;
    int bitDepth = 8;
    bool interlaced = false;
};

// The ball's red channel as each sample of the row, whatever the format holds.
void WritePng(const fs::path& file, const PngOptions& options) {
    const std::vector<unsigned char> rgb = Rgb(Ball(options.width, options.height));
    FILE* out = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(options.width),
                 static_cast<png_uint_32>(options.height), options.bitDepth, options.colourType,
                 options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (options.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Two-bit indices reach exactly these four entries. The alpha list covers the first two,
        // and entries past its end are opaque.
        png_color palette[4] = {{0, 0, 0}, {255, 128, 0}, {60, 150, 230}, {255, 255, 255}};
        png_set_PLTE(png, info, palette, 4);
        png_byte alpha[] = {0, 200};
        png_set_tRNS(png, info, alpha, 2, nullptr);
    }
    png_write_info(png, info);
    const int channels = png_get_channels(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(options.height),
                                            std::vector<png_byte>(rowBytes));
    for (int y = 0; y < options.height; ++y) {
        for (std::size_t at = 0; at < rowBytes; ++at) {
            // Maps a byte of the row to the first pixel it holds: with 2-bit palette samples byte
            // 1 starts at pixel 8 / 2 = 4, with 16-bit grey byte 3 belongs to pixel 24 / 16 = 1.
            const std::size_t x = std::min<std::size_t>(
                at * 8 / static_cast<std::size_t>(options.bitDepth * channels),
                static_cast<std::size_t>(options.width) - 1);
            const unsigned char red =
                rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(options.width) + x) *
                    3];
            // The top two bits of red pick the index, and 0x55 repeats it over the byte's four
            // pixels: red 77 gives 1 and 0x55, red 230 gives 3 and 0xFF. The other formats take
            // red in every byte, alpha and both halves of a 16-bit sample included.
            rows[static_cast<std::size_t>(y)][at] =
                options.colourType == PNG_COLOR_TYPE_PALETTE ? (red >> 6) * 0x55 : red;
        }
    }
    // png_write_image takes the whole picture at once because interlacing passes over the rows
    // several times.
    std::vector<png_bytep> pointers;
    for (auto& row : rows) {
        pointers.push_back(row.data());
    }
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: picture_seeds FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    WriteBytes(folder / "ball.png", lantaro::art::EncodePng(Ball(24, 24)));
    WriteBytes(folder / "one-pixel.png", lantaro::art::EncodePng(Ball(1, 1)));
    WriteBytes(folder / "narrow.png", lantaro::art::EncodePng(Ball(40, 3)));
    WritePng(folder / "palette.png", {9, 7, PNG_COLOR_TYPE_PALETTE, 2});
    WritePng(folder / "grey-16.png", {5, 6, PNG_COLOR_TYPE_GRAY, 16});
    WritePng(folder / "grey-alpha.png", {6, 4, PNG_COLOR_TYPE_GRAY_ALPHA});
    WritePng(folder / "interlaced.png", {11, 10, PNG_COLOR_TYPE_RGB_ALPHA, 8, true});
    WriteJpeg(folder / "ball.jpg", {16, 16});
    WriteJpeg(folder / "progressive.jpg", {.width = 17, .height = 9, .progressive = true});
    WriteJpeg(folder / "grey.jpg", {.width = 8, .height = 8, .grey = true});
    WriteJpeg(folder / "full-colour.jpg", {.width = 12, .height = 20, .fullColour = true});
    // Default colour sampling codes blocks of 16 by 16 pixels, so 32 lines make two block rows
    // with one restart marker between them.
    WriteJpeg(folder / "restarts.jpg", {.width = 16, .height = 32, .restartRows = 1});
    WriteJpeg(folder / "arithmetic.jpg", {.width = 10, .height = 10, .arithmetic = true});
    WriteJpeg(folder / "one-pixel.jpg", {1, 1});
    WriteJpeg(folder / "every-bit.jpg",
              {.width = 256, .height = 256, .grey = true, .everyBit = true});
    return 0;
}
