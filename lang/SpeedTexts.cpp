#include "lang/SpeedTexts.h"

#include <array>

namespace {

// Columns: Dutch, English, French, Italian.
constexpr std::array kTexts = {
    TextRow{"Title",
            {"Animatie Snelheid", "Animation Speed", "Vitesse d'animation",
             "Velocità animazione"}},
    TextRow{"Label2", {"Langzaam", "Slow", "Lent", "Lento"}},
    TextRow{"Label3", {"Snel", "Fast", "Vite", "Veloce"}},
};

}  // namespace

std::span<const TextRow> SpeedTexts() { return kTexts; }
