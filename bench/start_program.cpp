// SPDX-License-Identifier: GPL-3.0-or-later
// A program's own start (application, faces, window, what the window does
// when made), ended at its first paint by firstpaint.cpp.
#include "app.h"
#include BENCH_FORM_HEADER

int main(int argc, char** argv)
{
    return common::RunProgram<BENCH_PROGRAM::TForm1>(argc, argv);
}
