// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"
#include "sendrowform.h"

int main(int argc, char** argv)
{
    return common::RunProgram<sendrow::TForm1>(argc, argv);
}
