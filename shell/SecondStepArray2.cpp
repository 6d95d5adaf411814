/*
 * Registers the row's object list and fills its existing slots with newly created objects, without
 * ever resizing the list.
 */
#include "shell/SecondStepArray2.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

void SecondStepArray2::MemoryAllocation(int size) {
    const int slots = static_cast<int>(Obj.size());
    if (size > slots)
        engine::log("SecondStepArray2::MemoryAllocation - size=" + std::to_string(size) + " but Obj has " +
                    std::to_string(slots) + " slots; filled " + std::to_string(slots));
    // Without a runtime the slots keep their present references.
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    if (!rt) {
        engine::log("SecondStepArray2::MemoryAllocation - no runtime to create objects in");
        return;
    }
    // Size 5 with 3 slots fills 3; a negative size fills none.
    const int count = std::clamp(size, 0, slots);
    for (int i = 0; i < count; ++i) Obj[static_cast<size_t>(i)] = rt->createObject("New Object").ref();
}

HANGUL_RECORD(SecondStepArray2, field("Obj", &SecondStepArray2::Obj));
