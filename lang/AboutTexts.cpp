#include "lang/AboutTexts.h"

#include <array>

namespace {

// Columns: Dutch, English, French, Italian. The French Comments text has no colon.
constexpr std::array kTexts = {
    TextRow{"Title", {"Over", "About", "A propos de...", "A proposito di"}},
    TextRow{"Version", {"Versie ", "Version ", "Version ", "Versione "}},
    TextRow{"spacer", {"", "", "", ""}},
    TextRow{"latestVersionLabel",
            {"De laatste versie van dit programma is te vinden op:",
             "The latest version of this program can be downloaded from:",
             "La dernière version de ce programme peut-être téléchargé à cette adresse:",
             "L'ultima versione del programma si può scaricare da:"}},
    TextRow{"Comments",
            {"Stuur je opmerkingen en suggesties naar:",
             "Please send your comments and suggestions to:",
             "Merci d'envoyer vos commentaires et suggestions à",
             "Prego inviare i vostri commenti e suggerimenti a:"}},
    TextRow{"websiteLink",
            {kAboutDutchWebAddress, kAboutWebAddress, kAboutWebAddress, kAboutWebAddress}},
    TextRow{"FrenchTranslationLabel",
            {"Franse vertaling: de Rotix-vertalers", "French translation: the Rotix translators",
             "Traduction française : les traducteurs de Rotix",
             "Traduzione francese: i traduttori di Rotix"}},
    TextRow{
        "ItalianTranslationLabel",
        {"Italiaanse vertaling: de Rotix-vertalers", "Italian translation: the Rotix translators",
         "Traduction italienne : les traducteurs de Rotix",
         "Traduzione italiana: i traduttori di Rotix"}},
};

}  // namespace

std::span<const TextRow> AboutTexts() { return kTexts; }
