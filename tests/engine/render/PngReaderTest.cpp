// Damaged or hostile PNG files are refused with "FILE: not a readable PNG (reason)" before any
// pixel memory is asked for; good ones decode to the same pixels whichever reader path is taken.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/PngReader.hpp"
#include "engine/render/TextureFile.hpp"

namespace {

const std::string kBad = std::string(HANGUL_TEST_DIR) + "/../fuzz/regressions/png/";

TEST(PngReader, DamagedFilesAreRefusedWithTheFileAndAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"reserved_deflate_block.png", ""},
        {"idat_claims_a_gibibyte.png", ""},
        {"huge_dimensions.png", ""},
        {"too_many_pixels.png", "16384 x 16384 is past the limit"},
        {"zero_width.png", ""},
        {"truncated_header.png", ""},
        {"missing.png", "no such file"},
    };
    for (auto [name, reason] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        ASSERT_FALSE(engine::PngReader::read(kBad + name, error));
        EXPECT_EQ(error.rfind(kBad + name + ": not a readable PNG (", 0), 0u) << error;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
        EXPECT_TRUE(error.ends_with(")")) << error;
        int w = -1, h = -1;
        error.clear();
        if (std::string(name) != "reserved_deflate_block.png" && std::string(name) != "idat_claims_a_gibibyte.png") {
            // Only the pixels are damaged in the two above; the header of the rest is already bad.
            EXPECT_FALSE(engine::PngReader::readSize(kBad + name, w, h, error));
            EXPECT_NE(error.find("not a readable PNG ("), std::string::npos) << error;
        }
        error.clear();
        EXPECT_EQ(engine::TextureFile::load(kBad + name, error), nullptr);
        EXPECT_NE(error.find("not a readable PNG ("), std::string::npos) << error;
    }
}

TEST(PngReader, AGoodFileReadsTopRowFirstAndATextureTurnsItOver) {
    std::string error;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::PngReader::readSize(kBad + "valid_1x1.png", w, h, error)) << error;
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    const std::vector<std::uint8_t> huge{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_FALSE(engine::PngReader::decodeSize(huge, "pack:pic.png", w, h, error));
    EXPECT_EQ(error.rfind("pack:pic.png: not a readable PNG (", 0), 0u) << error;

    // An empty first data chunk is allowed; the old decoder copied from a null pointer on it.
    for (const char* name : {"valid_1x1.png", "empty_first_idat.png"}) {
        auto png = engine::PngReader::read(kBad + name, error);
        ASSERT_TRUE(png) << error;
        EXPECT_EQ(png->rgba, (std::vector<std::uint8_t>{0xff, 0x00, 0x00, 0xff})) << name;
    }

    // A shipped picture: a texture's row 0 is the PNG's last row.
    const std::string file = std::string(HANGUL_CONTENT_DIR) + "/textures/paint_brush.png";
    auto top = engine::PngReader::read(file, error);
    ASSERT_TRUE(top) << error;
    auto tex = engine::TextureFile::load(file, error);
    ASSERT_TRUE(tex) << error;
    ASSERT_EQ(tex->width(), top->width);
    const size_t row = static_cast<size_t>(top->width) * 4;
    EXPECT_TRUE(std::equal(tex->bytes().begin(), tex->bytes().begin() + row,
                           top->rgba.end() - static_cast<std::ptrdiff_t>(row)));
}

// Pack pictures may be 16 bits a sample; without a gamma chunk they are sRGB like the 8-bit ones.
TEST(PngReader, SixteenBitGreyWithoutAGammaChunkReadsAsSrgb) {
    std::string error;
    auto png = engine::PngReader::read(HANGUL_TEST_DIR "/engine/render/fixtures/grey16_ramp.png", error);
    ASSERT_TRUE(png) << error;
    ASSERT_EQ(png->width, 4);
    const std::uint8_t want[] = {16, 64, 128, 191};
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t* p = &png->rgba[static_cast<size_t>(i) * 4];
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{want[i], want[i], want[i], 255}));
    }
}

}  // namespace
