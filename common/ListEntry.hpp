#pragma once
// Scene-set lists may be shorter than the indices a scene's animation or buttons use: these read an
// entry by a signed index, a missing one as nothing.

#include <cstddef>
#include <vector>

// The entry, or nullptr when the index is outside the list.
template <typename T>
T* ListEntry(std::vector<T>& list, long long index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

template <typename T>
const T* ListEntry(const std::vector<T>& list, long long index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// A copy of the entry, or an empty value (a null reference or pointer) when there is none.
template <typename T>
T ListEntryOrNone(const std::vector<T>& list, long long index) {
    const T* e = ListEntry(list, index);
    return e ? *e : T{};
}
