// Looks at the screenshots of tests/window/effects.script: each of the six dancers moves, and moves
// differently from every other; the fountain draws particles once it plays; the comet's trail lies
// behind it and goes round with it.
//
//   check_effects --shots DIR
//
// Exit status: 0 everything as expected, 1 something is not, 2 a file could not be read.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../Screenshot.hpp"

namespace {

// The showcase's layout (tools/make_animations.py), in canvas units from the centre, y up; at
// 1280 x 720 a unit is 1.6 pixels.
constexpr double kUnit = 1.6;
constexpr double kDancerX0 = -330, kDancerStep = 132, kDancerY = 110;
constexpr double kFountainX = -200, kFountainY = -150;
constexpr double kCometX = 200, kCometY = -100, kCometR = 80;  // world (2, -1) radius 0.8

int px(double x) {
    return static_cast<int>(std::lround(640 + x * kUnit));
}
int py(double y) {
    return static_cast<int>(std::lround(360 - y * kUnit));
}

const Rgb kBackground{41, 51, 82};
int away(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}
bool isMouth(Rgb c) {
    return c.r > 150 && c.g < 110 && c.b < 110;
}
bool isTrail(Rgb c) {
    return c.b > 150 && c.g > 150 && c.r < 170;
}
bool isStar(Rgb c) {
    return c.r > 220 && c.g > 190 && c.b < 140;
}

// Where a dancer is and how it stands: the body's centre and extent, the mouth's place on it.
using Pose = std::array<double, 6>;

Pose poseOf(const Picture& p, int k) {
    const int x0 = px(kDancerX0 + kDancerStep * k - 64), x1 = px(kDancerX0 + kDancerStep * k + 64);
    const int y0 = py(kDancerY + 80), y1 = py(kDancerY - 80);
    double sx = 0, sy = 0, n = 0, mx = 0, my = 0, mn = 0;
    int left = x1, right = x0, top = y1, bottom = y0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Rgb c = p.at(x, y);
            if (away(c, kBackground) < 60) continue;
            sx += x, sy += y, ++n;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
            bottom = std::max(bottom, y);
            if (isMouth(c)) mx += x, my += y, ++mn;
        }
    if (n == 0) return {};
    const double cx = sx / n, cy = sy / n;
    const double ox = mn ? mx / mn - cx : 0, oy = mn ? my / mn - cy : 0;
    return {cx - px(kDancerX0 + kDancerStep * k),
            cy - py(kDancerY),
            double(right - left),
            double(bottom - top),
            ox,
            oy};
}

int count(const Picture& p, int x0, int y0, int x1, int y1, bool (*pred)(Rgb)) {
    int n = 0;
    for (int y = std::max(0, y0); y <= std::min(p.h - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(p.w - 1, x1); ++x) n += pred(p.at(x, y));
    return n;
}

bool lit(Rgb c) {
    return away(c, kBackground) > 60;
}

// The angle (counter-clockwise, screen y up) of the centroid of the pixels matching `pred` around
// the comet's circle, and how many there are.
double angleOf(const Picture& p, bool (*pred)(Rgb), int& n) {
    const int cx = px(kCometX), cy = py(kCometY), r = static_cast<int>(kCometR * kUnit * 1.5);
    double sx = 0, sy = 0;
    n = 0;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if (x >= 0 && y >= 0 && x < p.w && y < p.h && pred(p.at(x, y))) sx += x - cx, sy += cy - y, ++n;
    return n ? std::atan2(sy, sx) : 0;
}

double turn(double from, double to) {  // counter-clockwise, in (-pi, pi]
    double d = to - from;
    while (d <= -M_PI) d += 2 * M_PI;
    while (d > M_PI) d -= 2 * M_PI;
    return d;
}

int failures = 0;
void fail(const std::string& what) {
    std::fprintf(stderr, "check_effects: %s\n", what.c_str());
    ++failures;
}

}  // namespace

int main(int argc, char** argv) {
    std::string shots;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--shots") == 0) shots = argv[i + 1];
    if (shots.empty()) {
        std::fprintf(stderr, "usage: check_effects --shots DIR\n");
        return 2;
    }
    const char* names[] = {"before", "f1", "f2", "f3", "f4", "f5", "f6"};
    std::vector<Picture> pics(7);
    for (int i = 0; i < 7; ++i)
        if (!pics[static_cast<size_t>(i)].load(shots + "/" + names[i] + ".png")) {
            std::fprintf(stderr, "check_effects: cannot read %s/%s.png\n", shots.c_str(), names[i]);
            return 2;
        }

    // Dances: poses in every frame after the first picture.
    std::array<std::vector<Pose>, 6> poses;
    for (int k = 0; k < 6; ++k)
        for (size_t f = 1; f < pics.size(); ++f) poses[static_cast<size_t>(k)].push_back(poseOf(pics[f], k));
    for (int k = 0; k < 6; ++k) {
        double moved = 0;
        for (const Pose& p : poses[static_cast<size_t>(k)])
            for (size_t c = 0; c < 6; ++c)
                moved = std::max(moved, std::abs(p[c] - poses[static_cast<size_t>(k)][0][c]));
        if (moved < 3)
            fail("dancer " + std::to_string(k) + " does not move (" + std::to_string(moved) + " px)");
    }
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            double apart = 0;
            for (size_t f = 0; f < poses[0].size(); ++f)
                for (size_t c = 0; c < 6; ++c)
                    apart = std::max(apart, std::abs(poses[static_cast<size_t>(i)][f][c] -
                                                     poses[static_cast<size_t>(j)][f][c]));
            if (apart < 4)
                fail("dancers " + std::to_string(i) + " and " + std::to_string(j) + " dance alike (" +
                     std::to_string(apart) + " px apart at most)");
        }

    // Particles: nothing at the fountain before it plays, many after.
    const int fx0 = px(kFountainX - 90), fx1 = px(kFountainX + 90), fy0 = py(kFountainY + 200),
              fy1 = py(kFountainY - 30);
    const int before = count(pics[0], fx0, fy0, fx1, fy1, lit),
              after = count(pics[4], fx0, fy0, fx1, fy1, lit);
    if (before > 10) fail("the fountain shows " + std::to_string(before) + " lit pixels before it plays");
    if (after < 300) fail("the fountain draws only " + std::to_string(after) + " lit pixels while it plays");

    // The trail: behind the star and going round with it.
    double lastStar = 0, lastTrail = 0;
    for (size_t f = 2; f < pics.size(); ++f) {
        int stars = 0, trail = 0;
        const double star = angleOf(pics[f], isStar, stars), tail = angleOf(pics[f], isTrail, trail);
        if (stars < 50 || trail < 300) {
            fail(std::string(names[f]) + ": the comet shows " + std::to_string(stars) + " star and " +
                 std::to_string(trail) + " trail pixels");
            continue;
        }
        if (turn(tail, star) < 0.1)
            fail(std::string(names[f]) + ": the trail is not behind the comet (" +
                 std::to_string(turn(tail, star)) + " rad)");
        if (f > 2) {
            const double s = turn(lastStar, star), t = turn(lastTrail, tail);
            if (s <= 0 || t < s * 0.5 || t > s * 1.5)
                fail(std::string(names[f]) + ": the comet turned " + std::to_string(s) + " rad, its trail " +
                     std::to_string(t));
        }
        lastStar = star, lastTrail = tail;
    }

    if (failures) return 1;
    std::printf(
        "check_effects: six different dances, a particle fountain and a trail that follows its comet\n");
    return 0;
}
