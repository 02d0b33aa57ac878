#include "lang/StepTexts.h"

namespace {

// Indexed by Language: Dutch, English, French, Italian. Rotation sentences end without a
// full stop; the Italian twist prefix ends in two blanks and its "su " in one.
constexpr std::array<StepTexts, 4> kStepTexts = {{
    {"Draai ",
     {"witte", "gele", "rode", "blauwe", "oranje", "groene"},
     " kant met de klok mee.",
     " kant twee slagen.",
     " kant tegen de klok in.",
     "Roteer kubus ",
     "twee slagen ",
     "naar ",
     {"boven", "onder", "links", "rechts"}},
    {"Twist ",
     {"white", "yellow", "red", "blue", "orange", "green"},
     " side clockwise.",
     " side two turns.",
     " side counter clockwise.",
     "Rotate cube ",
     "two turns ",
     "to the ",
     {"top", "bottom", "left", "right"}},
    {"Tournez ",
     {"blanc", "jaune", "rouge", "bleu", "orange", "vert"},
     " dans le sens horaire.",
     " deux spires.",
     " dans le sens antihoraire.",
     "Tournez cube ",
     "deux spires ",
     "",
     {"en haut", "à bas", "à gauche", "à droite"}},
    {"Gira il lato  ",
     {"bianco", "giallo", "rosso", "blu", "arancione", "verde"},
     " in senso orario.",
     " due giri.",
     " in senso antiorario.",
     "Rotazone ",
     "due giri ",
     "",
     {"su ", "giù", "a sinistra", "a destra"}},
}};

}  // namespace

const StepTexts& StepTextsFor(Language language) { return kStepTexts[static_cast<int>(language)]; }
