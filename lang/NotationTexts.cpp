#include "lang/NotationTexts.h"

#include <array>

namespace {

// Columns: Dutch, English, French, Italian.
constexpr std::array kTexts = {
    TextRow{"Message",
            {"Kan de zetten niet lezen {where}: {why}", "cannot read the moves {where}: {why}",
             "Impossible de lire les mouvements {where} : {why}",
             "Impossibile leggere le mosse {where}: {why}"}},
    TextRow{"Column",
            {"bij kolom {column}", "at column {column}", "à la colonne {column}",
             "alla colonna {column}"}},
    TextRow{"LineColumn",
            {"bij regel {line}, kolom {column}", "at line {line}, column {column}",
             "à la ligne {line}, colonne {column}", "alla riga {line}, colonna {column}"}},
    TextRow{"character",
            {"onverwachte '{1}'", "unexpected '{1}'", "'{1}' inattendu", "'{1}' inatteso"}},
    TextRow{"unclosed",
            {"'{1}' heeft geen '{2}' die het sluit", "'{1}' has no '{2}' to close it",
             "'{1}' n'est pas fermé par '{2}'", "'{1}' non è chiuso da '{2}'"}},
    TextRow{"unopened",
            {"'{1}' zonder openende '{2}'", "'{1}' without an opening '{2}'",
             "'{1}' sans '{2}' ouvrant", "'{1}' senza '{2}' di apertura"}},
    TextRow{"mismatched",
            {"'{1}' waar '{2}' verwacht werd", "'{1}' where '{2}' was expected",
             "'{1}' là où '{2}' était attendu", "'{1}' dove era atteso '{2}'"}},
    TextRow{"one-part",
            {"'[' heeft twee delen nodig, zoals [A, B] of [A: B]",
             "'[' needs two parts, as in [A, B] or [A: B]",
             "'[' demande deux parties, comme [A, B] ou [A: B]",
             "'[' richiede due parti, come [A, B] o [A: B]"}},
    TextRow{"count",
            {"een aantal is een geheel getal van 1 tot {2}, niet {1}",
             "a count is a whole number from 1 to {2}, not {1}",
             "un nombre de répétitions va de 1 à {2}, pas {1}",
             "un numero di ripetizioni va da 1 a {2}, non {1}"}},
    TextRow{"limit",
            {"meer dan de grens van {2} zetten", "more than the limit of {2} moves",
             "plus que la limite de {2} mouvements", "più del limite di {2} mosse"}},
};

}  // namespace

std::span<const TextRow> NotationTexts() { return kTexts; }

std::string NotationMessage(std::string_view reason, int code, int line, int column,
                            std::string_view first, std::string_view second) {
  std::string why(TextFor(kTexts, reason, code));
  if (why.empty()) return {};
  ReplaceField(why, "{1}", first);
  ReplaceField(why, "{2}", second);
  std::string where(TextFor(kTexts, line > 0 ? "LineColumn" : "Column", code));
  ReplaceField(where, "{line}", std::to_string(line));
  ReplaceField(where, "{column}", std::to_string(column));
  std::string text(TextFor(kTexts, "Message", code));
  ReplaceField(text, "{where}", where);
  ReplaceField(text, "{why}", why);
  return text;
}
