// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every line of the vector files through the logic of every
// program, with no window. Prints each failure with the line's id, the
// field and both values, and ends with "N passed, N failed".
//
//   conformance [DIRECTORY]     (default: the build's golden/, each program's own lines)
#include <cstdio>
#include <fstream>
#include <iostream>

#include "exceptions.h"
#include "runner.h"

namespace conformance {

std::string ErrorText(const std::exception& e)
{
    const char* type = dynamic_cast<const common::EConvertError*>(&e) ? "EConvertError"
                       : dynamic_cast<const common::ERangeError*>(&e) ? "ERangeError"
                                                                      : "unexpected exception";
    return std::string(type) + " " + e.what();
}

std::string ErrorText(const json& error)
{
    return error.at("type").get<std::string>() + " " + error.at("message").get<std::string>();
}

} // namespace conformance

int main(int argc, char** argv)
{
    using namespace conformance;
    const std::string dir = argc > 1 ? argv[1] : GOLDEN_DIR;
    long passed = 0, failed = 0;
    for (const TProgram& program : Programs()) {
        const std::string path = dir + "/" + program.Name + ".jsonl";
        std::ifstream file(path);
        if (!file) {
            std::cout << path << ": cannot open\n";
            ++failed;
            continue;
        }
        std::string text;
        for (long number = 1; std::getline(file, text); ++number) {
            if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
            TFindings findings;
            std::string id = path + ":" + std::to_string(number);
            try {
                const json line = json::parse(text);
                if (line.contains("id")) id = std::string(program.Name) + " id " + Text(line["id"]);
                program.Run(line, findings);
            } catch (const std::exception& e) {
                findings.Failures.push_back({"line", "a readable line", e.what()});
            }
            for (const auto& f : findings.Failures)
                std::cout << id << ": " << f.Field << ": expected " << f.Expected << ", got "
                          << f.Actual << "\n";
            ++(findings.Failures.empty() ? passed : failed);
        }
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 && passed > 0 ? 0 : 1;
}
