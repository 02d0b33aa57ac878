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
    TextRow{
        "ColorsText",
        {"Voer een kubus in met de juiste kleuren.", "Please enter a cube with the correct colors.",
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
    // Which side is being entered: "%1" its number in the pass, "%2" its name below.
    TextRow{"SideOfPass",
            {"Zijde %1 van 6: %2", "Side %1 of 6: %2", "Face %1 sur 6 : %2", "Lato %1 di 6: %2"}},
    // The sides by position (Cube's numbering), as they stood when the pass began.
    TextRow{"SideName0", {"boven", "top", "dessus", "sopra"}},
    TextRow{"SideName1", {"onder", "bottom", "dessous", "sotto"}},
    TextRow{"SideName2", {"links", "left", "gauche", "sinistra"}},
    TextRow{"SideName3", {"voor", "front", "devant", "davanti"}},
    TextRow{"SideName4", {"rechts", "right", "droite", "destra"}},
    TextRow{"SideName5", {"achter", "back", "arrière", "dietro"}},
    // "%1" the six side names in the order they come.
    TextRow{
        "OrderText",
        {"Volgorde, elke zijde naar je toe gedraaid: %1", "Order, each side turned to face you: %1",
         "Ordre, chaque face tournée vers vous : %1", "Ordine, ogni lato girato verso di te: %1"}},
    TextRow{"KeyHelp",
            {"Toetsen: 1–6 plaatsen een kleur, pijltjes gaan verder of terug, Tab en spatie "
             "drukken een knop in, klik op een vlakje om erheen te gaan, Ctrl+V plakt een kubus.",
             "Keys: 1–6 place a color, the arrows move on or back, Tab and Space press a "
             "button, click a facelet to go there, Ctrl+V pastes a cube.",
             "Touches : 1–6 placent une couleur, les flèches avancent ou reculent, Tab et "
             "Espace pressent un bouton, cliquez sur une facette pour y aller, Ctrl+V colle "
             "un cube.",
             "Tasti: 1–6 inseriscono un colore, le frecce vanno avanti o indietro, Tab e Spazio "
             "premono un pulsante, clic su una faccetta per andarci, Ctrl+V incolla un cubo."}},
    // A tenth facelet of one colour is refused: "%1" the colour's name.
    TextRow{
        "ColorFullText",
        {"Er zijn al negen vlakjes met %1.", "There are nine %1 facelets already.",
         "Il y a déjà neuf facettes de couleur %1.", "Ci sono già nove faccette di colore %1."}},
    TextRow{"PictureName",
            {"Kubus; klik op een vlakje om het in te voeren", "Cube; click a facelet to enter it",
             "Cube ; cliquez sur une facette pour la saisir",
             "Cubo; fai clic su una faccetta per inserirla"}},
};

}  // namespace

std::span<const TextRow> EntryTexts() { return kTexts; }
