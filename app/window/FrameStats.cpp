/*
 * Collects logic and drawing times in seconds, frame by frame, and formats their means, worst
 * cases and 99th percentile in milliseconds.
 */
#include "app/window/FrameStats.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace window {

void FrameStats::Figure::add(double s) {
    sum += s;
    worst = std::max(worst, s);
}

void FrameStats::add(double logicSeconds, double drawSeconds) {
    logic_.add(logicSeconds);
    draw_.add(drawSeconds);
    total_.add(logicSeconds + drawSeconds);
    totals_.push_back(logicSeconds + drawSeconds);
}

std::string FrameStats::summary() const {
    // Dividing by 1 when no frame was added yields zeros instead of 0/0.
    const double n = totals_.empty() ? 1 : static_cast<double>(totals_.size());
    auto figure = [&](const char* what, const Figure& f) {
        return fmt::format("{} mean {:.2f} ms, worst {:.2f} ms", what, f.sum / n * 1e3, f.worst * 1e3);
    };
    double p99 = 0;
    if (!totals_.empty()) {
        std::vector<double> sorted = totals_;
        // 200 frames pick index 198 of the ascending order, a single frame index 0.
        const size_t at = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
        // Works on a copy because it reorders the elements; only the one at this index is
        // guaranteed its sorted place.
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(at), sorted.end());
        p99 = sorted[at];
    }
    return fmt::format("frame-stats: {} frames; {}; {}; {}, 99th percentile {:.2f} ms", totals_.size(),
                       figure("logic", logic_), figure("drawing", draw_), figure("logic + drawing", total_), p99 * 1e3);
}

}  // namespace window
