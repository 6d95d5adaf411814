#pragma once
// Registered test types: a component with overloaded operations of every argument kind, a static
// class, and a small base/derived pair.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"
#include "engine/reflect/EnumNames.hpp"

enum class Pace { Slow, Fast };

template <>
struct engine::EnumNames<Pace> {
    static constexpr std::pair<std::string_view, Pace> entries[] = {{"Slow", Pace::Slow}, {"Fast", Pace::Fast}};
};

class Counter : public engine::Component {
public:
    int total = 0;
    std::vector<std::string> calls;
    int blinks = 0;

    void Add() { Add(1); }
    void Add(int n) {
        calls.push_back("Add(" + std::to_string(n) + ")");
        total += n;
    }
    void Add(int n, int times) {
        calls.push_back("Add(" + std::to_string(n) + "," + std::to_string(times) + ")");
        total += n * times;
    }
    int Twice(int n) const { return 2 * n; }
    std::string Describe(std::string who, float f, bool b, Pace p, engine::Vec3 v) {
        return who + " " + std::to_string(f) + " " + (b ? "yes" : "no") + " " + engine::enumName(p) + " " +
               std::to_string(v.x + v.y + v.z);
    }
    void Aim(engine::Ref<engine::Object> target) { aimedAt = target; }
    void Wide(std::int64_t n) { wide = n; }
    void Small(std::uint8_t n) { small = n; }
    void SetPace(Pace p) { pace = p; }
    engine::Sequence Blink(int times) {
        for (int i = 0; i < times; ++i) {
            co_await wait(0.1);
            ++blinks;
        }
    }

    engine::Ref<engine::Object> aimedAt;
    std::int64_t wide = 0;
    std::uint8_t small = 0;
    Pace pace = Pace::Slow;
};

// Answers "Add" by adding another Counter to its own object: a message must not reach that one.
class Spawner : public engine::Component {
public:
    void Add() { object().add<Counter>(); }
};

// Not a component: static state and functions, reached by name like a component's.
struct Scoreboard {
    static int best;
    static std::string player;
    static Pace pace;
    static std::vector<std::string> calls;
    static void Reset() {
        best = 0;
        calls.push_back("Reset");
    }
    static int Bump(int by) {
        best += by;
        return best;
    }
    static int Version() { return 3; }
};

class Creature : public engine::Component {
public:
    int hp = 10;
    std::string voice = "...";
    void Hurt(int n) { hp -= n; }
    int Health() const { return hp; }
    std::string Speak() const { return voice; }
};

class Bird : public Creature {
public:
    float wingspan = 0.3f;
    std::string SpeakLikeABird() const { return "tweet"; }
};

// A component built on a plain struct, whose members are its fields; the struct comes second, so
// its members do not sit at the component's own address.
struct Tally {
    int laps = 0;
    float best = 0;
};

class Runner : public engine::Component, public Tally {
public:
    std::string name;
};

// Refers to a creature by the object that carries it.
class Nest : public engine::Component {
public:
    engine::Ref<Creature> resident;
};
