// A 10 KB status event from the wire to the table, over only parsing its text.
#include <QCoreApplication>
#include <QResource>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "engine/net/socket_packet.h"
#include "live/card/dragon_tiger/dragon_tiger_manager.h"
#include "support/world.h"

namespace {

constexpr qsizetype kStatusSize = 10'000;

// Adds rows of past rounds until the text is at least kStatusSize bytes long, so it overshoots by
// less than one row. The current round's id, 48213, differs from that of the past rows, which lets
// Handle check that the right one was read.
QByteArray StatusText() {
    Json status{{"game_data", Json::array({{{"id", "48213"}, {"status", "0"}}})}};
    for (int i = 0; i < Crowd::kSeats; ++i) {
        status["bot_user"].push_back({{"name", "Priya"}, {"coin", "12300"}, {"avatar", "a.png"}});
    }
    while (ToText(status).size() < kStatusSize) {
        Json row{{"id", "48212"}, {"main_card", ""}, {"winning", "1"}, {"status", "1"}};
        for (const char* name : {"winning_amount", "user_amount", "total_amount"}) row[name] = "1250.00";
        for (const char* name : {"end_datetime", "added_date", "updated_date"})
            row[name] = "2026-01-01 12:00:00";
        status["last_winning"].push_back(row);
    }
    return ToText(status);
}

void Parse(benchmark::State& state) {
    const QByteArray text = StatusText();
    // DoNotOptimize keeps the compiler from dropping a parse whose result nobody uses.
    for ([[maybe_unused]] auto each : state) benchmark::DoNotOptimize(Json::parse(text.begin(), text.end()));
}
BENCHMARK(Parse);

void Handle(benchmark::State& state) {
    World world;
    world.SignIn();
    const DragonTigerManager table(world.app);
    world.sockets.Accept();
    // Built once, outside the timed loop, so the figure covers delivery and handling but not the
    // making of the frame.
    const QString frame = EventFrame("/dragon_tiger", "dragon_tiger_status", StatusText().toStdString());
    for ([[maybe_unused]] auto each : state) world.sockets.Deliver(frame);
    // Proves that the events reached the table; without it a frame that was ignored would give a
    // splendid but empty figure.
    if (table.roundId() != "48213") std::abort();
}
BENCHMARK(Handle);

// Takes the place of the library's console output, so that main's ratio is all that is printed.
// ReportContext must return true, or no benchmark would run.
struct Times final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        of[runs[0].benchmark_name()] = runs[0].GetAdjustedCPUTime();
    }
    std::map<std::string, double> of;
};

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication qt(argc, argv);
    QResource::registerResource(QCoreApplication::applicationDirPath() + "/../share/vantorell/ui.rcc");
    benchmark::Initialize(&argc, argv);
    Times times;
    benchmark::RunSpecifiedBenchmarks(&times);
    // Both times are per iteration and in the same unit, so the ratio has none. A filter on the
    // command line that leaves out either benchmark makes at() throw.
    std::printf("status_ratio %.3g\n", times.of.at("Handle") / times.of.at("Parse"));
}
