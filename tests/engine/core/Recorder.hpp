/*
 * Every hook appends the current label and a fixed suffix to one process-wide list, so entries
 * from several recorders interleave in call order. The list outlives a single test, so a test has
 * to clear it before counting or comparing entries.
 */
#pragma once
// A component that writes each lifecycle step it gets into a shared journal, to pin the order.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

struct Journal {
    // The function-local static is built on first use and shared by all files that include this
    // header.
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    static void add(const std::string& s) { lines().push_back(s); }
    static void clear() { lines().clear(); }
};

class Recorder : public engine::Component {
public:
    std::string label = "r";
    void onCreate() override { Journal::add(label + ".create"); }
    void onEnable() override { Journal::add(label + ".enable"); }
    void onFirstFrame() override { Journal::add(label + ".first"); }
    void onFrame() override { Journal::add(label + ".frame"); }
    void onFixedStep() override { Journal::add(label + ".fixed"); }
    void onLateFrame() override { Journal::add(label + ".late"); }
    void onDisable() override { Journal::add(label + ".disable"); }
    void onDestroy() override { Journal::add(label + ".destroy"); }
    void Ping() { Journal::add(label + ".ping"); }
    // With label "r", PingWith(3) writes "r.ping3".
    void PingWith(int n) { Journal::add(label + ".ping" + std::to_string(n)); }
};
