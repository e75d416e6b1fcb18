/*
 * Feeds each kept input, and random variations of it, to the fuzz target whose name its folder
 * bears, so that an ordinary test run repeats what fuzzing relies on.
 */
#include <gtest/gtest.h>

#include <random>

#include "fuzz/FuzzTargets.h"
#include "platform/storage/Files.h"

namespace quelora {
namespace {

constexpr int MUTANTS_OF_AN_INPUT = 300;

std::string Mutant(std::string bytes, std::mt19937& dice) {
    // An erasure can empty the text, and the remainder by its size would then divide by zero.
    for (auto edits = 1 + dice() % 3; edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = dice() % bytes.size(), length = dice() % 8;
        switch (dice() % 3) {
            case 0: bytes[at] = static_cast<char>(dice()); break;
            case 1: bytes.erase(at, length); break;
            default: bytes.insert(at, bytes.substr(dice() % bytes.size(), length));
        }
    }
    return bytes;
}

// A reader that breaks a promise aborts, and the sanitizers watch the rest.
TEST(Corpus, EveryKeptInputAndItsMutantsAreReadSafely) {
    // The fixed seed gives the same mutants in each run, so a failure can be repeated.
    std::mt19937 dice(1);
    for (const FuzzTarget& target : FuzzTargets()) {
        const std::string folder = QUELORA_CORPUS "/" + std::string(target.Name) + "/";
        // Without this an empty folder would pass with nothing read.
        ASSERT_FALSE(Files::List(folder).empty()) << folder;
        for (const std::string& file : Files::List(folder)) {
            const std::string input = Files::Read(folder + file).value();
            target.Read(input);
            for (int i = 0; i < MUTANTS_OF_AN_INPUT; ++i) target.Read(Mutant(input, dice));
        }
    }
}

}  // namespace
}  // namespace quelora
