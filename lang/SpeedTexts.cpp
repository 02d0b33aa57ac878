#include "lang/SpeedTexts.h"

#include <array>

namespace {

// Columns: Dutch, English, French, Italian.
constexpr std::array kTexts = {
    TextRow{"Title",
            {"Animatie Snelheid", "Animation Speed", "Vitesse d'animation", "Velocità animazione"}},
    TextRow{"slowLabel", {"Langzaam", "Slow", "Lent", "Lento"}},
    TextRow{"fastLabel", {"Snel", "Fast", "Vite", "Veloce"}},
};

}  // namespace

std::span<const TextRow> SpeedTexts() { return kTexts; }
