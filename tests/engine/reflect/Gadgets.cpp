/*
 * Gives the test gadgets their entries in the reflection registry and defines the storage behind
 * Scoreboard's static members. Each block ties text names to member pointers, and tests then reach
 * fields and operations through those names. Scoreboard's values are shared by the whole process,
 * so they carry over between steps that touch them.
 */
#include "Gadgets.hpp"

#include "engine/reflect/Registration.hpp"

int Scoreboard::best = 0;
std::string Scoreboard::player = "nobody";
Pace Scoreboard::pace = Pace::Slow;
std::vector<std::string> Scoreboard::calls;

HANGUL_REGISTER(Counter) {
    // One name may hold several operations, told apart by argument count. The version without
    // arguments comes first because a lookup without a count returns the first registered.
    type.field("total", &Counter::total)
        .op("Add", engine::overload<>(&Counter::Add))
        .op("Add", engine::overload<int>(&Counter::Add))
        .op("Add", engine::overload<int, int>(&Counter::Add))
        .op("Twice", &Counter::Twice)
        .op("Describe", &Counter::Describe)
        .op("Aim", &Counter::Aim)
        .op("Wide", &Counter::Wide)
        .op("Small", &Counter::Small)
        .op("SetPace", &Counter::SetPace)
        .op("Blink", &Counter::Blink);
}

HANGUL_REGISTER(Spawner) { type.op("Add", &Spawner::Add); }

HANGUL_REGISTER(Scoreboard) {
    type.field("best", &Scoreboard::best)
        .field("player", &Scoreboard::player)
        .field("pace", &Scoreboard::pace)
        .property("version", &Scoreboard::Version)
        .op("Reset", &Scoreboard::Reset)
        .op("Bump", &Scoreboard::Bump);
}

HANGUL_REGISTER(Creature) {
    type.field("hp", &Creature::hp)
        .field("voice", &Creature::voice)
        .op("Hurt", &Creature::Hurt)
        .op("Health", &Creature::Health)
        .op("Speak", &Creature::Speak);
}

HANGUL_REGISTER(Bird) {
    type.base<Creature>().field("wingspan", &Bird::wingspan).op("Speak", &Bird::SpeakLikeABird);
}

// laps and best are inherited, so these expressions are pointers to members of Tally, not of
// Runner.
HANGUL_REGISTER(Runner) { type.field("name", &Runner::name).field("laps", &Runner::laps).field("best", &Runner::best); }

HANGUL_REGISTER(Nest) { type.field("resident", &Nest::resident); }
