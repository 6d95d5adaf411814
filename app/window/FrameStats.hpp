#pragma once
// Per-frame timings of the window (the game's logic, and drawing), summed up at exit by
// `hangul --frame-stats`.

#include <string>
#include <vector>

namespace window {

class FrameStats {
public:
    void add(double logicSeconds, double drawSeconds);
    long frames() const { return static_cast<long>(totals_.size()); }
    // "N frames; logic mean … worst …; drawing …; both … (99th percentile …)" in milliseconds.
    std::string summary() const;

private:
    struct Figure {
        double sum = 0, worst = 0;
        void add(double s);
    };
    Figure logic_, draw_, total_;
    // Every frame's logic + drawing, for the percentile: a scene load is one slow frame among
    // thousands, and the worst alone would hide how the rest went.
    std::vector<double> totals_;
};

}  // namespace window
