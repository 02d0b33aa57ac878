// Sentences that say why a cube cannot be solved, in the four languages.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "lang/TextTable.h"

// Rows: one per diagnosis code name ("solvable", "counts", "centres", "corner-colours",
// "edge-colours", "mirror-corner", "corner-twice", "edge-twice", "twisted-corner",
// "flipped-edge", "parity"); "unknown-colour" for a facelet without one of the six colours;
// "colour0".."colour5", the colour words the counts sentence puts in place of {colour}.
std::span<const TextRow> DiagnosisTexts();

// The sentence of a code name in the language of `languageCode`. For "counts", `colour` 0..5
// and `count` fill in the sentence; any other colour gives the "unknown-colour" sentence.
// Empty for a name the table does not have.
std::string DiagnosisSentence(std::string_view codeName, int languageCode, int colour = -1,
                              int count = 0);
