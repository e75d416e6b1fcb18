/*
 * Starts a driver from the command line's options, then answers each non-empty input line until
 * input ends or the application is quitting.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Protocol.h"
#include "platform/device/Application.h"

int main(int argc, char** argv) {
    using namespace quelora;

    EngineOptions options = Driver::DefaultOptions();
    const auto exitCode = CommandLine::Read(
        argc, argv, "Quelora without a display: one command a line in, one line of JSON out.", options);
    if (exitCode) return *exitCode;
    auto driver = Driver::Start(options);
    if (!driver) return CommandLine::Refuse(driver.error());

    for (std::string line; !Application::IsQuitting() && std::getline(std::cin, line);) {
        // `std::endl` flushes, so a caller can wait for each answer.
        if (!line.empty()) std::cout << Execute(*driver, line) << std::endl;
    }
}
