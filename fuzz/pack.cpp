// Any bytes as a content pack, two ways. An input that starts with "P" (as a zip does) goes as it is
// to the archive reader; any other is a recipe for a zip built here, entry by entry, with names
// from a list of hostile ones (or raw bytes), Unix modes of every file type, stated sizes that lie
// and entries made on MS-DOS, so the reader meets archives a careless or hostile packer would make
// even where mutating raw bytes rarely reaches. Whatever the reader keeps is opened as a pack and
// its object templates are placed in a scene that then runs for a while, as the pack scenes do.
//
// Checked beyond "no crash": a refusal has a reason; a kept archive holds only entries that were
// written, under safe names, once each, with the bytes written, no link, within the limits.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.hpp"
#include "engine/packs/PackArchive.hpp"
#include "engine/packs/PackContent.hpp"
#include "engine/scene/SceneDesc.hpp"
#include "fuzz/FuzzGame.hpp"
#include "tests/engine/packs/ZipWriter.hpp"

namespace {

std::string contentFile(const std::string& relative) {
    std::ifstream in(std::string(HANGUL_CONTENT_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::vector<std::string>& names() {
    static const std::vector<std::string> list = {
        "pack.json", "templates/Final_Consonant_00.json", "templates/Game_03.json", "sprites/fc_background.png",
        "sounds/Bomb.wav", "sprites/game03_bubble.png", "templates/Fuzz.json", "../evil.png", "/etc/passwd",
        "sprites/../../up.png", "sprites/..", "./a", "a//b", "sprites\\a.png", "C:a.png", "folder/", "bad\nname",
        "sprites/", "templates/.json", "sprites/.png", "sounds/.wav", "templates/x", std::string(201, 'a'),
        std::string(200, 'b'), "sprites/\x7f.png", "templates/\xed\x95\x9c.json", "PACK.JSON",
    };
    return list;
}

const std::vector<std::uint32_t> kModes = {0100644, 0120777, 040755, 010644, 020644, 060644, 0140644, 0104755};

// A 1 x 1 picture that decodes, for sprite entries.
const std::string& onePixel() {
    static const std::string png = contentFile("../fuzz/regressions/png/valid_1x1.png");
    return png;
}

const std::string& templateText(unsigned which) {
    static const std::string texts[] = {
        contentFile("packs/Final_Consonant_00/templates/Final_Consonant_00.json"),
        contentFile("packs/Game_03/templates/Game_03.json"),
        R"({"objects": [{"id": "r", "name": "Fuzz", "components": [{"type": "UiRect"}, {"type": "UiImage", "sprite": "fc_background"}]}]})",
    };
    return texts[which % 3];
}

struct Reader {
    const std::uint8_t* p;
    std::size_t left;
    unsigned byte() {
        if (!left) return 0;
        --left;
        return *p++;
    }
    std::string bytes(std::size_t n) {
        n = std::min(n, left);
        std::string s(reinterpret_cast<const char*>(p), n);
        p += n;
        left -= n;
        return s;
    }
};

// Each entry: flags, name, data length (two bytes), data. Flags: bit 0 deflate, bit 1 a lying size,
// bit 2 made on MS-DOS, bits 3-5 the mode, bits 6-7 what the data is (raw, a pack.json naming it,
// a template, a picture).
std::vector<testzip::Entry> recipe(Reader in) {
    std::vector<testzip::Entry> out;
    while (in.left && out.size() < 16) {
        const unsigned flags = in.byte(), nameByte = in.byte();
        testzip::Entry e;
        e.name = nameByte < names().size() ? names()[nameByte] : in.bytes((nameByte - names().size()) % 64);
        const std::size_t n = in.byte() | (in.byte() << 8);
        const std::string data = in.bytes(std::min<std::size_t>(n, 4096));
        switch (flags >> 6) {
            case 0: e.data = data; break;
            case 1: e.data = R"({"name": ")" + (data.empty() ? std::string("Final_Consonant_00") : data) + "\"}"; break;
            case 2: e.data = templateText(data.empty() ? 0 : static_cast<unsigned char>(data[0])); break;
            default: e.data = onePixel(); break;
        }
        e.deflate = flags & 1;
        if (flags & 2) e.statedSize = data.empty() ? 0 : static_cast<unsigned char>(data[0]) * 4099LL;
        e.dos = flags & 4;
        e.mode = kModes[(flags >> 3) & 7];
        out.push_back(std::move(e));
    }
    return out;
}

// libzip hands names over as C strings, each NUL in a stored name made a space (and then checked as
// that name).
std::string asRead(std::string name) {
    std::replace(name.begin(), name.end(), '\0', ' ');
    return name;
}

void check(const std::vector<testzip::Entry>& written, const engine::PackArchive& archive) {
    std::map<std::string, int> count;
    for (const auto& e : written) ++count[asRead(e.name)];
    for (const auto& [name, bytes] : archive.entries()) {
        if (!engine::PackArchive::safeEntryName(name) || count[name] != 1) std::abort();
        for (const auto& e : written) {
            if (asRead(e.name) != name) continue;
            if (bytes != e.data) std::abort();
            if (!e.dos && (e.mode & 0170000) == 0120000) std::abort();
        }
    }
    if (archive.entries().size() != written.size() || archive.totalBytes() > engine::PackArchive::kMaxTotalBytes)
        std::abort();
}

void place(const std::string& zip) {
    auto rt = fuzz::freshRuntime();
    rt->scenes().registerText("Host", R"({"objects": [{"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}]}]})");
    std::string error;
    if (!rt->loadSceneNow("Host", &error)) std::abort();
    auto pack = engine::PackContent::open(zip, *rt, error);
    if (!pack) {
        if (error.empty()) std::abort();
        return;
    }
    for (const std::string& object : {std::string("Final_Consonant_00"), std::string("Game_03"), std::string("Fuzz"),
                                      pack->name()}) {
        auto desc = pack->objectTemplate(object, *rt, error);
        if (desc) rt->instantiate(*desc);
        else if (error.empty()) std::abort();
    }
    for (int i = 0; i < 20; ++i) rt->frame(1.0 / 30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (size && data[0] == 'P') {
        const std::string zip = fuzz::text(data, size);
        auto archive = engine::PackArchive::read(zip, error);
        if (!archive) {
            if (error.empty()) std::abort();
            return 0;
        }
        for (const auto& [name, bytes] : archive->entries())
            if (!engine::PackArchive::safeEntryName(name)) std::abort();
        place(zip);
        return 0;
    }
    const auto entries = recipe({data + (size ? 1 : 0), size ? size - 1 : 0});
    const std::string zip = testzip::write(entries);
    auto archive = engine::PackArchive::read(zip, error);
    if (!archive) {
        if (error.empty()) std::abort();
        return 0;
    }
    check(entries, *archive);
    place(zip);
    return 0;
}
