#include "lang/DiagnosisTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The names the diagnosis gives its codes.
const std::string_view kCodeNames[] = {"solvable",       "counts",       "centres",
                                       "corner-colours", "edge-colours", "mirror-corner",
                                       "corner-twice",   "edge-twice",   "twisted-corner",
                                       "flipped-edge",   "parity"};
const int kLanguages[] = {kDutchCode, kEnglishCode, kFrenchCode, kItalianCode};

TEST(DiagnosisTexts, EveryCodeHasItsOwnSentenceInEachLanguage) {
  for (int language : kLanguages) {
    std::set<std::string> seen;
    for (std::string_view name : kCodeNames) {
      const std::string sentence = DiagnosisSentence(name, language, 2, 10);
      EXPECT_FALSE(sentence.empty()) << name << " " << language;
      EXPECT_EQ(sentence.find('{'), std::string::npos) << sentence;
      EXPECT_TRUE(seen.insert(sentence).second) << "repeated: " << sentence;
      if (language != kEnglishCode) {
        EXPECT_NE(sentence, DiagnosisSentence(name, kEnglishCode, 2, 10)) << "untranslated";
      }
    }
  }
}

TEST(DiagnosisTexts, CountsSentenceNamesTheColourAndTheCount) {
  struct Case {
    int language;
    int colour;
    int count;
    std::string_view sentence;
  };
  const Case cases[] = {
      {kEnglishCode, 0, 10, "10 white facelets: every colour belongs on nine."},
      {kDutchCode, 4, 8, "8 oranje vlakjes: elke kleur hoort op negen vlakjes."},
      {kFrenchCode, 5, 0, "0 facettes vertes : chaque couleur doit en avoir neuf."},
      {kItalianCode, 1, 54, "54 faccette gialle: ogni colore deve averne nove."},
      // Codes other than 100..103 read English.
      {7, 3, 11, "11 blue facelets: every colour belongs on nine."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DiagnosisSentence("counts", c.language, c.colour, c.count), c.sentence);
  }
}

TEST(DiagnosisTexts, CountsWithoutAColourSaysAFaceletHasNone) {
  for (int language : kLanguages) {
    const std::string unknown = DiagnosisSentence("unknown-colour", language);
    ASSERT_FALSE(unknown.empty());
    for (int colour : {-1, 6, 1000}) {
      EXPECT_EQ(DiagnosisSentence("counts", language, colour, 9), unknown) << colour;
    }
  }
  EXPECT_EQ(DiagnosisSentence("unknown-colour", kEnglishCode),
            "A facelet has none of the six colours.");
}

TEST(DiagnosisTexts, UnknownNamesGiveNothing) {
  EXPECT_EQ(DiagnosisSentence("", kEnglishCode), "");
  EXPECT_EQ(DiagnosisSentence("Counts", kEnglishCode, 0, 9), "");
  EXPECT_EQ(DiagnosisSentence("twisted", kDutchCode), "");
}

}  // namespace
