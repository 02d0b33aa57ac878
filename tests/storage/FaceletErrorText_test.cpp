#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lang/FaceletTexts.h"
#include "lang/Language.h"
#include "notation/Facelets.h"
#include "storage/CubeFile.h"

namespace {

constexpr const char* kSolved = "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB";

// Every refusal, said in English by the window, is word for word the command line's message;
// the other languages carry the same findings.
TEST(FaceletErrorText, EnglishIsTheErrorsOwnMessageAndEveryLanguageNamesTheFinding) {
  const std::string solved = kSolved;
  Cube centres;
  centres.GetSide(Side::Front).SetFacelet(4, 0);
  Cube foreign;
  foreign.GetSide(Side::Left).SetFacelet(2, 7);
  const struct {
    const char* kind;
    std::function<void()> refuse;
    std::string finding;
  } cases[] = {
      {"length",
       [&] {
         Cube c;
         ParseFaceletString("UUU", c);
       },
       "3"},
      {"letter",
       [&] {
         Cube c;
         ParseFaceletString(std::string(solved).replace(4, 1, 1, 'X'), c);
       },
       "'X'"},
      {"count",
       [&] {
         Cube c;
         ParseFaceletString(std::string(solved).replace(0, 1, 1, 'R'), c);
       },
       "8 U"},
      {"centres",
       [&] {
         // Nine of each letter still, but U at the centres of R and F.
         std::string twice = solved;
         std::swap(twice[4], twice[13]);
         std::swap(twice[22], twice[3]);
         Cube c;
         ParseFaceletString(twice, c);
       },
       "U"},
      {"centre-colours", [&] { FormatFaceletString(centres); }, ""},
      {"facelet-colour", [&] { FormatFaceletString(foreign); }, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    try {
      c.refuse();
      ADD_FAILURE() << "not refused";
    } catch (const FaceletError& error) {
      EXPECT_EQ(error.Kind(), c.kind);
      EXPECT_EQ(FaceletErrorText(error, kEnglishCode), error.what());
      for (int code : {kDutchCode, kFrenchCode, kItalianCode}) {
        const std::string text = FaceletErrorText(error, code);
        EXPECT_NE(text, error.what()) << code;
        EXPECT_NE(text.find(c.finding), std::string::npos) << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << text;
      }
    }
  }
}

}  // namespace
