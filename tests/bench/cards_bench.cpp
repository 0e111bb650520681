// The colour cards window's work over 10,000 card colours: filtering as the
// user types one more letter, and finding the colours nearest to a box's.
#include <benchmark/benchmark.h>

#include <string>

#include "scheme/CardCatalogue.h"

namespace {

using namespace cards;

// Ten cards of a thousand paints, with names and codes as makers give them.
const Catalogue& TenThousand() {
    static const Catalogue catalogue = [] {
        const char* const words[] = {"Natural", "White", "Harbour", "Slate", "Moss", "Crème", "Dusk", "Ember", "Linen", "Sage",
                                     "Ochre", "Ivory", "Storm", "Clay", "Fern", "Pearl"};
        std::vector<ColorCard> cards;
        for (int c = 0; c < 10; ++c) {
            ColorCard card{"Maker " + std::to_string(c) + " Interior", {}};
            for (int k = 0; k < 1000; ++k) {
                const int n = c * 1000 + k;
                card.colors.push_back({std::string(words[n % 16]) + ' ' + words[(n / 16) % 16] + ' ' + std::to_string(n % 97),
                                       "SW " + std::to_string(1000 + n), static_cast<int32_t>((n * 2654435761u) & 0xFFFFFF)});
            }
            cards.push_back(std::move(card));
        }
        return Catalogue(std::move(cards));
    }();
    return catalogue;
}

// One keystroke: the query as it stands after the user's next letter.
void BM_CardSearchKeystroke(benchmark::State& state) {
    const Catalogue& all = TenThousand();
    const std::string typed = "harbour sw 12";
    size_t letters = 0;
    for (auto _ : state) {
        letters = letters % typed.size() + 1;
        benchmark::DoNotOptimize(all.search(std::string_view(typed).substr(0, letters)));
    }
}
BENCHMARK(BM_CardSearchKeystroke)->Unit(benchmark::kMillisecond);

void BM_CardNearest(benchmark::State& state) {
    const Catalogue& all = TenThousand();
    for (auto _ : state) benchmark::DoNotOptimize(all.nearest(0x7A3A05, 12));
}
BENCHMARK(BM_CardNearest)->Unit(benchmark::kMillisecond);

} // namespace
