// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"
#include "korventform.h"

int main(int argc, char** argv)
{
    return common::RunProgram<korvent::TForm1>(argc, argv);
}
