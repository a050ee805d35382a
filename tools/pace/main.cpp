// Plays the game from a new save as a player who buys sensibly, and shows how soon it gets where.
//
//     build/release/pace [--hours H] [--seed N] [--csv FILE] [--svg FILE] [--expect-early] [--trace]
//
// With --expect-early it fails unless the first prop and the first room come within their targets.
#include "pace/chart.hpp"
#include "pace/player.hpp"

#include <fmt/format.h>

#include <chrono>
#include <iostream>

int main(int argc, char** argv)
{
    try {
        Pace::PlayerOptions options;
        std::string csv;
        std::string svg;
        bool expectEarly = false;
        for (int index = 1; index < argc; ++index) {
            const std::string argument = argv[index];
            const auto value = [&] {
                if (++index >= argc) {
                    throw std::invalid_argument(argument + " needs a value");
                }
                return std::string(argv[index]);
            };
            if (argument == "--hours") {
                options.playTime = Engine::Seconds(std::stod(value()) * 3600);
            } else if (argument == "--seed") {
                options.seed = std::stoull(value());
            } else if (argument == "--csv") {
                csv = value();
            } else if (argument == "--svg") {
                svg = value();
            } else if (argument == "--trace") {
                options.trace = true;
            } else if (argument == "--expect-early") {
                expectEarly = true;
            } else {
                throw std::invalid_argument("unknown argument " + argument);
            }
        }

        const auto start = std::chrono::steady_clock::now();
        Pace::Player player(options);
        Pace::Record record = player.Play();
        Pace::PrintMilestones(record, std::cout);
        std::cout << fmt::format("played in {:.0f} s\n",
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!csv.empty()) {
            Pace::WriteCsv(record, csv);
        }
        if (!svg.empty()) {
            Pace::WriteChart(record, svg);
        }
        if (expectEarly) {
            for (const char* name : {"first prop", "first plot cleared", "first room built"}) {
                if (!record.Find(name).IsMet()) {
                    std::cerr << name << " missed its target\n";
                    return 1;
                }
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "pace: " << error.what() << '\n';
        return 1;
    }
}
