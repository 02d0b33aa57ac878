#include "lang/EntryTexts.h"

#include <array>

namespace {

constexpr std::string_view kUnsolvableEnglish =
    "This cube cannot be solved.\n\nIf you have entered the data right,\nyou may need a "
    "screwdriver\nto dismantle your cube.\n\nProceed?";

// Columns: Dutch, English, French, Italian. The French messages are the English ones.
constexpr std::array kTexts = {
    TextRow{"PrevButton", {"Vorige", "Previous", "Précédent", "Precedente"}},
    TextRow{"NextButton", {"Volgende", "Next", "Suivant", "Successivo"}},
    TextRow{"ClearButton", {"Wissen", "Clear", "Recommencer", "Cancella"}},
    TextRow{"CancelButton", {"Annuleren", "Cancel", "Annuler", "Annulla"}},
    TextRow{"OKButton", {"OK", "OK", "OK", "OK"}},
    TextRow{"ErrorCaption", {"Kubus Fout", "Cube Error", "Cube Error", "Errere cubo"}},
    TextRow{"ColorsText",
            {"Voer een kubus in met de juiste kleuren.",
             "Please enter a cube with the correct colors.",
             "Please enter a cube with the correct colors.",
             "Prego inserire il cubo con i colori corretti."}},
    TextRow{"CentresText",
            {"Fout: De middelste vlakjes van de kubus moeten 6 verschillende kleuren zijn.",
             "Error: The middles of the cube must consist of 6 different colors.",
             "Error: The middles of the cube must consist of 6 different colors.",
             "Errore: il centro del cubo consiste di 6 colori differenti."}},
    TextRow{"UnsolvableText",
            {"Deze kubus kan niet opgelost worden.\n\nAls je de kubus juist hebt ingevoerd,\n"
             "heb je een schroevendraaier nodig\nom de kubus uit elkaar te halen.\n\nDoorgaan?",
             kUnsolvableEnglish, kUnsolvableEnglish,
             "Questo cubo non si può risolvere.\n\nSe hai inserito i dati correttamente,\n"
             "prendi un cacciavite per\nsmontare il cubo.\n\nProcedo?"}},
    // Accessible names of the colour buttons: "%1" the colour, "%2" the count left.
    TextRow{"ColorName0", {"wit", "white", "blanc", "bianco"}},
    TextRow{"ColorName1", {"geel", "yellow", "jaune", "giallo"}},
    TextRow{"ColorName2", {"rood", "red", "rouge", "rosso"}},
    TextRow{"ColorName3", {"blauw", "blue", "bleu", "blu"}},
    TextRow{"ColorName4", {"oranje", "orange", "orange", "arancione"}},
    TextRow{"ColorName5", {"groen", "green", "vert", "verde"}},
    TextRow{"ColorLeft", {"%1, nog %2", "%1, %2 left", "%1, encore %2", "%1, ne restano %2"}},
    TextRow{"PictureName",
            {"Kubus; klik op een vlakje om het in te voeren",
             "Cube; click a facelet to enter it",
             "Cube ; cliquez sur une facette pour la saisir",
             "Cubo; fai clic su una faccetta per inserirla"}},
};

}  // namespace

std::span<const TextRow> EntryTexts() { return kTexts; }
