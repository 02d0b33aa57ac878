#include "lang/FaceletTexts.h"

#include <array>

namespace {

// Columns: Dutch, English, French, Italian.
constexpr std::array kTexts = {
    TextRow{"length",
            {"een reeks vlakjes heeft 54 letters, deze heeft er {1}",
             "a facelet string has 54 letters, this one has {1}",
             "une chaîne de facettes a 54 lettres, celle-ci en a {1}",
             "una stringa di faccette ha 54 lettere, questa ne ha {1}"}},
    TextRow{"letter",
            {"een reeks vlakjes heeft alleen de letters U R F D L B, letter {1} is '{2}'",
             "a facelet string has only the letters U R F D L B, letter {1} is '{2}'",
             "une chaîne de facettes n'a que les lettres U R F D L B, la lettre {1} est '{2}'",
             "una stringa di faccette ha solo le lettere U R F D L B, la lettera {1} è '{2}'"}},
    TextRow{"count",
            {"een reeks vlakjes heeft negen van elke letter, deze heeft {1} {2}",
             "a facelet string has nine of each letter, this one has {1} {2}",
             "une chaîne de facettes a neuf fois chaque lettre, celle-ci a {1} {2}",
             "una stringa di faccette ha nove volte ogni lettera, questa ha {1} {2}"}},
    TextRow{"centres",
            {"de middens van een reeks vlakjes zijn zes verschillende letters, deze heeft {1} "
             "twee keer",
             "the centres of a facelet string are six different letters, this one has {1} twice",
             "les centres d'une chaîne de facettes sont six lettres différentes, celle-ci a {1} "
             "deux fois",
             "i centri di una stringa di faccette sono sei lettere diverse, questa ha {1} due "
             "volte"}},
    TextRow{"centre-colours",
            {"de middens van de kubus zijn geen zes verschillende kleuren",
             "the centres of the cube are not six different colours",
             "les centres du cube ne sont pas six couleurs différentes",
             "i centri del cubo non sono sei colori diversi"}},
    TextRow{"facelet-colour",
            {"vlakje {1} van zijde {2} heeft een kleur die geen midden heeft",
             "facelet {1} of side {2} has a colour that no centre has",
             "la facette {1} du côté {2} a une couleur qu'aucun centre n'a",
             "la faccetta {1} del lato {2} ha un colore che nessun centro ha"}},
};

}  // namespace

std::span<const TextRow> FaceletTexts() { return kTexts; }

std::string FaceletMessage(std::string_view row, int code, std::string_view first,
                           std::string_view second) {
  std::string text(TextFor(kTexts, row, code));
  ReplaceField(text, "{1}", first);
  ReplaceField(text, "{2}", second);
  return text;
}
