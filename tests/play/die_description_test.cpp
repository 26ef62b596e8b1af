// What a screen reader says about a die: its number, its pips and where it lies, and what its key
// does with it.
#include "play/die_description.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

struct DieCase {
    int number;
    PlayDie die;
    const char* name;
    const char* description;
};

TEST(DieName, TellsNumberPipsAndPlace) {
    const DieCase cases[] = {
        {3,
         {5, DiePlace::Cup, false},
         "Würfel 3: fünf Augen, im Becher",
         "Taste 3 oder Klick: herausnehmen"},
        {1,
         {1, DiePlace::Table, false},
         "Würfel 1: ein Auge, herausgenommen",
         "Taste 1 oder Klick: zurück in den Becher"},
        {6,
         {6, DiePlace::Table, true},
         "Würfel 6: sechs Augen, liegt fest",
         "bleibt bis zum Aufschreiben liegen"},
        // A die gathered back into the cup still carries its lock, but it will be rolled.
        {2,
         {2, DiePlace::Cup, true},
         "Würfel 2: zwei Augen, im Becher",
         "Taste 2 oder Klick: herausnehmen"},
        {5, {4, DiePlace::Out, false}, "", ""},
    };
    for (const DieCase& c : cases) {
        EXPECT_EQ(DieName(c.number, c.die), c.name) << c.name;
        EXPECT_EQ(DieDescription(c.number, c.die), c.description) << c.name;
    }
}

}  // namespace
}  // namespace vandrel
