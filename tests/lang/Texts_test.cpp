#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lang/AboutTexts.h"
#include "lang/EntryTexts.h"
#include "lang/FaceletTexts.h"
#include "lang/MainTexts.h"
#include "lang/MovesTexts.h"
#include "lang/NotationTexts.h"
#include "lang/SpeedTexts.h"
#include "lang/StepTexts.h"

namespace {

struct TableCase {
  const char* name;
  std::span<const TextRow> (*table)();
  std::vector<std::string_view> rows;  // rows the window applies
};

const TableCase kTables[] = {
    {"MainCaptions",
     MainCaptions,
     {"FileMenu",        "FileNew",       "FileOpen",        "FileSave",       "FileReset",
      "FileResetColors", "FileConfig",    "FileLanguage",    "FileExit",       "TwistMenu",
      "TwistWhite",      "TwistWhiteCCW", "TwistYellow",     "TwistYellowCCW", "TwistRed",
      "TwistRedCCW",     "TwistBlue",     "TwistBlueCCW",    "TwistOrange",    "TwistOrangeCCW",
      "TwistGreen",      "TwistGreenCCW", "SolveMenu",       "Solve",          "ViewMenu",
      "ResetView",       "HelpMenu",      "HelpAbout",       "dragHint",       "previousButton",
      "nextButton",      "WindowTitle",   "ScrewdriverText", "FinishedText",   "StepText"}},
    {"MainHints",
     MainHints,
     {"FileNew",     "FileOpen",      "FileSave",     "FileReset",      "FileResetColors",
      "FileConfig",  "FileLanguage",  "FileExit",     "previousButton", "nextButton",
      "TwistWhite",  "TwistWhiteCCW", "TwistYellow",  "TwistYellowCCW", "TwistRed",
      "TwistRedCCW", "TwistBlue",     "TwistBlueCCW", "TwistOrange",    "TwistOrangeCCW",
      "TwistGreen",  "TwistGreenCCW", "Solve",        "ResetView",      "HelpAbout"}},
    {"EntryTexts",
     EntryTexts,
     {"PrevButton", "NextButton", "ClearButton", "CancelButton", "OKButton", "ErrorCaption",
      "ColorsText", "CentresText", "UnsolvableText", "ColorName0", "ColorName1", "ColorName2",
      "ColorName3", "ColorName4", "ColorName5", "ColorLeft", "PictureName"}},
    {"SpeedTexts", SpeedTexts, {"Title", "slowLabel", "fastLabel"}},
    {"FaceletTexts",
     FaceletTexts,
     {"length", "letter", "count", "centres", "centre-colours", "facelet-colour"}},
    {"MovesTexts", MovesTexts, {"Title", "Prompt", "OKButton", "CancelButton", "Empty"}},
    {"NotationTexts",
     NotationTexts,
     {"Message", "Column", "LineColumn", "character", "unclosed", "unopened", "mismatched",
      "one-part", "count", "limit"}},
    {"AboutTexts",
     AboutTexts,
     {"Title", "Version", "spacer", "latestVersionLabel", "Comments", "websiteLink",
      "FrenchTranslationLabel", "ItalianTranslationLabel"}},
};

TEST(TextTables, HoldEveryRowOnceWithTextInAllFourLanguages) {
  for (const TableCase& c : kTables) {
    SCOPED_TRACE(c.name);
    std::set<std::string_view> names;
    for (const TextRow& row : c.table()) {
      EXPECT_TRUE(names.insert(row.component).second) << "repeated row " << row.component;
      // The About box's spacer is deliberately empty in every language.
      if (std::string_view(c.name) == "AboutTexts" && row.component == "spacer") continue;
      for (std::string_view text : row.texts) EXPECT_FALSE(text.empty()) << row.component;
    }
    for (std::string_view row : c.rows) EXPECT_TRUE(names.count(row)) << "missing " << row;
  }
}

TEST(TextTables, TextForPicksTheColumnOfTheCodeAndEnglishForOthers) {
  struct Case {
    int code;
    std::string_view title;
  };
  const Case cases[] = {{101, "Rotix Versie "},   {100, "Rotix Version "}, {102, "Rotix Version "},
                        {103, "Rotix Versione "}, {0, "Rotix Version "},   {104, "Rotix Version "}};
  for (const Case& c : cases) {
    EXPECT_EQ(TextFor(MainCaptions(), "WindowTitle", c.code), c.title) << c.code;
  }
  EXPECT_EQ(TextFor(MainCaptions(), "NoSuchRow", 100), "");
}

TEST(TextTables, KeepTheTextsExactlyAsWritten) {
  EXPECT_EQ(TextFor(MainCaptions(), "nextButton", kFrenchCode), "Suivant ");
  EXPECT_EQ(TextFor(MainCaptions(), "FileResetColors", kFrenchCode), "Réinitialiser les &Couleurs");
  EXPECT_EQ(TextFor(MainHints(), "TwistBlueCCW", kItalianCode),
            "Gira il lato blue in senso antiorario");
  EXPECT_EQ(TextFor(MainHints(), "TwistBlue", kItalianCode), "Gira il lato blu in senso orario");
  EXPECT_EQ(TextFor(MainHints(), "FileLanguage", kFrenchCode), "Choisissez la langue");
  EXPECT_EQ(TextFor(EntryTexts(), "UnsolvableText", kItalianCode),
            "Questo cubo non si può risolvere.\n\nSe hai inserito i dati correttamente,\n"
            "prendi un cacciavite per\nsmontare il cubo.\n\nProcedo?");
  EXPECT_EQ(TextFor(EntryTexts(), "UnsolvableText", kFrenchCode),
            TextFor(EntryTexts(), "UnsolvableText", kEnglishCode));
  EXPECT_EQ(TextFor(SpeedTexts(), "Title", kItalianCode), "Velocità animazione");
  EXPECT_EQ(TextFor(AboutTexts(), "Comments", kFrenchCode),
            "Merci d'envoyer vos commentaires et suggestions à");
  EXPECT_EQ(TextFor(AboutTexts(), "websiteLink", kDutchCode), kAboutDutchWebAddress);
  EXPECT_EQ(TextFor(AboutTexts(), "websiteLink", kItalianCode), kAboutWebAddress);
  EXPECT_EQ(kVersionText, "1.53");
}

TEST(StepTexts, RotationWordsHaveNoFullStopAndOnlyDutchAndEnglishAJoiner) {
  for (Language language :
       {Language::Dutch, Language::English, Language::French, Language::Italian}) {
    const StepTexts& texts = StepTextsFor(language);
    for (std::string_view word : texts.directionWords) {
      EXPECT_FALSE(word.empty());
      EXPECT_FALSE(word.ends_with('.'));
    }
    bool hasJoiner = language == Language::Dutch || language == Language::English;
    EXPECT_EQ(texts.rotationJoiner.empty(), !hasJoiner);
  }
  EXPECT_EQ(StepTextsFor(Language::Italian).twistPrefix, "Gira il lato  ");
  EXPECT_EQ(StepTextsFor(Language::Italian).directionWords[0], "su ");
}

}  // namespace
