#include "session/WalkPanelTexts.h"

#include "lang/DiagnosisTexts.h"
#include "lang/MainTexts.h"
#include "lang/TextTable.h"
#include "model/Diagnosis.h"
#include "notation/Notation.h"
#include "session/StepDescription.h"

WalkPanelTexts PanelTexts(const Session& session, int languageCode) {
  const auto captions = MainCaptions();
  WalkPanelTexts texts;
  switch (session.Panel().content) {
    case WalkPanel::Content::None: break;
    case WalkPanel::Content::Step: {
      const Walk& walk = session.GetWalk();
      const Move step = *walk.CurrentStep();
      texts.sentence = DescribeMove(step, languageCode, session.GetCube());
      // The step also in cube notation, as other programs and cube books write it.
      texts.counter =
          walk.Counter(TextFor(captions, "StepText", languageCode)) + " · " + FormatMove(step);
      break;
    }
    case WalkPanel::Content::Finished:
      texts.sentence = TextFor(captions, "FinishedText", languageCode);
      break;
    case WalkPanel::Content::CannotBeSolved: {
      const Diagnosis diagnosis = Diagnose(session.GetCube());
      texts.sentence = std::string(TextFor(captions, "ScrewdriverText", languageCode)) + "\n" +
                       DiagnosisSentence(DiagnosisCodeName(diagnosis.code), languageCode,
                                         diagnosis.colour, diagnosis.count);
      texts.sentenceTakesCounterLine = true;
      break;
    }
  }
  return texts;
}
