#pragma once
// The last requests a component recorded (a sound source's plays, an animator's triggers), kept for
// whoever reads them: the window's mixer acts on the new ones each frame, tests look at the last
// few. Only the newest kKept stay, so an hour of play holds no more than a minute did; total()
// counts every record ever added, so a reader that remembers how far it read (in that count) never
// acts on one twice, and firstIndex() tells it which of those are still here.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace engine {

template <typename T>
class RecentRecords {
public:
    // Far more than one frame can ask of one component, so a reader that reads every frame misses
    // nothing.
    static constexpr std::size_t kKept = 256;

    void push_back(T record) {
        if (records_.size() == kKept) records_.pop_front();
        records_.push_back(std::move(record));
        ++total_;
    }

    // The records kept, oldest first.
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    const T& operator[](std::size_t i) const { return records_[i]; }
    const T& front() const { return records_.front(); }
    const T& back() const { return records_.back(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    // Every record ever added, and the place in that count of the oldest one kept.
    std::uint64_t total() const { return total_; }
    std::uint64_t firstIndex() const { return total_ - records_.size(); }

private:
    std::deque<T> records_;
    std::uint64_t total_ = 0;
};

}  // namespace engine
