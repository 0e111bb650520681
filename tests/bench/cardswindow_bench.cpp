// The colour cards window over 10,000 card colours: one more letter typed in
// the search field, with the swatch grid laid out and painted again.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

#include "bench/BenchApp.h"
#include "platform/ScriptedPlatform.h"
#include "scheme/CardStore.h"
#include "scheme/qt/ColourCardsWindow.h"

namespace {

void BM_CardsWindowKeystroke(benchmark::State& state) {
    BenchApp();
    QTemporaryDir dir;
    const std::string folder = (dir.path() + "/cards").toStdString();
    const char* const words[] = {"Natural", "White", "Harbour", "Slate", "Moss", "Crème", "Dusk", "Ember"};
    for (int c = 0; c < 10; ++c) {
        cards::ColorCard card{"Maker " + std::to_string(c) + " Interior", {}};
        for (int k = 0; k < 1000; ++k) {
            const int n = c * 1000 + k;
            card.colors.push_back({std::string(words[n % 8]) + ' ' + words[(n / 8) % 8] + ' ' + std::to_string(n % 97),
                                   "SW " + std::to_string(1000 + n), static_cast<int32_t>((n * 2654435761u) & 0xFFFFFF)});
        }
        std::string problem;
        cards::SaveCard(folder, card, problem);
    }
    platform::ScriptedPlatform platform;
    ColourCardsWindow window(platform, dir.path() + "/cards");
    window.show();
    QCoreApplication::processEvents();
    // From one letter, when nearly everything matches, to a few matches.
    const QString typed = QStringLiteral("harbour sw 12");
    qsizetype letters = 0;
    for (auto _ : state) {
        letters = letters % typed.size() + 1;
        window.searchField()->setText(typed.left(letters));
        window.swatchView()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_CardsWindowKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
