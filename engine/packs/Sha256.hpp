#pragma once
// SHA-256 digests of pack bytes, as lower-case hex: what the app ships for each pack version and
// what every pack is checked against before it is used.

#include <string>
#include <string_view>

namespace engine {

class Sha256 {
public:
    // 64 lower-case hex digits.
    static std::string hex(std::string_view data);
};

}  // namespace engine
