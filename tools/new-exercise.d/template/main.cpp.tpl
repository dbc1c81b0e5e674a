// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"
#include "@name@form.h"

int main(int argc, char** argv)
{
    return common::RunProgram<@name@::TForm1>(argc, argv);
}
