#include "lang/DiagnosisTexts.h"

#include <array>

namespace {

// Columns: Dutch, English, French, Italian. The colour words agree with the plural facelet
// word of the counts sentence.
constexpr std::array kTexts = {
    TextRow{"solvable",
            {"De kubus is op te lossen.", "The cube can be solved.", "Le cube peut être résolu.",
             "Il cubo si può risolvere."}},
    TextRow{"counts",
            {"Aantal {colour} vlakjes: {count}; elke kleur hoort op precies negen vlakjes.",
             "Number of {colour} facelets: {count}; every colour belongs on exactly nine "
             "facelets.",
             "Nombre de facettes {colour} : {count} ; chaque couleur doit occuper exactement "
             "neuf facettes.",
             "Numero di faccette {colour}: {count}; ogni colore deve occupare esattamente nove "
             "faccette."}},
    TextRow{"unknown-colour",
            {"Een vlakje heeft geen kleur van de kubus; elk vlakje hoort een van de zes kleuren "
             "te hebben.",
             "A facelet has none of the cube's colours; every facelet needs one of the six "
             "colours.",
             "Une facette n'a aucune des couleurs du cube ; chaque facette doit porter l'une des "
             "six couleurs.",
             "Una faccetta non ha nessuno dei colori del cubo; ogni faccetta deve avere uno dei "
             "sei colori."}},
    TextRow{"centres",
            {"Twee middenvlakjes hebben dezelfde kleur; de zes middenvlakjes moeten allemaal "
             "verschillen.",
             "Two centres have the same colour; the six centres must all differ.",
             "Deux centres ont la même couleur ; les six centres doivent tous être différents.",
             "Due centri hanno lo stesso colore; i sei centri devono essere tutti diversi."}},
    TextRow{"corner-colours",
            {"Dit hoekstuk heeft kleuren die geen hoekstuk van deze kubus heeft: twee "
             "tegenover elkaar liggende kleuren of twee keer dezelfde kleur.",
             "This corner has colours that no corner of this cube has: two opposite colours or "
             "one colour twice.",
             "Ce coin porte des couleurs qu'aucun coin de ce cube ne possède : deux couleurs "
             "opposées ou deux fois la même couleur.",
             "Questo angolo ha colori che nessun angolo di questo cubo possiede: due colori "
             "opposti o lo stesso colore due volte."}},
    TextRow{"edge-colours",
            {"Dit randstuk heeft kleuren die geen randstuk van deze kubus heeft: twee "
             "tegenover elkaar liggende kleuren of twee keer dezelfde kleur.",
             "This edge has colours that no edge of this cube has: two opposite colours or one "
             "colour twice.",
             "Cette arête porte des couleurs qu'aucune arête de ce cube ne possède : deux "
             "couleurs opposées ou deux fois la même couleur.",
             "Questo spigolo ha colori che nessuno spigolo di questo cubo possiede: due colori "
             "opposti o lo stesso colore due volte."}},
    TextRow{"mirror-corner",
            {"Dit hoekstuk heeft de kleuren van een echt hoekstuk, maar in gespiegelde "
             "volgorde: twee van zijn kleuren zijn verwisseld.",
             "This corner has the colours of a real corner, but in mirror order: two of its "
             "colours are swapped.",
             "Ce coin porte les couleurs d'un vrai coin, mais dans l'ordre inverse : deux de "
             "ses couleurs sont interverties.",
             "Questo angolo ha i colori di un angolo vero, ma in ordine inverso: due dei suoi "
             "colori sono scambiati."}},
    TextRow{"corner-twice",
            {"Hetzelfde hoekstuk komt twee keer voor, dus er ontbreekt een ander hoekstuk.",
             "The same corner appears twice, so another corner is missing.",
             "Le même coin apparaît deux fois ; il manque donc un autre coin.",
             "Lo stesso angolo compare due volte, quindi manca un altro angolo."}},
    TextRow{"edge-twice",
            {"Hetzelfde randstuk komt twee keer voor, dus er ontbreekt een ander randstuk.",
             "The same edge appears twice, so another edge is missing.",
             "La même arête apparaît deux fois ; il manque donc une autre arête.",
             "Lo stesso spigolo compare due volte, quindi manca un altro spigolo."}},
    TextRow{"twisted-corner",
            {"Een hoekstuk is op zijn plaats gedraaid: controleer de kleuren van elk hoekstuk.",
             "One corner is turned in place: check each corner's colours.",
             "Un coin est tourné sur place : vérifiez les couleurs de chaque coin.",
             "Un angolo è ruotato sul posto: controlla i colori di ogni angolo."}},
    TextRow{"flipped-edge",
            {"Een randstuk is op zijn plaats omgedraaid: controleer de kleuren van elk "
             "randstuk.",
             "One edge is flipped in place: check each edge's colours.",
             "Une arête est retournée sur place : vérifiez les couleurs de chaque arête.",
             "Uno spigolo è capovolto sul posto: controlla i colori di ogni spigolo."}},
    TextRow{"parity",
            {"Twee stukken zijn verwisseld: kijk of twee hoekstukken of twee randstukken van "
             "plaats geruild zijn.",
             "Two pieces are exchanged: check whether two corners or two edges have swapped "
             "places.",
             "Deux pièces sont échangées : vérifiez si deux coins ou deux arêtes ont changé de "
             "place.",
             "Due pezzi sono scambiati: controlla se due angoli o due spigoli hanno scambiato "
             "posto."}},
    TextRow{"colour0", {"witte", "white", "blanches", "bianche"}},
    TextRow{"colour1", {"gele", "yellow", "jaunes", "gialle"}},
    TextRow{"colour2", {"rode", "red", "rouges", "rosse"}},
    TextRow{"colour3", {"blauwe", "blue", "bleues", "blu"}},
    TextRow{"colour4", {"oranje", "orange", "orange", "arancioni"}},
    TextRow{"colour5", {"groene", "green", "vertes", "verdi"}},
};

constexpr std::array<std::string_view, 6> kColourRows = {"colour0", "colour1", "colour2",
                                                         "colour3", "colour4", "colour5"};

void ReplaceFirst(std::string& text, std::string_view field, std::string_view value) {
  const std::size_t at = text.find(field);
  if (at != std::string::npos) text.replace(at, field.size(), value);
}

}  // namespace

std::span<const TextRow> DiagnosisTexts() { return kTexts; }

std::string DiagnosisSentence(std::string_view codeName, int languageCode, int colour, int count) {
  if (codeName == "counts" && (colour < 0 || colour > 5)) codeName = "unknown-colour";
  std::string sentence(TextFor(kTexts, codeName, languageCode));
  if (codeName == "counts") {
    ReplaceFirst(sentence, "{colour}", TextFor(kTexts, kColourRows[colour], languageCode));
    ReplaceFirst(sentence, "{count}", std::to_string(count));
  }
  return sentence;
}
