#pragma once
// Enumerator names for the game's state enums, so logs, scene files and scripts can use them:
//
//   template <> struct engine::EnumNames<MAIN_MENU_TYPE> {
//       static constexpr std::pair<std::string_view, MAIN_MENU_TYPE> entries[] = {{"Home", MAIN_MENU_TYPE::Home}, ...};
//   };

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <typename E>
struct EnumNames;

template <typename E>
std::string enumName(E value) {
    for (auto& [name, v] : EnumNames<E>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <typename E>
bool enumFromName(std::string_view name, E& out) {
    for (auto& [n, v] : EnumNames<E>::entries)
        if (n == name) {
            out = v;
            return true;
        }
    return false;
}

}  // namespace engine
