/*
 * Finds, reads and caches assets under a key of kind and name, so asking twice gives the same
 * shared object. A load looks in the cache first, then checks the name, builds a path under the
 * content root and hands the file to the reader for that kind. Animators and clips get a callback
 * into the same store, so the assets they ask for are cached under keys of their own. Sprites and
 * sounds can also come from bytes in memory, which replace a cached entry where a load would
 * return it. Entries stay until a release pass finds the store holding the last reference.
 */
#include "engine/scene/AssetStore.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>
#include <sstream>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/PngReader.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureFile.hpp"

namespace engine {

namespace {

// A name becomes one path component below a kind's folder, so a separator would let it pick
// another folder. An embedded zero would end the path early in calls that take C strings.
bool safeName(const std::string& name) {
    if (name.empty() || name.size() > 200) return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name == "." || name == ".." || name.find('\0') != std::string::npos) return false;
    return true;
}

// Builds the number byte by byte, so the result does not depend on the machine's byte order: 10 B1
// 02 00 gives 0x0002B110, or 176400. The top byte is widened to unsigned before the shift because
// 0x80 and above would not fit a signed int.
std::uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Only the size is needed until something draws; the header says it.
std::shared_ptr<Asset> loadSprite(const std::filesystem::path& file, std::string& error) {
    auto s = std::make_shared<Sprite>();
    if (!PngReader::readSize(file, s->width, s->height, error)) return nullptr;
    s->file = file.string();
    return s;
}

// A content pack's picture, already in memory: the same header read and limits.
std::shared_ptr<Asset> loadSprite(const std::string& bytes, const std::string& where, std::string& error) {
    auto s = std::make_shared<Sprite>();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The span only views the string's memory, so nothing is copied for the header read.
    if (!PngReader::decodeSize(std::span<const std::uint8_t>(data, bytes.size()), where, s->width, s->height, error))
        return nullptr;
    s->file = where;
    return s;
}

// Walks the RIFF chunks for "fmt " and "data" to get the clip's length.
std::shared_ptr<Asset> loadClip(std::istream& in, const std::string& file, std::string& error) {
    // Needs a stream placed at the RIFF header. Both the file and the in-memory path end here;
    // `file` serves only for messages and for the clip's own `file`.
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4)) {
        error = "not a WAV file: " + file;
        return nullptr;
    }
    std::uint32_t byteRate = 0, dataSize = 0;
    bool haveData = false;
    unsigned char chunk[8];
    // Each turn reads a chunk's four-letter tag and its size. The guard gives up after 64 chunks,
    // so a long run of tiny chunks cannot keep the loop going.
    for (int guard = 0; guard < 64 && in.read(reinterpret_cast<char*>(chunk), 8); ++guard) {
        const std::uint32_t size = le32(chunk + 4);
        if (!std::memcmp(chunk, "fmt ", 4)) {
            unsigned char fmtBody[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmtBody), 16)) break;
            // Bytes 8 to 11 of the format body hold the average bytes per second, the one format
            // value the length needs.
            byteRate = le32(fmtBody + 8);
            (void)le16(fmtBody);
            // Sixteen bytes of the body are already read, so only the rest is skipped, plus the
            // pad byte that follows an odd-sized chunk. A size of 18 skips 2 more bytes.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(chunk, "data", 4)) {
            // The search ends at the data chunk without reading samples, so a format chunk must
            // come before it; otherwise byteRate is still 0 and the clip is refused below.
            dataSize = size;
            haveData = true;
            break;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    if (!haveData || byteRate == 0) {
        error = "WAV file without a readable format or data: " + file;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    // The refusal of a zero byteRate above keeps this division valid. 176400 data bytes at 88200
    // bytes per second give 2.0 seconds.
    clip->length = static_cast<double>(dataSize) / byteRate;
    clip->file = file;
    return clip;
}

std::shared_ptr<Asset> loadClip(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    return loadClip(in, file.string(), error);
}

}  // namespace

std::shared_ptr<Asset> AssetStore::load(std::string_view kind, const std::string& name, std::string& error) {
    auto key = std::make_pair(std::string(kind), name);
    // The cache is asked before the name is checked, so an asset registered through add() is found
    // whatever its name looks like.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (!safeName(name)) {
        error = "bad " + std::string(kind) + " name '" + name + "'";
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    std::filesystem::path file;
    if (kind == Sprite::kKind) {
        file = root_ / "sprites" / (name + ".png");
        if (!std::filesystem::exists(file)) {
            error = "missing sprite '" + name + "' (" + file.string() + ")";
            return nullptr;
        }
        asset = loadSprite(file, error);
    } else if (kind == Texture::kKind) {
        // Unlike a sprite, a texture is read for its pixels at once: the game reads and paints them.
        file = root_ / "textures" / (name + ".png");
        if (!std::filesystem::exists(file)) {
            error = "missing texture '" + name + "' (" + file.string() + ")";
            return nullptr;
        }
        asset = TextureFile::load(file, error);
    } else if (kind == AudioClip::kKind) {
        file = root_ / "sounds" / (name + ".wav");
        if (!std::filesystem::exists(file)) {
            error = "missing sound '" + name + "' (" + file.string() + ")";
            return nullptr;
        }
        asset = loadClip(file, error);
    } else if (kind == Font::kKind) {
        // Fonts are read by whatever draws text; here only their presence is checked.
        for (const char* ext : {".ttf", ".otf"}) {
            file = root_ / "fonts" / (name + ext);
            // The .ttf file wins when both exist. When neither does, `file` is left at the .otf
            // path, which is why existence is tested again after the loop.
            if (std::filesystem::exists(file)) break;
        }
        if (!std::filesystem::exists(file)) {
            error = "missing font '" + name + "' (" + (root_ / "fonts" / (name + ".ttf")).string() + ")";
            return nullptr;
        }
        auto font = std::make_shared<Font>();
        font->file = file.string();
        asset = font;
    } else if (kind == AnimatorController::kKind) {
        file = root_ / "animators" / (name + ".json");
        if (!std::filesystem::exists(file)) {
            error = "missing animator '" + name + "' (" + file.string() + ")";
            return nullptr;
        }
        // The callback re-enters load() on this store, so clips it fetched stay cached even if the
        // animator itself then fails.
        asset = AnimatorController::load(
            file, [this](const std::string& clip, std::string& err) { return load<AnimationClip>(clip, err); }, error);
    } else if (kind == AnimationClip::kKind) {
        file = root_ / "clips" / (name + ".json");
        if (!std::filesystem::exists(file)) {
            error = "missing clip '" + name + "' (" + file.string() + ")";
            return nullptr;
        }
        asset = AnimationClip::load(
            file, [this](const std::string& sprite, std::string& err) { return load<Sprite>(sprite, err); }, error);
    } else {
        error = "unknown asset kind '" + std::string(kind) + "'";
        return nullptr;
    }
    // Failures are not cached: the next request for the same name tries the file again.
    if (!asset) return nullptr;
    asset->name = name;
    cache_.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<Asset> AssetStore::addBytes(std::string_view kind, const std::string& name,
                                           std::shared_ptr<const std::string> bytes, const std::string& where,
                                           std::string& error) {
    if (!safeName(name)) {
        error = "bad " + std::string(kind) + " name '" + name + "'";
        return nullptr;
    }
    if (!bytes) {
        error = "no bytes for " + where;
        return nullptr;
    }
    // The stream works on its own copy of the bytes and is made only after the null check, since
    // it dereferences the pointer.
    std::istringstream in(*bytes);
    std::shared_ptr<Asset> asset;
    if (kind == Sprite::kKind) {
        asset = loadSprite(*bytes, where, error);
        // The sprite shares ownership of the encoded bytes, so they live at least as long as it
        // does, whatever the caller does with its pointer.
        if (asset) std::static_pointer_cast<Sprite>(asset)->bytes = bytes;
    } else if (kind == AudioClip::kKind) {
        asset = loadClip(in, where, error);
        if (asset) std::static_pointer_cast<AudioClip>(asset)->bytes = bytes;
    } else {
        error = "assets of kind '" + std::string(kind) + "' cannot come from memory (" + where + ")";
        return nullptr;
    }
    if (!asset) return nullptr;
    asset->name = name;
    add(asset);
    return asset;
}

void AssetStore::add(std::shared_ptr<Asset> asset) {
    if (!asset) return;
    // The key comes from the asset's own kind() and name, so both must be final before this call.
    // std::move is only a cast here; the pointer is emptied inside the assignment, after the key
    // was built. Holders of a replaced asset keep the old one.
    cache_[{asset->kind(), asset->name}] = std::move(asset);
}

int AssetStore::releaseUnused() {
    int released = 0;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A count of 1 means only the cache refers to the asset. Erasing one also drops any
        // references it held, so an asset kept alive by it alone goes in this same pass only if
        // its key sorts later.
        if (it->second.use_count() == 1) {
            it = cache_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

// Only looks in the cache: it neither loads anything nor says whether a file exists.
bool AssetStore::isLoaded(std::string_view kind, std::string_view name) const {
    return cache_.find(std::make_pair(std::string(kind), std::string(name))) != cache_.end();
}

}  // namespace engine
