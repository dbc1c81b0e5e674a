// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"
#include "mirvaneform.h"

// Runs the shared program runner with TForm1 and returns its exit code.
int main(int argc, char** argv)
{
    return common::RunProgram<mirvane::TForm1>(argc, argv);
}
