#include "lang/DiagnosisTexts.h"

#include <array>

namespace {

// Columns: Dutch, English, French, Italian. The colour words agree with the plural facelet
// word of the counts sentence. Each sentence fits the entry dialog's one-line status bar.
constexpr std::array kTexts = {
    TextRow{"solvable",
            {"De kubus is op te lossen.", "The cube can be solved.", "Le cube peut être résolu.",
             "Il cubo si può risolvere."}},
    TextRow{"counts",
            {"{count} {colour} vlakjes: elke kleur hoort op negen vlakjes.",
             "{count} {colour} facelets: every colour belongs on nine.",
             "{count} facettes {colour} : chaque couleur doit en avoir neuf.",
             "{count} faccette {colour}: ogni colore deve averne nove."}},
    TextRow{"unknown-colour",
            {"Een vlakje heeft geen van de zes kleuren.", "A facelet has none of the six colours.",
             "Une facette n'a aucune des six couleurs.",
             "Una faccetta non ha nessuno dei sei colori."}},
    TextRow{"centres",
            {"Twee middenvlakjes hebben dezelfde kleur.", "Two centres have the same colour.",
             "Deux centres ont la même couleur.", "Due centri hanno lo stesso colore."}},
    TextRow{"corner-colours",
            {"Dit hoekstuk heeft kleuren die geen hoekstuk heeft.",
             "This corner has colours that no corner of this cube has.",
             "Ce coin porte des couleurs qu'aucun coin du cube n'a.",
             "Questo angolo ha colori che nessun angolo del cubo ha."}},
    TextRow{"edge-colours",
            {"Dit randstuk heeft kleuren die geen randstuk heeft.",
             "This edge has colours that no edge of this cube has.",
             "Cette arête porte des couleurs qu'aucune arête du cube n'a.",
             "Questo spigolo ha colori che nessuno spigolo del cubo ha."}},
    TextRow{"mirror-corner",
            {"De kleuren van dit hoekstuk staan gespiegeld: twee zijn verwisseld.",
             "This corner's colours run in mirror order: two are swapped.",
             "Les couleurs de ce coin sont en ordre inverse : deux sont échangées.",
             "I colori di questo angolo sono in ordine inverso: due sono scambiati."}},
    TextRow{"corner-twice",
            {"Dit hoekstuk komt twee keer voor; er ontbreekt een ander.",
             "This corner appears twice, so another corner is missing.",
             "Ce coin apparaît deux fois ; il en manque donc un autre.",
             "Questo angolo compare due volte, quindi ne manca un altro."}},
    TextRow{"edge-twice",
            {"Dit randstuk komt twee keer voor; er ontbreekt een ander.",
             "This edge appears twice, so another edge is missing.",
             "Cette arête apparaît deux fois ; il en manque donc une autre.",
             "Questo spigolo compare due volte, quindi ne manca un altro."}},
    TextRow{"twisted-corner",
            {"Een hoekstuk is gedraaid: controleer de kleuren van elk hoekstuk.",
             "One corner is turned in place: check each corner's colours.",
             "Un coin est tourné sur place : vérifiez les couleurs de chaque coin.",
             "Un angolo è ruotato sul posto: controlla i colori di ogni angolo."}},
    TextRow{"flipped-edge",
            {"Een randstuk is omgedraaid: controleer de kleuren van elk randstuk.",
             "One edge is flipped in place: check each edge's colours.",
             "Une arête est retournée sur place : vérifiez chaque arête.",
             "Uno spigolo è capovolto sul posto: controlla ogni spigolo."}},
    TextRow{"parity",
            {"Twee stukken zijn verwisseld: controleer hoekstukken en randstukken.",
             "Two pieces are exchanged: check the corners and the edges.",
             "Deux pièces sont échangées : vérifiez les coins et les arêtes.",
             "Due pezzi sono scambiati: controlla angoli e spigoli."}},
    TextRow{"colour0", {"witte", "white", "blanches", "bianche"}},
    TextRow{"colour1", {"gele", "yellow", "jaunes", "gialle"}},
    TextRow{"colour2", {"rode", "red", "rouges", "rosse"}},
    TextRow{"colour3", {"blauwe", "blue", "bleues", "blu"}},
    TextRow{"colour4", {"oranje", "orange", "orange", "arancioni"}},
    TextRow{"colour5", {"groene", "green", "vertes", "verdi"}},
};

constexpr std::array<std::string_view, 6> kColourRows = {"colour0", "colour1", "colour2",
                                                         "colour3", "colour4", "colour5"};

}  // namespace

std::span<const TextRow> DiagnosisTexts() { return kTexts; }

std::string DiagnosisSentence(std::string_view codeName, int languageCode, int colour, int count) {
  if (codeName == "counts" && (colour < 0 || colour > 5)) codeName = "unknown-colour";
  std::string sentence(TextFor(kTexts, codeName, languageCode));
  if (codeName == "counts") {
    ReplaceField(sentence, "{colour}", TextFor(kTexts, kColourRows[colour], languageCode));
    ReplaceField(sentence, "{count}", std::to_string(count));
  }
  return sentence;
}
