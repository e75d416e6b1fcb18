#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quelora {

/// All that has been measured, by name, and the report that follows from it.
struct Figures {
    using Samples = std::map<std::string, std::vector<double>>;

    Samples Milliseconds, Megabytes;
    /// What was measured on, and whatever else is no ratio.
    nlohmann::ordered_json Facts;

    /// The ratios, then the medians behind them, then the facts.
    nlohmann::ordered_json Report() const;
};

}  // namespace quelora
