// How long the window takes to answer the paste of a huge line: the refusal and the message
// box that shows it. The refusal must not grow with the line, and the box shows a short
// quote, so both stay far below 100 ms for a line of a million characters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>

#include "app/MainWindow.h"

namespace {

// The message the window would show for `text`, or empty when it takes the text.
std::string Refusal(MainWindow& window, const std::string& text) {
  try {
    window.PasteCube(text);
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

void Paste(benchmark::State& state, char letter, bool showBox) {
  QTemporaryDir dir;
  MainWindow window((dir.path() + "/rotix.INI").toStdString(), {});  // keeps no state
  const std::string line(static_cast<std::size_t>(state.range(0)), letter);
  std::size_t messageLength = 0;
  for (auto _ : state) {
    const std::string message = Refusal(window, line);
    if (message.empty()) state.SkipWithError("the line was taken");
    messageLength = message.size();
    if (showBox) {
      // As the program's error display shows it: laid out and painted once.
      QMessageBox box(QMessageBox::Critical, QStringLiteral("Rotix"),
                      QString::fromStdString(message), QMessageBox::Ok, &window);
      box.show();
      QApplication::processEvents();
      benchmark::DoNotOptimize(box.size());
    }
  }
  state.counters["message_bytes"] = static_cast<double>(messageLength);
}

// A line of letters: the facelet-string reader refuses it by its length.
void BM_PasteLetters(benchmark::State& state) { Paste(state, 'U', false); }
// A line of digits: the cube-file reader refuses it, quoting it.
void BM_PasteDigits(benchmark::State& state) { Paste(state, '7', false); }
// The letters again with the message box drawn: what the user waits for.
void BM_PasteLettersWithMessageBox(benchmark::State& state) { Paste(state, 'U', true); }
void BM_PasteDigitsWithMessageBox(benchmark::State& state) { Paste(state, '7', true); }

BENCHMARK(BM_PasteLetters)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteDigits)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteLettersWithMessageBox)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteDigitsWithMessageBox)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
