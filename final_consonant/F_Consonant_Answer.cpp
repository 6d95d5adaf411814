/*
 * Turns a letter number into pointers to that letter's word, card and voice lists, and registers
 * those lists by name. F_Consonant_Ctrl asks for them on each accepted tap and picks the entry
 * itself.
 */
#include "final_consonant/F_Consonant_Answer.hpp"

#include "engine/reflect/Registration.hpp"

void F_Consonant_Answer::SelectLetter(int, int) {}

// Numbers start at 0 while the field names start at 1, so 0 gives EasyWord1 and 6 gives EasyWord7.
// The pointers lead into this component's own vectors, so they must not outlive it. List lengths
// are not compared here; TextClick does that before it indexes them.
F_Consonant_Answer::Lists F_Consonant_Answer::ForLetter(int num) const {
    switch (num) {
        case 0: return {&EasyWord1, &EasyWordImage1, &EasyWord1Sound};
        case 1: return {&EasyWord2, &EasyWordImage2, &EasyWord2Sound};
        case 2: return {&EasyWord3, &EasyWordImage3, &EasyWord3Sound};
        case 3: return {&EasyWord4, &EasyWordImage4, &EasyWord4Sound};
        case 4: return {&EasyWord5, &EasyWordImage5, &EasyWord5Sound};
        case 5: return {&EasyWord6, &EasyWordImage6, &EasyWord6Sound};
        case 6: return {&EasyWord7, &EasyWordImage7, &EasyWord7Sound};
        // Negative numbers land here too, so a caller must test a pointer before using the lists.
        default: return {};
    }
}

HANGUL_REGISTER(F_Consonant_Answer) {
    using A = F_Consonant_Answer;
    type.field("EasyWord1", &A::EasyWord1)
        .field("EasyWord2", &A::EasyWord2)
        .field("EasyWord3", &A::EasyWord3)
        .field("EasyWord4", &A::EasyWord4)
        .field("EasyWord5", &A::EasyWord5)
        .field("EasyWord6", &A::EasyWord6)
        .field("EasyWord7", &A::EasyWord7)
        .field("EasyWordImage1", &A::EasyWordImage1)
        .field("EasyWordImage2", &A::EasyWordImage2)
        .field("EasyWordImage3", &A::EasyWordImage3)
        .field("EasyWordImage4", &A::EasyWordImage4)
        .field("EasyWordImage5", &A::EasyWordImage5)
        .field("EasyWordImage6", &A::EasyWordImage6)
        .field("EasyWordImage7", &A::EasyWordImage7)
        .field("EasyWord1Sound", &A::EasyWord1Sound)
        .field("EasyWord2Sound", &A::EasyWord2Sound)
        .field("EasyWord3Sound", &A::EasyWord3Sound)
        .field("EasyWord4Sound", &A::EasyWord4Sound)
        .field("EasyWord5Sound", &A::EasyWord5Sound)
        .field("EasyWord6Sound", &A::EasyWord6Sound)
        .field("EasyWord7Sound", &A::EasyWord7Sound)
        .op("SelectLetter", &A::SelectLetter);
}
