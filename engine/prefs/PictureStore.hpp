#pragma once
// The child's kept pictures (finished colourings and letter paintings): PNG files in one folder,
// $XDG_DATA_HOME/hangul/pictures, else ~/.local/share/hangul/pictures.
//
// A picture is written to a temporary file in that folder, flushed to the disk and only then renamed
// to its own name, a rename that refuses to replace a file: a full disk, a folder that cannot be
// written or a killed process leaves every earlier picture as it was and no half picture under a
// picture's name. Names are made here from the clock (UTC, to the millisecond, and a counter), so
// they sort by time and nothing from outside ever becomes part of a path; a name handed back for
// reading or deleting is checked against that shape.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PngReader.hpp"

namespace engine {

struct PictureSave {
    bool saved = false;
    std::string name;     // the new picture's name when saved
    std::string failure;  // why not, for the log
};

class PictureStore {
public:
    // Puts all of `bytes` into the open file `fd`; false with the reason. The store's own writer
    // is write(2) in a loop; tests hand in one that fails as a full disk does.
    using Writer = std::function<bool(int fd, std::span<const std::uint8_t> bytes, std::string& why)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The folder is made at the first save, so only a child who keeps a picture gets one.
    static std::unique_ptr<PictureStore> openFolder(std::filesystem::path folder);
    // Pictures kept only as long as the object (the headless runner, tests, `--pictures memory`).
    static std::unique_ptr<PictureStore> openMemory();
    // $XDG_DATA_HOME/hangul/pictures, else ~/.local/share/hangul/pictures.
    static std::filesystem::path defaultFolder();

    // Encodes and keeps a new picture (RGBA rows, top first); never replaces one kept before.
    PictureSave save(const PngImage& image);
    // Every kept picture's name, newest first.
    std::vector<std::string> list() const;
    std::optional<PngImage> load(std::string_view name, std::string& error) const;
    bool remove(std::string_view name, std::string& error);

    // "YYYYMMDD-HHMMSS-mmm-NN.png", the only names the store makes, reads or deletes.
    static bool isPictureName(std::string_view name);

    bool inMemory() const { return folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }
    void setWriter(Writer writer) { writer_ = std::move(writer); }
    void setClock(Clock clock) { clock_ = std::move(clock); }

private:
    explicit PictureStore(std::filesystem::path folder);
    // The stamp part of a name, "YYYYMMDD-HHMMSS-mmm", from the clock.
    std::string stampNow() const;
    bool exists(const std::string& name) const;
    PictureSave saveToFolder(std::span<const std::uint8_t> bytes);

    std::filesystem::path folder_;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> memory_;
    Writer writer_;
    Clock clock_;
};

}  // namespace engine
