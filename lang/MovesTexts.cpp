#include "lang/MovesTexts.h"

#include <array>

namespace {

// Columns: Dutch, English, French, Italian.
constexpr std::array kTexts = {
    TextRow{"Title", {"Zetten", "Moves", "Mouvements", "Mosse"}},
    TextRow{"Prompt",
            {"Typ of plak zetten, bijvoorbeeld R U R' U' of (R U R' U')3:",
             "Type or paste moves, for example R U R' U' or (R U R' U')3:",
             "Tapez ou collez des mouvements, par exemple R U R' U' ou (R U R' U')3 :",
             "Scrivi o incolla le mosse, per esempio R U R' U' o (R U R' U')3:"}},
    TextRow{"OKButton", {"OK", "OK", "OK", "OK"}},
    TextRow{"CancelButton", {"Annuleren", "Cancel", "Annuler", "Annulla"}},
    TextRow{"Empty",
            {"Typ eerst een of meer zetten.", "Type one or more moves first.",
             "Tapez d'abord un ou plusieurs mouvements.", "Scrivi prima una o più mosse."}},
};

}  // namespace

std::span<const TextRow> MovesTexts() { return kTexts; }
