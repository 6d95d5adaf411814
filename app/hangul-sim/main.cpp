// hangul-sim: plays a script against the game without a window and prints the log.
//
//   hangul-sim [--content DIR] [--prefs PATH|memory] [--pictures DIR|memory] [--seed N] [--log FILE]
//              [--content-server URL] [--pack-cache DIR] SCRIPT   (SCRIPT may be -)
//
// Exit status: 0 every expectation held, 1 one failed, 2 a script or content error.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/script/Script.hpp"
#include "app/script/ScriptRunner.hpp"
#include "engine/app/ContentFolder.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PictureStore.hpp"
#include "engine/packs/PackService.hpp"

#ifndef HANGUL_CONTENT_DIR
#define HANGUL_CONTENT_DIR "content"
#endif

// Cheap failures come first: options, then the script's text and parse, then the log file. The
// runtime is built only once a whole parsed script is in hand, so a typo on the last line stops
// the run before the first command plays.
int main(int argc, char** argv) {
    CLI::App cli{"Plays a script against the game without a window and prints the log."};
    // CLI11 writes a bound variable only when its option is given, so the values set here are the
    // defaults.
    std::string content = engine::ContentFolder::find(HANGUL_CONTENT_DIR).string();
    std::string prefs = "memory";
    std::string pictures = "memory";
    std::uint64_t seed = 1;
    std::string scriptPath;
    std::string logFile;
    std::string contentServer;
    std::string packCache = engine::PackCache::defaultFolder().string();
    cli.add_option("--content", content, "content folder (scenes, templates, sprites, sounds; default: the installed one, else the source tree's)");
    cli.add_option("--prefs", prefs, "saved-preferences file, or 'memory'");
    cli.add_option("--pictures", pictures, "folder of the child's kept pictures, or 'memory'");
    cli.add_option("--seed", seed, "seed of the shared random generator");
    cli.add_option("--log", logFile, "also write the log to this file");
    cli.add_option("--content-server", contentServer, "base address of the content server (packs come through the cache)");
    cli.add_option("--pack-cache", packCache, "folder of downloaded packs (default: the user's cache folder)");
    cli.add_option("script", scriptPath, "script file, or - for standard input")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first; exit prints the help
        // and gives 0, not the 2 of a bad command line.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; its own code is dropped so that status 1 keeps meaning
        // a failed expectation.
        cli.exit(e);
        return 2;
    }

    std::string source;
    if (scriptPath == "-") {
        std::ostringstream ss;
        ss << std::cin.rdbuf();
        source = ss.str();
    } else {
        std::string why;
        if (!script::Script::readFile(scriptPath, source, why)) {
            std::fprintf(stderr, "hangul-sim: cannot read script %s: %s\n", scriptPath.c_str(), why.c_str());
            return 2;
        }
    }
    const std::string scriptName = scriptPath == "-" ? "<stdin>" : scriptPath;

    script::ParseError parseError;
    auto parsed = script::Script::parse(source, parseError);
    if (!parsed) {
        std::fprintf(stderr, "%s:%d: error: %s\n", scriptName.c_str(), parseError.line, parseError.message.c_str());
        return 2;
    }

    auto out = std::make_shared<engine::StreamLogSink>(stdout);
    engine::Log::instance().addSink(out);
    std::shared_ptr<engine::StreamLogSink> file;
    if (!logFile.empty()) {
        // Mode "w" empties an existing file, so this waits until the script has parsed: a script
        // error leaves the previous log as it was.
        std::FILE* f = std::fopen(logFile.c_str(), "w");
        if (!f) {
            std::fprintf(stderr, "hangul-sim: cannot write the log file %s\n", logFile.c_str());
            return 2;
        }
        file = std::make_shared<engine::StreamLogSink>(f, true);
        engine::Log::instance().addSink(file);
    }
    // Seeded before the runtime exists, so numbers drawn from the shared generator while it is
    // built also follow from --seed.
    engine::Random::shared().seed(seed);

    int status = 0;
    {
        // The inner block destroys the runner and the runtime before the sinks are removed below,
        // so lines logged during their shutdown still reach the output and the log file.
        engine::Runtime runtime;
        runtime.setContentRoot(content);
        // Only a real folder needs a call; the word memory leaves the runtime's pictures as it was
        // built.
        if (pictures != "memory") runtime.setPictures(engine::PictureStore::openFolder(pictures));
        auto& packs = runtime.system<engine::PackService>();
        packs.serverBase = contentServer;
        packs.cacheFolder = packCache;
        script::RunnerOptions options;
        options.scriptName = scriptName;
        options.prefs = prefs;
        script::ScriptRunner runner(runtime, options);
        script::Result result = runner.run(*parsed);
        if (result.outcome != script::Outcome::Passed) std::fprintf(stderr, "%s\n", result.message.c_str());
        // The outcome's number is the exit status, so the values of script::Outcome must keep to
        // the codes listed at the top.
        status = static_cast<int>(result.outcome);
    }
    engine::Log::instance().removeSink(out);
    if (file) engine::Log::instance().removeSink(file);
    return status;
}
