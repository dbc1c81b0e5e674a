// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"
#include "tolbrikform.h"

int main(int argc, char** argv)
{
    return common::RunProgram<tolbrik::TForm1>(argc, argv);
}
