/*
 * Boils samples down to a report of medians and of ratios between them. Report looks up both names
 * of each ratio in the tables, so all of them must have been measured before it is called.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <cmath>

namespace quelora {
namespace {

using Json = nlohmann::ordered_json;

/// The samples named `Key`, over those named `Over`.
struct Ratio {
    const char *Key, *Over;
};

constexpr Ratio RATIOS_OF_TIME[] = {
    {"wide_frame", "wide_floor"}, {"close_frame", "close_floor"},     {"editor_frame", "editor_floor"},
    {"growth", "growth_base"},    {"worst_load_frame", "wide_frame"}, {"map_encode", "wide_frame"},
    {"map_decode", "wide_frame"}, {"first_frame", "bare_window"},
};
constexpr Ratio RATIOS_OF_MEMORY[] = {{"story_memory", "bare_window"}, {"memory_drift", "memory_drift_base"}};

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // An odd count takes the middle sample twice, an even one the two around the middle: indices 2
    // and 2 of five, 1 and 2 of four. With no samples the index wraps round and at() throws.
    return (samples.at((samples.size() - 1) / 2) + samples.at(samples.size() / 2)) / 2;
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

double Divide(const Figures::Samples& samples, const Ratio& ratio) {
    return Rounded(Median(samples.at(ratio.Key)) / Median(samples.at(ratio.Over)));
}

Json Medians(const Figures::Samples& samples) {
    Json medians;
    for (const auto& [name, values] : samples) medians[name] = Rounded(Median(values));
    return medians;
}

}  // namespace

Json Figures::Report() const {
    Json report;
    for (const Ratio& ratio : RATIOS_OF_TIME) report[ratio.Key] = Divide(Milliseconds, ratio);
    for (const Ratio& ratio : RATIOS_OF_MEMORY) report[ratio.Key] = Divide(Megabytes, ratio);
    report["milliseconds"] = Medians(Milliseconds);
    report["megabytes"] = Medians(Megabytes);
    // Facts must be a JSON object, and a fact with the name of an earlier entry replaces it.
    report.update(Facts);
    return report;
}

}  // namespace quelora
