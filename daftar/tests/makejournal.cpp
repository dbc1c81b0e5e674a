// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a school day of made checks into a results folder, for the
// journal's screenshots and benchmark:
//   daftar_makejournal FOLDER DAY COUNT MACHINES [SEED]
#include <cstdio>
#include <string>

#include "journalfixture.h"

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: daftar_makejournal FOLDER DAY COUNT MACHINES [SEED]\n");
        return 2;
    }
    daftar::fixture::WriteSchoolDay(argv[1], argv[2], std::stoi(argv[3]), std::stoi(argv[4]),
                                    argc > 5 ? static_cast<std::uint32_t>(std::stoul(argv[5])) : 1);
    return 0;
}
