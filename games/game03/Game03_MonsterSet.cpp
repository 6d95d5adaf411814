/*
 * Registers the monster set's eight fields under their own names and no operations, so the
 * component is plain data that other code reads and acts on.
 */
#include "games/game03/Game03_MonsterSet.hpp"

#include "engine/reflect/Registration.hpp"

HANGUL_REGISTER(Game03_MonsterSet) {
    using T = Game03_MonsterSet;
    type.field("MonsterName", &T::MonsterName)
        .field("Monster1Obj", &T::Monster1Obj)
        .field("Monster1Body", &T::Monster1Body)
        .field("Monster1Eyes", &T::Monster1Eyes)
        .field("Monster2Obj", &T::Monster2Obj)
        .field("Monster2Body", &T::Monster2Body)
        .field("Monster2Eyes", &T::Monster2Eyes)
        .field("MonsterMiniImage", &T::MonsterMiniImage);
}
